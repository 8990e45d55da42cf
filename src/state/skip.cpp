#include "state/skip.h"

namespace ka {

skip::~skip() = default;

}  // namespace ka

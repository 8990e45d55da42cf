#include "state/skin.h"

namespace ka {

skin::~skin() = default;

}  // namespace ka

#include "state/ArmeRouge.h"

namespace ka {

ArmeRouge::~ArmeRouge() = default;

}  // namespace ka

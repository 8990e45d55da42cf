#include "state/map.h"

namespace ka {

map::~map() = default;

}  // namespace ka

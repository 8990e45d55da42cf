#include "arena/Effacable.h"

namespace ka {

// Defined here so the marker's type information lives in one object file.
Effacable::~Effacable() = default;

}  // namespace ka

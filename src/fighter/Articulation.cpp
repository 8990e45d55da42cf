#include "fighter/Articulation.h"

namespace ka {

// Defined here so the marker's type information lives in one object file.
Articulation::~Articulation() = default;

}  // namespace ka

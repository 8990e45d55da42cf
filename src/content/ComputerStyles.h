#pragma once
#include "fighter/ComputerStyle.h"

namespace ka {

// How the duel computer fights with each weapon of the catalogue: entries 0..30 by index (0,
// "Random", is never held).
const ComputerStyle* computerStyles();

}  // namespace ka

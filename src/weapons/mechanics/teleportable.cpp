#include "weapons/mechanics/teleportable.h"

#include "weapons/accessories/SkinBleu.h"

namespace ka {

SkinBleu::~SkinBleu() = default;

}  // namespace ka

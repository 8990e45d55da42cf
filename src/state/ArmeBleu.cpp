#include "state/ArmeBleu.h"

namespace ka {

ArmeBleu::~ArmeBleu() = default;

}  // namespace ka

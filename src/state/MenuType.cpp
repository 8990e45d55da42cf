#include "state/MenuType.h"

namespace ka {

MenuType::~MenuType() = default;

}  // namespace ka

#pragma once
#include "platform/Behaviour.h"

namespace ka {

// A marker on objects laid out to fit the screen; it has no behaviour of its own.
class screenFit : public Behaviour {};

}  // namespace ka

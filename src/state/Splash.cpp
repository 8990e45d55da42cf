/*
 * Requests the "Menu1" scene as soon as this component starts.
 */
#include "state/Splash.h"

#include "platform/Engine.h"

namespace ka {

void Splash::start() { engine().loadScene("Menu1"); }

}  // namespace ka

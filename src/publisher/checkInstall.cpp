/*
 * Asks the running engine's platform services about one package.
 */
#include "publisher/checkInstall.h"

#include <exception>
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace ka {

bool checkInstall::CheckInstallPackage(const std::string& bundleID) {
    Log::info(" ********LaunchOtherApp ");
    Engine* engine = Engine::current();
    // With no engine there is nobody to ask, so this reads the same as an app that is not
    // installed.
    if (!engine) return false;
    try {
        return engine->services().isPackageInstalled(bundleID);
    } catch (const std::exception& error) {
        Log::warning(std::string("exception") + error.what());
        return false;
    }
}

}  // namespace ka

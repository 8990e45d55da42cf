#pragma once
#include <string>

namespace ka {

// Whether another app is installed on the device; any platform error answers false.
class checkInstall {
public:
    static bool CheckInstallPackage(const std::string& bundleID);
};

}  // namespace ka

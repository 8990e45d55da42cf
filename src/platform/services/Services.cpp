#include "platform/services/Services.h"

#include "platform/Log.h"

namespace ka {

bool Services::isOpenableAddress(std::string_view address) {
    for (std::string_view scheme : {"https://", "market://"}) {
        if (address.size() > scheme.size() && address.substr(0, scheme.size()) == scheme) return true;
    }
    return false;
}

bool Services::openAddress(std::string_view address) {
    if (!isOpenableAddress(address)) {
        Log::warning("Refused to open address: " + std::string(address));
        return false;
    }
    openCheckedAddress(address);
    return true;
}

}  // namespace ka

/*
 * Turns a store address into its web page address and, in an Emscripten build, asks the page's
 * script to open it, logging the outcome either way.
 */
#include "platform/services/BrowserServices.h"

#include "platform/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace ka {

std::string BrowserServices::pageFor(std::string_view address) {
    if (!address.starts_with(kStoreScheme)) return std::string(address);
    // Only the scheme is cut off; whatever follows it is appended unchanged after "apps/".
    return std::string(kStorePages) + "apps/" + std::string(address.substr(kStoreScheme.size()));
}

void BrowserServices::openCheckedAddress(std::string_view address) {
    std::string page = pageFor(address);
#ifdef __EMSCRIPTEN__
    // The page's own rule (web/pre.js): opened only under the player's touch.
    bool opened = EM_ASM_INT({ return Module.openStoreLink && Module.openStoreLink(UTF8ToString($0)) ? 1 : 0; }, page.c_str()) != 0;
#else
    bool opened = false;
#endif
    Log::info((opened ? "Open address: " : "Address not opened, no touch: ") + page);
}

}  // namespace ka

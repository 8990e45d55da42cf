/*
 * Forwards the card calls to optional functions on the page's Module object; a page without them
 * is left alone, and other builds compile to empty bodies.
 */
#include "platform/PageCard.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace ka {

#ifdef __EMSCRIPTEN__

void PageCard::show(const std::string& kind, const std::string& detail) {
    EM_ASM({ if (Module.showCard) Module.showCard(UTF8ToString($0), UTF8ToString($1)); }, kind.c_str(), detail.c_str());
}

void PageCard::hide() {
    EM_ASM({ if (Module.hideCard) Module.hideCard(); });
}

#else

void PageCard::show(const std::string&, const std::string&) {}
void PageCard::hide() {}

#endif

}  // namespace ka

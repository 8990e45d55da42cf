#pragma once
#include <string>

namespace ka {

// A card the browser page shows over its canvas while the game has nothing to draw yet (finding
// the other player of an online match, before the engine starts): the page words it from a kind
// and one detail (a room code, a reason). Nothing happens off the browser.
class PageCard {
public:
    static void show(const std::string& kind, const std::string& detail = {});
    static void hide();
};

}  // namespace ka

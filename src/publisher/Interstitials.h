#pragma once
#include <functional>

namespace ka {

// Where the game asks for a full-screen interstitial. The ad placements install the handler;
// until then a request does nothing.
class Interstitials {
public:
    using Handler = std::function<void()>;

    static void request();
    static void setHandler(Handler handler);

private:
    static Handler& handler();
};

}  // namespace ka

/*
 * Keeps one replaceable handler in a function-local static, which starts empty, and calls it
 * synchronously on request.
 */
#include "publisher/Interstitials.h"

namespace ka {

Interstitials::Handler& Interstitials::handler() {
    static Handler installed;
    return installed;
}

void Interstitials::request() {
    if (handler()) handler()();
}

void Interstitials::setHandler(Handler h) { handler() = std::move(h); }

}  // namespace ka

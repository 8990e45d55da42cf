/*
 * Creates the client for the current choice. The bridge keeps the client it gets, so a later
 * choose() does not change one already made.
 */
#include "publisher/SDKClientFactory.h"

#include "publisher/HouseClient.h"
#include "publisher/SubstituteClient.h"

namespace ka {

SDKClientFactory::Kind& SDKClientFactory::chosen() {
    static Kind kind = Kind::House;
    return kind;
}

std::unique_ptr<PublisherClient> SDKClientFactory::create() {
    if (chosen() == Kind::None) return std::make_unique<SubstituteClient>();
    return std::make_unique<HouseClient>();
}

}  // namespace ka

/*
 * Picks one store address, from the promoted list if it has an entry, and appends the referrer
 * suffix either way.
 */
#include "publisher/MoregameControl.h"

#include <string>
#include "platform/Engine.h"
#include "platform/services/Services.h"
#include "publisher/ConstantSdk.h"
#include "publisher/PublisherIds.h"
#include "state/GameManager.h"

namespace ka {

void MoregameControl::ClickLink() {
    if (GameManager* state = GameManager::instance.get()) state->_installSup3 = true;
    Services& services = engine().services();
    std::string suffix(PublisherIds::kReferrerSuffix);
    const auto& games = ConstantSdk::listMoreApp;
    if (games && !games->empty()) {
        services.openAddress(games->front().url + suffix);
    } else {
        // The prefix ends in "?id=", so the application id completes that query value and the
        // suffix, starting with "&", adds the next one.
        services.openAddress(std::string(PublisherIds::kStorePagePrefix) + services.applicationId() + suffix);
    }
}

}  // namespace ka

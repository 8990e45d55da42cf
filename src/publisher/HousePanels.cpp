/*
 * Runs the house ads as panels that are switched on and off. A show method stores the caller's
 * callback, resets its timer and activates the panel; frame then advances the timers and ends what
 * has run out. Whether a panel is active is the only record of whether its ad is running, so the
 * closing methods test that before they call back.
 */
#include "publisher/HousePanels.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/services/PictureDownload.h"
#include "platform/services/Services.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "publisher/PublisherIds.h"
#include "text/ResourceManager.h"

namespace ka {
namespace {

void setShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->setActive(shown);
}

bool shownNow(const Ref<GameObject>& object) {
    const GameObject* o = object.get();
    return o && o->activeSelf();
}

// Promoted games' pictures, fetched once a run; each is decoded at the first draw of a card that
// shows it (nothing is, in a headless run).
std::shared_ptr<const PictureDownload> pictureAt(Services& services, const std::string& address) {
    static std::map<std::string, std::shared_ptr<const PictureDownload>, std::less<>> cache;
    if (address.empty()) return nullptr;
    if (auto found = cache.find(address); found != cache.end()) return found->second;
    std::shared_ptr<const PictureDownload> download = services.fetchPicture(address);
    // An unfinished download is not cached, so the next fill of the card asks the service again.
    if (!download->finished()) return nullptr;
    cache.emplace(address, download);
    return download;
}

}  // namespace

// The first panels registered stay the instance while they exist; later ones do not replace them.
void HousePanels::awake() {
    if (!instance || instance.get() == this) instance = this;
}

// Cards past the end of the list are hidden: with two games, the third interstitial card
// disappears.
void HousePanels::fillCard(GameCard& card, size_t game) {
    bool present = game < games.size();
    setShown(card.root, present);
    if (!present) return;
    const MoreAppObject& promoted = games[game];
    if (UiText* name = card.name.get()) name->text = promoted.name;
    if (UiImage* icon = card.icon.get()) {
        std::string address = promoted.icon;
        // Backslashes left over from escaping are removed, so "a\/b" becomes "a/b" before it
        // serves as address and cache key.
        std::erase(address, '\\');
        if (auto picture = pictureAt(engine().services(), address)) icon->showWhenDrawn(std::move(picture), kIconColumns);
    }
}

void HousePanels::showInterstitial(std::function<void()> closed) {
    interstitialClosed_ = std::move(closed);
    interstitialTime_ = 0;
    for (size_t i = 0; i < cards.size(); ++i) fillCard(cards[i], i);
    setShown(closeButton, false);
    setShown(interstitial, true);
}

// Closing twice calls back once, as the second call finds the panel hidden. The panel is hidden
// and the callback moved to a local first, so the callback may itself show a new interstitial
// without overwriting the function that is running.
void HousePanels::closeInterstitial() {
    if (!interstitialShown()) return;
    setShown(interstitial, false);
    if (auto closed = std::move(interstitialClosed_)) closed();
}

void HousePanels::showRewardedVideo(std::function<void(bool)> done) {
    // A second request while one plays replaces the first, which ends unwatched.
    if (videoShown()) finishVideo(false);
    videoDone_ = std::move(done);
    videoTime_ = 0;
    setShown(video, true);
}

void HousePanels::skipVideo() {
    if (videoShown()) finishVideo(false);
}

// As with the interstitial, hiding comes before the callback, which can then start another video
// without this one being taken as still playing.
void HousePanels::finishVideo(bool watched) {
    setShown(video, false);
    if (auto done = std::move(videoDone_)) done(watched);
}

void HousePanels::setBannerShown(bool shown) {
    if (shown) fillCard(bannerGame, 0);
    else setShown(bannerGame.root, false);
    // fillCard has just set the card's own state, so with no games to promote the banner stays
    // hidden even when asked for.
    setShown(banner, shown && shownNow(bannerGame.root));
}

void HousePanels::openGame(size_t card) {
    if (card >= games.size()) return;
    engine().services().openAddress(games[card].url + std::string(PublisherIds::kReferrerSuffix));
}

bool HousePanels::interstitialShown() const { return shownNow(interstitial); }
bool HousePanels::videoShown() const { return shownNow(video); }
bool HousePanels::bannerShown() const { return shownNow(banner); }

void HousePanels::frame() {
    float seconds = engine().deltaTime();
    if (interstitialShown()) {
        interstitialTime_ += seconds;
        // Rounding up shows whole seconds still to wait: with 3 seconds, 3 is shown after 0.5 and
        // 1 after 2.2. At 0 the text is emptied and the panel closes or offers its button.
        int left = static_cast<int>(std::ceil(countdownSeconds - interstitialTime_));
        if (UiText* text = countdownText.get()) text->text = left > 0 ? ResourceManager::GetString("ad_close_in", left) : "";
        if (left <= 0) {
            if (closeThemselves) closeInterstitial();
            else setShown(closeButton, true);
        }
    }
    if (videoShown()) {
        videoTime_ += seconds;
        // Capped at 1, since the last frame usually overshoots the end. Of a 5 second video, 2
        // seconds fill 0.4 of progressWidth and leave 3 on the text.
        float done = std::min(1.0f, videoTime_ / videoSeconds);
        if (RectTransform* fill = progressFill.get()) fill->sizeDelta.x = progressWidth * done;
        int left = static_cast<int>(std::ceil(videoSeconds - videoTime_));
        if (UiText* text = videoText.get()) text->text = ResourceManager::GetString("ad_reward_in", std::max(left, 0));
        if (RectTransform* ball = videoBall.get()) {
            ball->anchoredPosition = {videoBallTravel * std::sin(videoTime_ * 2.4f),
                                      std::abs(std::sin(videoTime_ * 5.0f)) * videoBallTravel * 0.35f};
        }
        // This comes last because the callback may start a new video and reset videoTime_, which
        // the lines above still read.
        if (videoTime_ >= videoSeconds) finishVideo(true);
    }
}

}  // namespace ka

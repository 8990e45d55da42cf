#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/render/Sprite.h"
#include "publisher/MoreAppObject.h"

namespace ka {

class GameObject;
class RectTransform;
class UiImage;
class UiText;

// The desktop's own ad screens, on a canvas above everything: a full-screen interstitial with the
// promoted games and a close button after a countdown, a rewarded video with a progress bar and a
// skip button, and a banner strip for the fight. They run on real time; headless (and in tests)
// they close themselves when their time is up, a video counting as watched.
class HousePanels : public Behaviour {
public:
    static inline Ref<HousePanels> instance;
    // Whether panels close by themselves instead of waiting for the player's close button.
    static inline bool closeThemselves = true;

    struct GameCard {
        Ref<GameObject> root;
        Ref<UiImage> icon;
        Ref<UiText> name;
    };

    // Scene values.
    float countdownSeconds = 3;
    float videoSeconds = 5;
    // Interstitial.
    Ref<GameObject> interstitial;
    Ref<UiText> countdownText;
    Ref<GameObject> closeButton;
    std::array<GameCard, 3> cards;
    // Rewarded video.
    Ref<GameObject> video;
    Ref<RectTransform> progressFill;
    float progressWidth = 0;
    Ref<UiText> videoText;
    Ref<RectTransform> videoBall;
    float videoBallTravel = 0;
    Ref<GameObject> skipButton;
    // Banner.
    Ref<GameObject> banner;
    GameCard bannerGame;

    void awake() override;
    void frame() override;

    // The games the panels promote (the house client serves them).
    std::vector<MoreAppObject> games;

    void showInterstitial(std::function<void()> closed);
    void closeInterstitial();
    // done(true) once the video ran to its end, done(false) when it was skipped.
    void showRewardedVideo(std::function<void(bool)> done);
    void skipVideo();
    void setBannerShown(bool shown);
    // Opens the store page of the game a card shows, on the player's touch.
    void openGame(size_t card);

    bool interstitialShown() const;
    bool videoShown() const;
    bool bannerShown() const;

private:
    // A promoted game's icon is shown at most this many cells across (Picture::toBitmap).
    static constexpr int kIconColumns = 96;

    void fillCard(GameCard& card, size_t game);
    void finishVideo(bool watched);

    float interstitialTime_ = 0;
    float videoTime_ = 0;
    std::function<void()> interstitialClosed_;
    std::function<void(bool)> videoDone_;
};

}  // namespace ka

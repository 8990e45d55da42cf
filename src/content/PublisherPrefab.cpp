/*
 * Builds the publisher's user interface in code: the ad panels with their manager, the rating
 * popup and the splash's network popup. The small helpers make one picture, caption, button or
 * card each, and the larger builders assemble them and write pointers to the changing parts into
 * HousePanels or starControl. Those two components then receive the presses, through handlers that
 * hold a Ref and test it first. The three ad panels are left inactive once wired, so building them
 * shows nothing.
 */
#include "content/PublisherPrefab.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>
#include "content/UiParts.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FullScreenPanel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "publisher/AdsManager.h"
#include "publisher/HousePanels.h"
#include "publisher/RateGameCallColtrol.h"
#include "publisher/RewardedScript.h"
#include "publisher/starControl.h"

namespace ka {
namespace {

// --- the house panels, in pixels of the 1280 × 720 reference output ---
constexpr int kPanelOrder = 1000;  // above every scene's own overlay
constexpr float kCountdownSeconds = 3;
// Copied into HousePanels by build, like the countdown above; nothing in the builders counts time.
constexpr float kVideoSeconds = 5;
constexpr Color kPanelBackdrop{0.05f, 0.06f, 0.11f, 1.0f};
constexpr Color kInk{1, 1, 1};
constexpr Color kMutedInk{0.72f, 0.76f, 0.88f};
constexpr Color kAccent{0.99f, 0.76f, 0.22f};
constexpr Color kGo{0.25f, 0.78f, 0.42f};
constexpr Color kCard{0.15f, 0.17f, 0.27f};
constexpr Color kIconBack{0.26f, 0.30f, 0.44f};
constexpr Vec2 kHeaderAt{0, 290};
// Clear of the countdown in the upper right corner.
constexpr float kHeaderWidth = 760;
constexpr float kHeaderFont = 44;
constexpr Vec2 kAdTagSize{64, 34};
constexpr Vec2 kAdTagAt{60, -40};  // from the upper left corner
constexpr Vec2 kCardSize{340, 420};
// With three cards the row is 3 × 340 + 2 × 40 = 1100 wide, which fits the 1280 of the reference
// output.
constexpr float kCardGap = 40;
constexpr Vec2 kCardIconSize{240, 240};
constexpr Vec2 kCardIconAt{0, 60};
constexpr Vec2 kCardNameAt{0, -100};
constexpr float kCardNameFont = 30;
constexpr Vec2 kGetSize{180, 64};
constexpr Vec2 kGetAt{0, -165};
constexpr Vec2 kCloseSize{76, 76};
constexpr Vec2 kCloseAt{-60, -60};  // from the upper right corner
constexpr Vec2 kCountdownSize{240, 50};
// This box and the close button's share the upper right corner and overlap when both pivots are
// centred: the text spans x 370 to 610 from the middle, the button 542 to 618. Moving one means
// checking the other.
constexpr Vec2 kCountdownAt{-150, -60};
constexpr float kSmallFont = 28;
constexpr Vec2 kVideoSize{768, 432};
constexpr Vec2 kVideoAt{0, 40};
constexpr Color kVideoSky{0.20f, 0.42f, 0.78f};
constexpr Color kVideoGround{0.30f, 0.62f, 0.34f};
constexpr float kBallDiameter = 64;
// At 300 either side of the middle, the ball with its radius of 32 reaches 332, still inside the
// video screen's half width of 384.
constexpr float kBallTravel = 300;
// As wide as the video screen, so the bar lines up with its edges; keep both widths equal.
constexpr Vec2 kProgressSize{768, 18};
constexpr Vec2 kProgressAt{0, -200};
constexpr Color kProgressTrack{0.22f, 0.24f, 0.34f};
constexpr Vec2 kVideoTextAt{-200, -250};
constexpr Vec2 kSkipSize{170, 64};
constexpr Vec2 kSkipAt{300, -260};
// A thin strip along the bottom edge, under the pads, where it hides nothing of the fight.
constexpr Vec2 kBannerSize{520, 46};
constexpr Vec2 kBannerAt{0, 25};
constexpr Color kBanner{0.10f, 0.12f, 0.20f, 0.92f};
constexpr Vec2 kBannerIconSize{38, 38};
constexpr Vec2 kPlaySize{92, 32};
constexpr Vec2 kPopupSize{560, 320};
constexpr Color kPopup{0.13f, 0.15f, 0.22f, 1.0f};
constexpr Vec2 kStartSize{240, 76};
constexpr Color kRateDim{0.02f, 0.03f, 0.06f, 0.7f};
constexpr Color kStarEmpty{0.30f, 0.33f, 0.45f};
// Five stars of 96 stand 110.4 apart, so the outer ones reach 220.8 + 48 = 268.8 from the middle,
// within the half width of 340.
constexpr Vec2 kRateWide{680, 400};
constexpr float kStarWide = 96;
// Here the stars of 76 stand 87.4 apart and reach 174.8 + 38 = 212.8, within the half width of
// 260. The wide star size would reach 268.8 and stick out.
constexpr Vec2 kRateNarrow{520, 400};
constexpr float kStarNarrow = 76;
constexpr Vec2 kCentre{0.5f, 0.5f};

// Pictures of these panels go through here so that they get the panel order; one made directly
// with ui_parts would keep its own order and could end up beneath the scene's overlay.
UiImage& panelPicture(GameObject& element, Color color, float corner) {
    UiImage& image = ui_parts::picture(element, color, corner);
    image.sortingOrder = kPanelOrder;
    return image;
}

// A caption in the player's language; an empty key leaves it for the code to fill.
UiText& panelText(GameObject& element, const std::string& key, Color color, float size) {
    UiText& caption = key.empty() ? ui_parts::caption(element, "", color, size) : ui_parts::localisedCaption(element, key, color, size);
    caption.sortingOrder = kPanelOrder;
    return caption;
}

// A child stretched over its whole parent with an opaque backdrop. Callers add the content, and
// those that need to see through it recolour the image afterwards.
GameObject& fullScreen(Scene& scene, const char* name, Transform& parent) {
    GameObject& o = scene.createObject(name, &parent);
    auto& rect = o.addComponent<RectTransform>();
    // Anchors at opposite corners with no size difference make the rectangle equal to the
    // parent's, whatever the output size; a fixed size would leave borders on other shapes of
    // screen.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    panelPicture(o, kPanelBackdrop, 0);
    return o;
}

// A labelled pill that runs onClick when pressed.
UiButton& button(Scene& scene, const char* name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 at, Color color,
                 const char* label) {
    // The caller has to set onClick on the returned button, as none is set here. The corner radius
    // is half the height, so a button 64 high gets round ends of radius 32.
    GameObject& o = ui_parts::element(scene, name, parent, anchor, size, at);
    panelPicture(o, color, size.y * 0.5f);
    panelText(ui_parts::element(scene, "Label", o.transform(), kCentre, size, {}), label, kInk, kSmallFont);
    return o.addComponent<UiButton>();
}

// Makes one card and returns pointers to its object, picture and name. The picture and the name
// start without a game's content, since only the slot's index is known here; the same index goes
// to openGame.
HousePanels::GameCard gameCard(Scene& scene, Transform& parent, HousePanels& panels, size_t index, Vec2 at) {
    GameObject& card = ui_parts::element(scene, "Game", parent, kCentre, kCardSize, at);
    panelPicture(card, kCard, 24);
    GameObject& icon = ui_parts::element(scene, "Icon", card.transform(), kCentre, kCardIconSize, kCardIconAt);
    UiImage& picture = panelPicture(icon, kIconBack, 28);
    GameObject& name = ui_parts::element(scene, "Name", card.transform(), kCentre, {kCardSize.x - 20, 44}, kCardNameAt);
    UiText& caption = panelText(name, "", kInk, kCardNameFont);
    // The handler can outlive this call and perhaps the panels, so it holds a Ref and tests it at
    // each press instead of keeping the raw reference. The index is captured by value, as the
    // parameter is gone by then.
    Ref<HousePanels> owner = &panels;
    button(scene, "Get", card.transform(), kCentre, kGetSize, kGetAt, kGo, "ad_get").onClick = [owner, index] {
        if (owner) owner->openGame(index);
    };
    return {&card, &picture, &caption};
}

void buildInterstitial(Scene& scene, Transform& canvas, HousePanels& panels) {
    GameObject& root = fullScreen(scene, "Interstitial", canvas);
    Transform& at = root.transform();
    panelText(ui_parts::element(scene, "Title", at, kCentre, {kHeaderWidth, 70}, kHeaderAt), "ad_more_games", kInk,
              kHeaderFont);
    GameObject& tag = ui_parts::element(scene, "AdTag", at, {0, 1}, kAdTagSize, kAdTagAt);
    panelPicture(tag, kAccent, 8);
    panelText(ui_parts::element(scene, "Text", tag.transform(), kCentre, kAdTagSize, {}), "ad_tag", {0.1f, 0.1f, 0.1f}, 22);
    float step = kCardSize.x + kCardGap;
    for (size_t i = 0; i < panels.cards.size(); ++i) {
        // Centres the row on the middle card: indices 0, 1 and 2 land at x = -380, 0 and 380. The
        // cast comes before the subtraction because i is unsigned, and 0 - 1 would wrap to a huge
        // number. Another number of cards needs another offset than 1.
        panels.cards[i] = gameCard(scene, at, panels, i, {(static_cast<float>(i) - 1) * step, -30});
    }
    GameObject& countdown = ui_parts::element(scene, "Countdown", at, {1, 1}, kCountdownSize, kCountdownAt);
    panels.countdownText = &panelText(countdown, "", kMutedInk, kSmallFont);
    GameObject& close = ui_parts::element(scene, "Close", at, {1, 1}, kCloseSize, kCloseAt);
    panelPicture(close, kInk, 0).sprite = ui_parts::closeCross(38, {0.92f, 0.30f, 0.28f}, kInk);
    Ref<HousePanels> owner = &panels;
    close.addComponent<UiButton>().onClick = [owner] {
        if (owner) owner->closeInterstitial();
    };
    // The back handler below reads this pointer when it runs, not now, so it follows the button's
    // current state.
    panels.closeButton = &close;
    auto& fullScreen = root.addComponent<FullScreenPanel>();
    fullScreen.kind = "interstitial";
    // Back closes it once its close button is there, as the button does; before, nothing.
    fullScreen.closeOnBack = [owner] {
        if (HousePanels* p = owner.get(); p && p->closeButton && p->closeButton->activeSelf()) p->closeInterstitial();
    };
    // Only the root is switched off; the children keep their own active state and come back with
    // it.
    root.setActive(false);
    panels.interstitial = &root;
}

void buildVideo(Scene& scene, Transform& canvas, HousePanels& panels) {
    GameObject& root = fullScreen(scene, "RewardedVideo", canvas);
    Transform& at = root.transform();
    GameObject& frame = ui_parts::element(scene, "Screen", at, kCentre, kVideoSize, kVideoAt);
    panelPicture(frame, kVideoSky, 18);
    // Anchored to the bottom edge with its centre at half its height, 55 of 110, so the ground
    // sits flush with the bottom of the video screen.
    GameObject& ground = ui_parts::element(scene, "Ground", frame.transform(), {0.5f, 0}, {kVideoSize.x, 110}, {0, 55});
    panelPicture(ground, kVideoGround, 18);
    GameObject& ball = ui_parts::element(scene, "Ball", frame.transform(), kCentre, {kBallDiameter, kBallDiameter}, {});
    panelPicture(ball, kAccent, 0).shape = UiImage::Shape::Circle;
    panels.videoBall = ball.getComponent<RectTransform>();
    panels.videoBallTravel = kBallTravel;
    panelText(ui_parts::element(scene, "Title", frame.transform(), {0.5f, 1}, {kVideoSize.x, 60}, {0, -50}),
              "ad_video", kInk, 36);
    GameObject& track = ui_parts::element(scene, "Progress", at, kCentre, kProgressSize, kProgressAt);
    panelPicture(track, kProgressTrack, kProgressSize.y * 0.5f);
    // Starts with no width, so the bar is empty until its width is set through progressFill.
    GameObject& fill = ui_parts::element(scene, "Fill", track.transform(), {0, 0.5f}, {0, kProgressSize.y}, {});
    RectTransform& fillRect = *fill.getComponent<RectTransform>();
    // The pivot on the left edge makes the bar grow to the right only. At a width of 384 it covers
    // the left half of the track; with a centred pivot it would stick out 192 beyond the left end.
    fillRect.pivot = {0, 0.5f};
    panelPicture(fill, kAccent, kProgressSize.y * 0.5f);
    panels.progressFill = &fillRect;
    // The width of a full bar, equal to the track's; a larger value would run the fill past the
    // end.
    panels.progressWidth = kProgressSize.x;
    GameObject& text = ui_parts::element(scene, "Text", at, kCentre, {420, 50}, kVideoTextAt);
    panels.videoText = &panelText(text, "", kMutedInk, kSmallFont);
    Ref<HousePanels> owner = &panels;
    UiButton& skip = button(scene, "Skip", at, kCentre, kSkipSize, kSkipAt, {0.36f, 0.38f, 0.50f}, "ad_skip");
    skip.onClick = [owner] {
        if (owner) owner->skipVideo();
    };
    panels.skipButton = &skip.gameObject();
    auto& fullScreen = root.addComponent<FullScreenPanel>();
    fullScreen.kind = "rewarded_video";
    // Back takes the same path as the skip button. Unlike the interstitial's handler, this one
    // does not look at whether the button is showing, so any such condition has to be kept by
    // skipVideo.
    fullScreen.closeOnBack = [owner] {
        if (owner) owner->skipVideo();
    };
    root.setActive(false);
    panels.video = &root;
}

void buildBanner(Scene& scene, Transform& canvas, HousePanels& panels) {
    GameObject& strip = ui_parts::element(scene, "Banner", canvas, {0.5f, 0}, kBannerSize, kBannerAt);
    panelPicture(strip, kBanner, 12);
    Ref<HousePanels> owner = &panels;
    // The whole strip is the link, as a banner is.
    strip.addComponent<UiButton>().onClick = [owner] {
        // The banner opens index 0, the same index as the leftmost card of the interstitial.
        if (owner) owner->openGame(0);
    };
    // The game's content hangs under one child as large as the strip, so bannerGame can refer to
    // it as a whole, apart from the strip's background.
    GameObject& game = scene.createObject("Game", &strip.transform());
    auto& gameRect = game.addComponent<RectTransform>();
    gameRect.anchorMin = {0, 0};
    gameRect.anchorMax = {1, 1};
    gameRect.sizeDelta = {0, 0};
    GameObject& icon = ui_parts::element(scene, "Icon", game.transform(), {0, 0.5f}, kBannerIconSize, {30, 0});
    UiImage& picture = panelPicture(icon, kIconBack, 8);
    GameObject& name = ui_parts::element(scene, "Name", game.transform(), kCentre, {320, 40}, {-10, 0});
    UiText& caption = panelText(name, "", kInk, 24);
    // A picture with a label and no button of its own; the press handler belongs to the strip.
    GameObject& play = ui_parts::element(scene, "Play", game.transform(), {1, 0.5f}, kPlaySize, {-58, 0});
    panelPicture(play, kGo, kPlaySize.y * 0.5f);
    panelText(ui_parts::element(scene, "Label", play.transform(), kCentre, kPlaySize, {}), "ad_play", kInk, 20);
    panels.bannerGame = {&game, &picture, &caption};
    strip.setActive(false);
    panels.banner = &strip;
}

// Makes a five-pointed star as one polygon centred on the origin. The inner argument is the notch
// radius as a share of the outer one: radius 48 with 0.45 puts the notches at 21.6.
SpritePtr star(float radius, Color fill, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        float r = i % 2 == 0 ? radius : radius * inner;
        // Ten corners 36 degrees apart, counted from straight up: i = 0 is the top point at 90
        // degrees, i = 1 a notch at 126, and i = 5 the notch straight below the centre. Even
        // corners are points and odd ones notches, so the count must stay even.
        float angle = 3.14159265f * (0.5f + static_cast<float>(i) / 5.0f);
        points.push_back({r * portable::cos(angle), r * portable::sin(angle)});
    }
    auto look = std::make_shared<Sprite>();
    look->polygon(points, fill);
    return look;
}

// The rating popup: a question, five stars to touch, and the feedback panel that fewer than four
// stars open.
GameObject& ratePopup(Scene& scene, Vec2 size, float starSize) {
    GameObject& root = scene.createObject("RatePopup");
    root.addComponent<Canvas>();
    Transform& canvas = root.transform();
    GameObject& dim = fullScreen(scene, "Dim", canvas);
    // Replaces the opaque backdrop from fullScreen with a translucent one, so the scene stays
    // visible behind the question.
    dim.getComponent<UiImage>()->color = kRateDim;
    GameObject& frame = ui_parts::element(scene, "khung", canvas, kCentre, size, {});
    panelPicture(frame, kPopup, 28);
    Transform& at = frame.transform();
    panelText(ui_parts::element(scene, "Title", at, {0.5f, 1}, {size.x, 60}, {0, -60}), "rate_title", kInk, 38);
    panelText(ui_parts::element(scene, "Text", at, {0.5f, 1}, {size.x - 40, 44}, {0, -110}), "rate_hint",
              kMutedInk, kSmallFont);
    auto& stars = root.addComponent<starControl>();
    Ref<starControl> owner = &stars;
    float gap = starSize * 1.15f;
    for (int i = 0; i < 5; ++i) {
        // Star 2 is in the middle and star 0 leftmost; with the wide layout they stand at x =
        // -220.8, -110.4, 0, 110.4 and 220.8.
        Vec2 place{(static_cast<float>(i) - 2) * gap, -20};
        GameObject& slot = ui_parts::element(scene, "Star", at, kCentre, {starSize, starSize}, place);
        panelPicture(slot, kInk, 0).sprite = star(starSize * 0.5f, kStarEmpty, 0.45f);
        // Passes a zero-based index, so the fourth star arrives as 3. It matches the place in
        // starObj filled below, and the two must stay in step.
        slot.addComponent<UiButton>().onClick = [owner, i] {
            if (owner) owner->clickStar(i);
        };
        GameObject& lit = ui_parts::element(scene, "Lit", slot.transform(), kCentre, {starSize, starSize}, {});
        UiImage& litLook = panelPicture(lit, kInk, 0);
        litLook.sprite = star(starSize * 0.5f, kAccent, 0.45f);
        // The lit star covers the empty one exactly. It must let presses through, or it would
        // catch them in front of the button beneath.
        litLook.raycastTarget = false;
        stars.starObj[i] = &lit;
    }
    UiButton& later = button(scene, "Later", at, {0.5f, 0}, {200, 64}, {0, 60}, {0.36f, 0.38f, 0.50f}, "rate_later");
    later.onClick = [owner] {
        if (owner) owner->ClosePopUp();
    };
    // A sibling of the question's frame and not its child, so it can be shown while the frame is
    // hidden. It has the same size and place.
    GameObject& feedback = ui_parts::element(scene, "FeedBack", canvas, kCentre, size, {});
    panelPicture(feedback, kPopup, 28);
    panelText(ui_parts::element(scene, "Title", feedback.transform(), kCentre, {size.x, 60}, {0, 60}),
              "rate_thanks", kInk, 38);
    panelText(ui_parts::element(scene, "Text", feedback.transform(), kCentre, {size.x - 40, 44}, {0, 10}),
              "rate_better", kMutedInk, kSmallFont);
    button(scene, "Close", feedback.transform(), kCentre, {200, 64}, {0, -80}, kGo, "ad_close").onClick = [owner] {
        if (owner) owner->ClosePopUp();
    };
    feedback.setActive(false);
    stars.FeedBack = &feedback;
    stars.khung = &frame;
    stars.Par = &root;
    return root;
}

}  // namespace

void PublisherPrefab::rateOpener(Scene& scene) {
    GameObject& o = scene.createObject("RateGameCallColtrol");
    auto& opener = o.addComponent<RateGameCallColtrol>();
    // Nothing is built until the opener calls one of these, and each call makes a new popup. The
    // pose is ignored because the popup lays itself out on its own canvas. Both layouts share all
    // the wiring and differ only in the panel's and the stars' size.
    opener.hc = [](Scene& s, const Pose&) -> GameObject& { return ratePopup(s, kRateWide, kStarWide); };
    opener.vc = [](Scene& s, const Pose&) -> GameObject& { return ratePopup(s, kRateNarrow, kStarNarrow); };
}

AdsManager& PublisherPrefab::build(Scene& scene) {
    GameObject& owner = scene.createObject("AdsManager");
    auto& ads = owner.addComponent<AdsManager>();
    auto& panels = owner.addComponent<HousePanels>();
    panels.countdownSeconds = kCountdownSeconds;
    panels.videoSeconds = kVideoSeconds;
    // A child of the manager's object, so the panels belong to it and go away together with it.
    GameObject& canvasObject = scene.createObject("AdCanvas", &owner.transform());
    canvasObject.addComponent<Canvas>();
    Transform& canvas = canvasObject.transform();
    buildBanner(scene, canvas, panels);
    buildInterstitial(scene, canvas, panels);
    buildVideo(scene, canvas, panels);
    return ads;
}

void PublisherPrefab::rewardedPlacement(Scene& scene) { scene.createObject("RewardedScript").addComponent<RewardedScript>(); }

// Goes on the caller's canvas and is returned still active, unlike the ad panels; a caller that
// wants it hidden at first has to switch it off.
GameObject& PublisherPrefab::networkPopup(Scene& scene, Transform& canvas) {
    GameObject& popup = ui_parts::element(scene, "popupNetwork", canvas, kCentre, kPopupSize, {});
    panelPicture(popup, kPopup, 28);
    Transform& at = popup.transform();
    panelText(ui_parts::element(scene, "Title", at, kCentre, {kPopupSize.x, 60}, {0, 90}), "network_title", kInk, 40);
    panelText(ui_parts::element(scene, "Text", at, kCentre, {kPopupSize.x - 40, 50}, {0, 30}),
              "network_text", kMutedInk, kSmallFont);
    // No handler is set and the returned button is dropped, so the object's name is what a caller
    // has to find it by.
    button(scene, "Start", at, kCentre, kStartSize, {0, -80}, kGo, "network_start");
    return popup;
}

}  // namespace ka

/*
 * Assembles the desktop's help, pause, diagnostics and notice panels under one canvas and wires
 * them to a DesktopOverlay component. That component is created first, because each helper stores
 * the pointers to its panel or texts in it before switching the panel off. The pause buttons work
 * the other way and call back into the overlay when clicked. Raising the sorting order comes last,
 * since it reaches just the drawables that exist by then.
 */
#include "content/DesktopOverlayPrefab.h"

#include "content/UiParts.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Drawable.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FullScreenPanel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "fighter/framePers.h"
#include "state/DesktopOverlay.h"

namespace ka {
namespace {

// --- in pixels of the 1280 × 720 reference output ---
constexpr int kOverlayOrder = 2000;  // above the game and its ads
constexpr Color kPanel{0.08f, 0.09f, 0.15f, 0.94f};
constexpr Color kDim{0.02f, 0.03f, 0.06f, 0.6f};
constexpr Color kInk{1, 1, 1};
constexpr Color kMutedInk{0.75f, 0.79f, 0.90f};
constexpr Color kGo{0.25f, 0.78f, 0.42f};
constexpr Color kHome{0.98f, 0.78f, 0.25f};
constexpr Color kDarkInk{0.12f, 0.13f, 0.18f};
constexpr Vec2 kHelpSize{860, 420};
constexpr float kHelpLine = 46;
constexpr float kHelpFont = 26;
constexpr Vec2 kPauseSize{520, 320};
constexpr Vec2 kButtonSize{200, 72};
constexpr Vec2 kDiagSize{760, 200};
constexpr Vec2 kDiagAt{400, -120};  // from the upper left corner
constexpr float kDiagFont = 18;
constexpr float kDiagLine = 24;
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kNoticeSize{980, 64};
constexpr Vec2 kNoticeAt{0, -215};  // from the top edge's middle, below the health bars
constexpr float kNoticeFont = 28;

GameObject& panel(Scene& scene, const char* name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 at) {
    GameObject& o = ui_parts::element(scene, name, parent, anchor, size, at);
    ui_parts::picture(o, kPanel, 22);
    return o;
}

// Anchored to the middle of the parent's top edge, so rows further down have a more negative y.
// The text is returned so that callers can align it or keep a pointer for later updates.
UiText& line(Scene& scene, Transform& parent, Vec2 size, Vec2 at, std::string text, Color color, float font) {
    UiText& t = ui_parts::caption(ui_parts::element(scene, "Line", parent, {0.5f, 1}, size, at), std::move(text), color,
                                  font);
    t.bold = false;
    return t;
}

void buildHelp(Scene& scene, Transform& canvas, DesktopOverlay& overlay, const std::vector<std::string>& lines) {
    GameObject& help = panel(scene, "Help", canvas, kCentre, kHelpSize, {});
    ui_parts::localisedCaption(ui_parts::element(scene, "Title", help.transform(), {0.5f, 1}, {kHelpSize.x, 60}, {0, -45}),
                      "help_title", kInk, 38);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Each row sits 46 below the one before: row 0 at -110, row 3 at -248. The panel does not
        // grow with the list: row 6 at -386 is still inside its height of 420, row 7 at -432 is
        // not.
        line(scene, help.transform(), {kHelpSize.x - 40, kHelpLine}, {0, -110 - kHelpLine * static_cast<float>(i)},
             lines[i], kMutedInk, kHelpFont);
    }
    help.setActive(false);
    overlay.help = &help;
}

void buildPause(Scene& scene, Transform& canvas, DesktopOverlay& overlay) {
    GameObject& pause = scene.createObject("Pause", &canvas);
    auto& full = pause.addComponent<RectTransform>();
    // Anchors in opposite corners with no extra size stretch the dimming over the whole canvas,
    // whatever its size.
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    full.sizeDelta = {0, 0};
    ui_parts::picture(pause, kDim, 0);
    auto& fullScreen = pause.addComponent<FullScreenPanel>();
    fullScreen.kind = "pause";
    // The callbacks below run long after this function has returned, so each copies this Ref and
    // does nothing if get() gives null.
    Ref<DesktopOverlay> owner = &overlay;
    fullScreen.closeOnBack = [owner] {
        if (DesktopOverlay* o = owner.get()) o->resume();
    };
    GameObject& box = panel(scene, "Box", pause.transform(), kCentre, kPauseSize, {});
    ui_parts::localisedCaption(ui_parts::element(scene, "Title", box.transform(), kCentre, {kPauseSize.x, 80}, {0, 80}),
                               "pause_title", kInk, 56);
    struct Choice {
        const char* name;
        const char* key;
        Color color;
        Color ink;
        float x;
        // A pointer to the method to call, which lets one loop build both buttons.
        void (DesktopOverlay::*act)();
    };
    // The centres are 240 apart and the buttons 200 wide, which leaves a gap of 40 between them.
    for (const Choice& c : {Choice{"Resume", "pause_resume", kGo, kInk, -120, &DesktopOverlay::resume},
                            Choice{"Home", "pause_home", kHome, kDarkInk, 120, &DesktopOverlay::home}}) {
        GameObject& button = ui_parts::element(scene, c.name, box.transform(), kCentre, kButtonSize, {c.x, -60});
        // Half the height of 72 as corner radius, 36, makes the ends fully round.
        ui_parts::picture(button, c.color, kButtonSize.y * 0.5f);
        ui_parts::localisedCaption(ui_parts::element(scene, "Label", button.transform(), kCentre, kButtonSize, {}), c.key,
                                   c.ink, 32);
        // act is copied into the lambda because c refers to a temporary list that is gone once the
        // loop ends.
        button.addComponent<UiButton>().onClick = [owner, act = c.act] {
            if (DesktopOverlay* o = owner.get()) (o->*act)();
        };
    }
    pause.setActive(false);
    overlay.pause = &pause;
}

void buildDiagnostics(Scene& scene, Transform& canvas, DesktopOverlay& overlay) {
    GameObject& diag = panel(scene, "Diagnostics", canvas, {0, 1}, kDiagSize, kDiagAt);
    // The panel lies over the running game, so it must not catch clicks meant for what is below;
    // the notice does the same.
    diag.getComponent<UiImage>()->raycastTarget = false;
    // Starts empty and shares its row with the language text: same place and width, kept apart by
    // left and right alignment.
    UiText& stats = line(scene, diag.transform(), {kDiagSize.x - 30, kDiagLine}, {0, -22}, "", kInk, kDiagFont);
    stats.alignment = TextAlign::Left;
    overlay.diagnosticsText = &stats;
    // The device's language, at the end of the figures' line.
    UiText& language = line(scene, diag.transform(), {kDiagSize.x - 30, kDiagLine}, {0, -22}, "", kMutedInk, kDiagFont);
    language.alignment = TextAlign::Right;
    language.gameObject().addComponent<framePers>();
    // The overlay's own slot count drives the loop, so each slot gets a label. Slot 0 lies at -56,
    // slot 1 at -80, below the shared row at -22.
    for (size_t i = 0; i < overlay.logLines.size(); ++i) {
        UiText& log = line(scene, diag.transform(), {kDiagSize.x - 30, kDiagLine},
                           {0, -56 - kDiagLine * static_cast<float>(i)}, "", kMutedInk, kDiagFont);
        log.alignment = TextAlign::Left;
        overlay.logLines[i] = &log;
    }
    diag.setActive(false);
    overlay.diagnostics = &diag;
}

void buildNotice(Scene& scene, Transform& canvas, DesktopOverlay& overlay) {
    GameObject& notice = panel(scene, "Notice", canvas, {0.5f, 1}, kNoticeSize, kNoticeAt);
    notice.getComponent<UiImage>()->raycastTarget = false;
    // Lines hang from the top edge, so half the panel's height, -32, puts this one at its middle.
    overlay.noticeText = &line(scene, notice.transform(), {kNoticeSize.x - 40, kNoticeSize.y}, {0, -kNoticeSize.y / 2}, "",
                               kInk, kNoticeFont);
    notice.setActive(false);
    overlay.notice = &notice;
}

}  // namespace

DesktopOverlay& DesktopOverlayPrefab::build(Scene& scene, const std::vector<std::string>& helpLines) {
    GameObject& root = scene.createObject("DesktopOverlay");
    // The component sits on the root, which stays active here; just the panels below it are
    // switched off.
    auto& overlay = root.addComponent<DesktopOverlay>();
    // Named apart from the scenes' own canvases, which scene builders find by name.
    GameObject& canvasObject = scene.createObject("DesktopOverlay Canvas", &root.transform());
    canvasObject.addComponent<Canvas>();
    Transform& canvas = canvasObject.transform();
    buildHelp(scene, canvas, overlay, helpLines);
    buildPause(scene, canvas, overlay);
    buildDiagnostics(scene, canvas, overlay);
    buildNotice(scene, canvas, overlay);
    // The flag asks for inactive children too: the helpers have already switched their panels off,
    // and without it those would be passed over.
    for (Drawable* drawn : root.getComponentsInChildren<Drawable>(true)) drawn->sortingOrder = kOverlayOrder;
    return overlay;
}

}  // namespace ka

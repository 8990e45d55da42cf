/*
 * Shows, hides and fills the panels that lie over the game. One object claims the sole instance
 * and outlives scene loads; the toggles flip a panel's own active flag, and no second record of it
 * is kept here. frame() ends the notice that showNotice() began and refills the diagnostics while
 * they are shown.
 */
#include "state/DesktopOverlay.h"

#include <cstdio>
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SoleInstance.h"
#include "platform/physics/Physics.h"
#include "platform/ui/UiText.h"
#include "state/GameManager.h"

namespace ka {
namespace {

void flip(const Ref<GameObject>& object) {
    if (GameObject* o = object.get()) o->setActive(!o->activeSelf());
}

bool shown(const Ref<GameObject>& object) {
    const GameObject* o = object.get();
    return o && o->activeSelf();
}

}  // namespace

void DesktopOverlay::awake() {
    if (!claimSoleInstance(instance, *this)) return;
    gameObject().markSurvivesLoads();
}

void DesktopOverlay::toggleHelp() { flip(help); }
void DesktopOverlay::toggleDiagnostics() { flip(diagnostics); }

// The pause screen is a full-screen panel: while it shows, the fight stands still.
void DesktopOverlay::togglePause() {
    // The test covers closing as well as opening; resume() closes the panel without it.
    if (!GameManager::uninterruptible()) flip(pause);
}

void DesktopOverlay::resume() {
    if (GameObject* p = pause.get()) p->setActive(false);
}

void DesktopOverlay::home() {
    // The countdown set below runs in GameManager::physicsStep(), so the panel that holds the
    // fight still is closed first.
    resume();
    if (GameManager* state = GameManager::instance.get()) state->TransitionTimerHome = GameManager::kTransitionSteps;
}

void DesktopOverlay::showNotice(const std::string& text) {
    if (UiText* line = noticeText.get()) line->text = text;
    if (GameObject* shownLine = notice.get()) shownLine->setActive(true);
    // A notice that arrives while another shows replaces it and gets the full six seconds.
    noticeLeft_ = kNoticeSeconds;
}

void DesktopOverlay::frame() {
    if (noticeLeft_ > 0 && (noticeLeft_ -= engine().deltaTime()) <= 0) {
        if (GameObject* shownLine = notice.get()) shownLine->setActive(false);
    }
    if (!shown(diagnostics)) return;
    // A smoothed frame time reads steadier than the last frame's.
    frameSeconds_ += (engine().deltaTime() - frameSeconds_) * 0.1f;
    if (UiText* text = diagnosticsText.get()) {
        char line[160];
        std::snprintf(line, sizeof line, "frame %.1f ms   step %.2f ms   objects %zu   bodies %zu%s",
                      frameSeconds_ * 1000.0f, engine().lastStepSeconds() * 1000.0, scene().objectCount(),
                      engine().physics().bodyCount(), engine().paused() ? "   paused" : "");
        text->text = line;
    }
    const auto& lines = Log::lines();
    for (size_t i = 0; i < logLines.size(); ++i) {
        UiText* text = logLines[i].get();
        if (!text) continue;
        // The last row takes the last log line. With 6 rows and 4 lines, rows 0 and 1 are blank,
        // row 2 shows lines[0] and row 5 shows lines[3].
        size_t fromEnd = logLines.size() - i;
        text->text = lines.size() >= fromEnd ? lines[lines.size() - fromEnd].text : "";
    }
}

}  // namespace ka

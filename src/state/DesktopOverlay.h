#pragma once
#include <array>
#include <string>
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class GameObject;
class UiText;

// The desktop's own screens over the game: the keys (F1), the pause screen with resume and home
// (P or a pad's start), and the diagnostics (F3): frame and step times, object and body counts
// and the last log lines. Kept across scene loads.
class DesktopOverlay : public Behaviour {
public:
    static inline Ref<DesktopOverlay> instance;
    static constexpr int kLogLines = 6;

    Ref<GameObject> help;
    Ref<GameObject> pause;
    Ref<GameObject> diagnostics;
    Ref<UiText> diagnosticsText;
    std::array<Ref<UiText>, kLogLines> logLines;
    // A line across the top of the screen for a while (an online match's start and end).
    Ref<GameObject> notice;
    Ref<UiText> noticeText;
    static constexpr float kNoticeSeconds = 6;

    void awake() override;
    void frame() override;

    void toggleHelp();
    void togglePause();
    void toggleDiagnostics();
    void resume();
    // Leaves the fight for the menu, as the fight's home button does.
    void home();
    void showNotice(const std::string& text);

private:
    float frameSeconds_ = 0;
    float noticeLeft_ = 0;
};

}  // namespace ka

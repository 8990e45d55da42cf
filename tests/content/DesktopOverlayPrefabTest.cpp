/*
 * Puts the desktop overlay into a harness scene and checks what its diagnostics bring up, first in
 * a scene of its own and then over the menu. Silent services go in before the overlay is built,
 * and the builder's reference is kept as a pointer that the checks use later.
 */
#include <gtest/gtest.h>
#include <memory>
#include "Harness.h"
#include "content/DesktopOverlayPrefab.h"
#include "content/GameScenes.h"
#include "fighter/framePers.h"
#include "platform/services/SilentServices.h"
#include "platform/ui/UiText.h"
#include "state/DesktopOverlay.h"

namespace ka {
namespace {

TEST(DesktopOverlayPrefab, TheDiagnosticsNameTheDeviceLanguageBesideTheFigures) {
    test::Harness h;
    auto services = std::make_unique<SilentServices>();
    // Set before the move below, which leaves this pointer empty; "fr" has to come out as
    // "French".
    services->language = "fr";
    h.engine().setServices(std::move(services));
    DesktopOverlay* overlay = nullptr;
    h.build([&](Scene& s) { overlay = &DesktopOverlayPrefab::build(s, {"P pause"}); });
    h.frame();
    overlay->toggleDiagnostics();
    h.frame();
    const framePers* language = h.scene().findComponent<framePers>();
    ASSERT_NE(language, nullptr) << "shown with the diagnostics";
    ASSERT_TRUE(language->TextFps);
    EXPECT_EQ(language->TextFps->text, "French");
    EXPECT_NE(overlay->diagnosticsText->text, "") << "the figures share its line";
}

TEST(DesktopOverlayPrefab, OverTheMenuItStaysUsableWhileTheFightControlsHide) {
    test::Harness h;
    h.engine().setServices(std::make_unique<SilentServices>());
    registerGameScenes(h.registry());
    DesktopOverlay* overlay = nullptr;
    h.build([&](Scene& s) { overlay = &DesktopOverlayPrefab::build(s, {"P pause"}); });
    // The overlay pointer is used after this load, so the overlay must outlive the scene change.
    ASSERT_TRUE(h.engine().loadSceneNow("Menu1"));
    h.steps(1);
    overlay->toggleDiagnostics();
    h.frame();
    EXPECT_TRUE(overlay->diagnostics->activeInHierarchy());
    // Searches inactive objects as well, so null means missing rather than hidden.
    const GameObject* pads = h.scene().findIncludingInactive("Left Joystick");
    ASSERT_NE(pads, nullptr);
    EXPECT_FALSE(pads->activeInHierarchy()) << "the menu shows no fight controls";
}

}  // namespace
}  // namespace ka

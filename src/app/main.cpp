/*
 * Fills the registries before the launcher is given them, then passes on the arguments without the
 * program name; the launcher's result is the exit status.
 */
#include "app/GameRegistries.h"
#include "app/Launcher.h"
#include "platform/GameFieldRegistry.h"
#include "platform/ReportSections.h"
#include "platform/SceneRegistry.h"

int main(int argc, char** argv) {
    ka::GameRegistries::registerAll();
    ka::Launcher launcher(ka::SceneRegistry::game(), ka::GameFieldRegistry::game(), ka::ReportSections::game());
    return launcher.run({argv + 1, argv + argc});
}

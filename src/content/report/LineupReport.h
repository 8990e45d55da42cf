#pragma once

namespace ka {

class ReportSections;

// Adds the "lineup" section to the run report: the menu's choices as the game state holds them
// at the end of the run, and what the last fight of the run was started with.
void registerLineupReport(ReportSections& sections);

}  // namespace ka

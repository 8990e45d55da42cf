#pragma once

namespace ka {

class ReportSections;

// Adds the "fighters" section to the run report: per fighter, where its head and torso ended,
// the torso's tilt, how much of the run it stood upright, how far it walked.
void registerFightersReport(ReportSections& sections);

}  // namespace ka

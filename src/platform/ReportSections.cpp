/*
 * Keeps one report writer per name; adding a name that is already there replaces its writer in
 * place, so sections keep the order of their first registration.
 */
#include "platform/ReportSections.h"

#include <algorithm>

namespace ka {

void ReportSections::add(std::string name, Writer write) {
    auto it = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) { return s.name == name; });
    if (it != sections_.end()) {
        it->write = std::move(write);
    } else {
        sections_.push_back({std::move(name), std::move(write)});
    }
}

ReportSections& ReportSections::game() {
    static ReportSections sections;
    return sections;
}

}  // namespace ka

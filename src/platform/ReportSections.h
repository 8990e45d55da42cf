#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

namespace ka {

class Engine;

// The named parts the game adds to the run report (fighters, match, bouts ...), each written from
// the engine once the run is over.
class ReportSections {
public:
    using Writer = std::function<nlohmann::json(Engine&)>;
    struct Section {
        std::string name;
        Writer write;
    };

    // Adds (or replaces) a section; sections appear in the report under their name.
    void add(std::string name, Writer write);
    const std::vector<Section>& all() const { return sections_; }

    // The sections the game registers (filled in by the content layer at start-up).
    static ReportSections& game();

private:
    std::vector<Section> sections_;
};

}  // namespace ka

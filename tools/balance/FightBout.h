#pragma once
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <utility>

namespace ka {
class FrontEnd;
class GameFieldRegistry;
class ReportSections;
class SceneRegistry;
}  // namespace ka

namespace ka::balance {

// Plays one bout of the real fight scene in a fresh engine: the game state set from a list of
// settings, an optional front end playing a side, stepped until the bout ends or the time cap
// is reached; what the runners read comes from the run's report.
class FightBout {
public:
    using Setting = std::pair<const char*, std::string>;

    struct Played {
        std::string error;  // empty when the bout was played
        nlohmann::json report;
    };

    FightBout(const SceneRegistry& scenes, const GameFieldRegistry& fields, const ReportSections& sections,
              std::filesystem::path dataDir, double maxSeconds);

    Played play(std::uint64_t seed, std::span<const Setting> settings, FrontEnd* frontEnd = nullptr) const;

    // How long a bout that reached the time cap lasted.
    double capSeconds() const;

private:
    const SceneRegistry& scenes_;
    const GameFieldRegistry& fields_;
    const ReportSections& sections_;
    std::filesystem::path dataDir_;
    int maxSteps_;
};

}  // namespace ka::balance

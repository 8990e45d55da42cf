#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ka {

// The seed and the game-state fields a run was started with, as a recording gives them back.
struct RunSetup {
    std::uint64_t seed = 1;
    std::vector<std::pair<std::string, std::string>> fields;
};

}  // namespace ka

// The data files read at start-up, parsed in memory from any bytes: the first byte says which.
//   even: a string table, loaded both as the default table and as the composites over it. It
//         never crashes or hangs, whatever the length of an entry; every lookup answers, a
//         converted value converts to itself again, and every log line is one plain line.
//   odd:  an arena file. It never crashes; a refused file says why in one plain line, and an
//         accepted one keeps within the arena's bounds, holds finite numbers only and reads
//         back from what it writes, which writes the same again.
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include "FuzzCheck.h"
#include "content/arenas/ArenaFiles.h"
#include "platform/Log.h"
#include "platform/services/SilentServices.h"
#include "text/StringResourceManager.h"

namespace {

bool finite(ka::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

void stringTable(std::string_view text) {
    ka::SilentServices services;
    services.assets.reset();  // nothing but the input
    services.texts = {{"Strings/strings", std::string(text)}, {"Strings/composites", std::string(text)}};
    ka::StringResourceManager strings(services);
    if (strings.LoadStrings("", true) && strings.GetStringKeys()) {
        for (const std::string& key : *strings.GetStringKeys()) {
            std::string value = strings.GetString(key);
            FUZZ_CHECK(ka::StringResourceManager::ConvertPlaceHolders(value) == value);
            strings.GetString(key, "a", 2, 3.5);
        }
    }
    for (const ka::Log::Line& line : ka::Log::lines()) FUZZ_CHECK(plainLine(line.text));
}

void arenaFile(std::string_view text) {
    using ka::ArenaFiles;
    std::string error;
    std::optional<ka::arenas::ArenaDefinition> arena = ArenaFiles::parseText(text, error);
    if (!arena) {
        FUZZ_CHECK(!error.empty() && plainLine(error));
        return;
    }
    FUZZ_CHECK(arena->blocks.size() <= ArenaFiles::kMostBlocks);
    FUZZ_CHECK(arena->decorations.size() <= ArenaFiles::kMostDecorations);
    FUZZ_CHECK(arena->hazards.size() <= ArenaFiles::kMostHazards);
    for (const auto& b : arena->blocks) FUZZ_CHECK(finite(b.centre) && finite(b.size) && std::isfinite(b.angle));
    for (const auto& d : arena->decorations) FUZZ_CHECK(finite(d.at) && std::isfinite(d.scale));
    for (const auto& h : arena->hazards) FUZZ_CHECK(finite(h.at) && finite(h.size) && finite(h.travel));
    FUZZ_CHECK(finite(arena->blueSpawn) && finite(arena->redSpawn));

    nlohmann::json written = ArenaFiles::write(*arena);
    std::optional<ka::arenas::ArenaDefinition> again = ArenaFiles::parseText(written.dump(), error);
    FUZZ_CHECK(again);
    FUZZ_CHECK(ArenaFiles::write(*again) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    ka::Log::setEcho(false);
    ka::Log::clear();
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) stringTable(text);
    else arenaFile(text);
    return 0;
}

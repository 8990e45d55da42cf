/*
 * Reads the answer without exceptions and copies it record by record, so a bad element costs only
 * itself while a bad document costs the whole list.
 */
#include "publisher/MoreAppList.h"

#include <nlohmann/json.hpp>
#include <string>
#include "platform/Log.h"

namespace ka {
namespace {

std::string textOf(const nlohmann::json& record, const char* key) {
    auto found = record.find(key);
    if (found == record.end()) return {};
    if (found->is_string()) return found->get<std::string>();
    // get<std::string>() would throw on a number, so its JSON text is taken instead: an id of 42
    // becomes "42".
    if (found->is_number()) return found->dump();
    return {};
}

}  // namespace

std::optional<std::vector<MoreAppObject>> MoreAppList::parse(std::string_view answer) {
    // The last argument turns exceptions off; malformed text gives a discarded value, which the
    // next test catches.
    nlohmann::json document = nlohmann::json::parse(answer, nullptr, false);
    if (document.is_discarded() || !document.is_array()) {
        if (!answer.empty()) Log::warning("Promoted games list unreadable: not a JSON array");
        return std::nullopt;
    }
    std::vector<MoreAppObject> games;
    for (const nlohmann::json& record : document) {
        if (!record.is_object()) {
            Log::warning("Promoted games list: an element that is not a record is skipped");
            continue;
        }
        MoreAppObject game;
        game.icon = textOf(record, "icon");
        game.name = textOf(record, "name");
        game.id = textOf(record, "id");
        game.package_name = textOf(record, "package_name");
        game.cover = textOf(record, "cover");
        game.url = textOf(record, "url");
        games.push_back(std::move(game));
    }
    // The array "[]" ends here as an empty list, which callers can tell from the nullopt of an
    // unreadable answer.
    return games;
}

}  // namespace ka

/*
 * Turns an XML text resource into level records: start() runs GetLevel(), which fetches the text,
 * has readLevels() parse it and appends the results to levels. keyOf() decides which children of a
 * level are kept and under what key. A missing or malformed document is logged and adds nothing.
 */
#include "text/LoadXmlData.h"

#include <algorithm>
#include <array>
#include <pugixml.hpp>
#include <string_view>
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace ka {
namespace {

constexpr std::array<std::string_view, 3> kTextChildren{"name", "tutorial", "finaltext"};
constexpr std::array<std::string_view, 4> kShapes{"Cube", "Cylinder", "Capsule", "Sphere"};

// The record key a child of a level gives, or empty for a child the record does not hold.
std::string keyOf(const pugi::xml_node& child) {
    std::string_view element = child.name();
    if (std::find(kTextChildren.begin(), kTextChildren.end(), element) != kTextChildren.end()) {
        return std::string(element);
    }
    if (element != "object") return {};
    pugi::xml_attribute shape = child.attribute("name");
    if (!shape) {
        Log::warning("Level object without a name; skipped");
        return {};
    }
    std::string_view value = shape.value();
    // A shape outside the list gives an empty key, and readLevels() drops the object without a log
    // line.
    return std::find(kShapes.begin(), kShapes.end(), value) != kShapes.end() ? std::string(value) : std::string();
}

}  // namespace

void LoadXmlData::start() { GetLevel(); }

void LoadXmlData::GetLevel() {
    std::optional<std::string> document = engine().services().textResource(GameAsset);
    if (!document) {
        Log::warning("No level document " + GameAsset);
        return;
    }
    for (Record& level : readLevels(*document)) {
        obj = std::move(level);
        // Copied, not moved, because obj goes on holding the last level read.
        levels.push_back(obj);
    }
}

std::vector<LoadXmlData::Record> LoadXmlData::readLevels(const std::string& document) {
    pugi::xml_document xml;
    pugi::xml_parse_result parsed = xml.load_string(document.c_str());
    if (!parsed) {
        Log::warning(std::string("Malformed level document: ") + parsed.description());
        return {};
    }
    std::vector<Record> records;
    for (const pugi::xpath_node& found : xml.select_nodes("//level")) {
        Record record;
        for (pugi::xml_node child : found.node().children()) {
            // Loose text between the elements is a node too, but has no key to store it under.
            if (child.type() != pugi::node_element) continue;
            std::string key = keyOf(child);
            if (key.empty()) continue;
            // A repeated key keeps the level's first value.
            if (!record.emplace(key, child.text().get()).second) Log::warning("Level repeats " + key + "; first kept");
        }
        // A level with no usable child still gives an empty record, so positions in the list match
        // the order of the document.
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace ka

/*
 * Turns arena files into ArenaDefinition values and back. readAll() gathers the folder's files and
 * passes their text through parseText() and parse() to read(), whose small helpers throw Broken at
 * the first fault. parse() turns that exception into an empty result with a reason, so one bad
 * file is logged and the rest still load. write() goes the other way and leaves out optional
 * values at their defaults, which read() fills in again; the two must therefore agree on keys,
 * defaults and the name tables.
 */
#include "content/arenas/ArenaFiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>
#include "content/arenas/HazardKinds.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"

namespace ka {
namespace {

using arenas::ArenaDefinition;
using arenas::Block;
using arenas::Decoration;
using arenas::HazardAnchor;
using arenas::Prop;
using arenas::Surface;
using nlohmann::json;

// Serves both directions: named() looks up the text and nameOf() the enum value. Names match
// exactly, so "Ground" is refused.
constexpr std::array<std::pair<Surface, std::string_view>, 4> kSurfaces{{
    {Surface::Ground, "ground"}, {Surface::Ledge, "ledge"}, {Surface::Bouncy, "bouncy"}, {Surface::Wall, "wall"}}};

// The count must grow with the list: too small does not compile, and too large leaves a filler
// entry, Rock with an empty name, which an empty string in a file would match.
constexpr std::array<std::pair<Prop, std::string_view>, 20> kProps{{
    {Prop::Rock, "Rock"},       {Prop::Tuft, "Tuft"},          {Prop::Flower, "Flower"},   {Prop::Bush, "Bush"},
    {Prop::Tree, "Tree"},       {Prop::Pine, "Pine"},          {Prop::Palm, "Palm"},       {Prop::Cactus, "Cactus"},
    {Prop::Mushroom, "Mushroom"}, {Prop::Pillar, "Pillar"},    {Prop::Lamp, "Lamp"},       {Prop::Crystal, "Crystal"},
    {Prop::Stalactite, "Stalactite"}, {Prop::Flag, "Flag"},    {Prop::Girder, "Girder"},   {Prop::Crate, "Crate"},
    {Prop::Vine, "Vine"},       {Prop::Crater, "Crater"},      {Prop::Antenna, "Antenna"}, {Prop::IslandRoot, "IslandRoot"},
}};

// Arena coordinates stay within this of the origin; anything farther is a typing slip.
constexpr float kFarthest = 1000;

// A schema fault, carrying where it is.
struct Broken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The object test comes first so that calls can be nested: if "palette" is a number, looking up
// "ground" in it reports a missing key. The result refers into the caller's document and lives no
// longer than that does.
const json& field(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) throw Broken(std::string("missing \"") + key + "\"");
    return object.at(key);
}

// Both limits are allowed values. The check is made on the double, before narrowing, because a
// value such as 1e300 does not fit a float. NaN needs the isfinite test, as it would pass both
// comparisons.
float number(const json& value, const char* what, float lowest = -kFarthest, float highest = kFarthest) {
    if (!value.is_number()) throw Broken(std::string(what) + " is not a number");
    double v = value.get<double>();
    if (!std::isfinite(v) || v < lowest || v > highest) throw Broken(std::string(what) + " is out of range");
    return static_cast<float>(v);
}

// The fallback stands in for an absent key, not a bad value: "angle": null is still a fault. A
// value that is no object would also get the fallback, but read() has by then called field() on
// the same entry, which refuses it.
float numberOr(const json& object, const char* key, float fallback, float lowest = -kFarthest, float highest = kFarthest) {
    return object.contains(key) ? number(object.at(key), key, lowest, highest) : fallback;
}

bool flagOr(const json& object, const char* key, bool fallback) {
    if (!object.contains(key)) return fallback;
    if (!object.at(key).is_boolean()) throw Broken(std::string(key) + " is not true or false");
    return object.at(key).get<bool>();
}

Vec2 point(const json& value, const char* what) {
    if (!value.is_array() || value.size() != 2) throw Broken(std::string(what) + " is not [x, y]");
    return {number(value[0], what), number(value[1], what)};
}

Vec2 pointOr(const json& object, const char* key, Vec2 fallback) {
    return object.contains(key) ? point(object.at(key), key) : fallback;
}

// Zero is refused along with negative values, as a block needs an extent both ways. Hazard sizes
// go through pointOr() instead, since they may be left out.
Vec2 size(const json& value, const char* what) {
    Vec2 s = point(value, what);
    if (s.x <= 0 || s.y <= 0) throw Broken(std::string(what) + " is not positive");
    return s;
}

Color colour(const json& value, const char* what) {
    if (!value.is_array() || value.size() != 3) throw Broken(std::string(what) + " is not [r, g, b]");
    std::array<float, 3> c{};
    for (size_t i = 0; i < 3; ++i) {
        // Tests the stored type, not the value, so 128.0 is refused as well as 0.5. A channel of
        // 51 becomes 51 / 255 = 0.2.
        if (!value[i].is_number_integer()) throw Broken(std::string(what) + " is not whole numbers 0..255");
        c[i] = number(value[i], what, 0, 255) / 255.0f;
    }
    return {c[0], c[1], c[2]};
}

// Undoes colour(). Rounding matters because 0.2f * 255 may land just beside 51, and cutting off
// the fraction could then lose a step on each save. Alpha is not written.
json colourJson(Color c) {
    return json::array({std::lround(c.r * 255), std::lround(c.g * 255), std::lround(c.b * 255)});
}

// Written with the few decimals arenas are laid out in, so that the files read as typed.
double tidy(float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; }

// Without tidy(), 0.1f widened to double would be written as 0.10000000149…; rounded to four
// decimals it reads 0.1.
json pointJson(Vec2 p) { return json::array({tidy(p.x), tidy(p.y)}); }

template <class Enum, size_t N>
Enum named(const std::array<std::pair<Enum, std::string_view>, N>& names, const json& value, const char* what) {
    if (value.is_string()) {
        for (const auto& [e, name] : names) {
            if (value.get<std::string>() == name) return e;
        }
    }
    throw Broken(std::string(what) + " is not one of the known names");
}

// A value that has no entry gives an empty text, which named() refuses when the file is read back.
template <class Enum, size_t N>
std::string nameOf(const std::array<std::pair<Enum, std::string_view>, N>& names, Enum e) {
    for (const auto& [each, name] : names) {
        if (each == e) return std::string(name);
    }
    return {};
}

// The key is required even when there is nothing to list; [] is accepted. The count is checked
// before any entry is converted, and a list of exactly `most` entries passes.
const json& list(const json& file, const char* key, std::size_t most) {
    const json& l = field(file, key);
    if (!l.is_array()) throw Broken(std::string(key) + " is not a list");
    if (l.size() > most) throw Broken(std::string(key) + " has more than " + std::to_string(most) + " entries");
    return l;
}

// The first fault leaves by exception, so a half-filled definition never reaches a caller. Keys
// that are not looked up here are ignored.
ArenaDefinition read(const json& file) {
    ArenaDefinition a;
    const json& name = field(file, "name");
    if (!name.is_string() || name.get<std::string>().empty()) throw Broken("name is not a text");
    a.name = name.get<std::string>();
    const json& p = field(file, "palette");
    a.palette = {colour(field(p, "ground"), "ground"),     colour(field(p, "ledge"), "ledge"),
                 colour(field(p, "bouncy"), "bouncy"),     colour(field(p, "wall"), "wall"),
                 colour(field(p, "propMain"), "propMain"), colour(field(p, "propSecond"), "propSecond")};
    for (const json& b : list(file, "blocks", ArenaFiles::kMostBlocks)) {
        // The values follow the member order of Block, so reordering that struct means reordering
        // this list; the same holds for decorations and hazards.
        a.blocks.push_back({named(kSurfaces, field(b, "surface"), "surface"), point(field(b, "centre"), "centre"),
                            size(field(b, "size"), "size"), numberOr(b, "angle", 0, -360, 360)});
    }
    for (const json& d : list(file, "decorations", ArenaFiles::kMostDecorations)) {
        // The lower bound of 0.01 keeps a scale from being zero or negative; mirroring has its own
        // flag.
        a.decorations.push_back({named(kProps, field(d, "prop"), "prop"), point(field(d, "at"), "at"),
                                 numberOr(d, "scale", 1, 0.01f, 100), flagOr(d, "front", false), flagOr(d, "flip", false)});
    }
    for (const json& h : list(file, "hazards", ArenaFiles::kMostHazards)) {
        const json& kind = field(h, "kind");
        // The name is checked against HazardKinds here, so a misspelt kind fails the whole file
        // instead of passing through as a hazard. It is stored as the anchor's name.
        if (!kind.is_string() || !arenas::HazardKinds::named(kind.get<std::string>())) throw Broken("unknown hazard kind");
        a.hazards.push_back({kind.get<std::string>(), point(field(h, "at"), "at"), pointOr(h, "size", {}),
                             pointOr(h, "travel", {})});
    }
    const json& spawns = field(file, "spawns");
    a.blueSpawn = point(field(spawns, "blue"), "blue");
    a.redSpawn = point(field(spawns, "red"), "red");
    const json& fall = field(file, "fallOut");
    // ArenaDefinition has defaults for the spawns and the fall-out zone, but a file must still
    // state them: field() refuses a file without them.
    a.fallOutTop = number(field(fall, "top"), "top");
    a.fallOutHalfWidth = number(field(fall, "halfWidth"), "halfWidth", 1, kFarthest);
    return a;
}

}  // namespace

std::filesystem::path ArenaFiles::folder() { return Assets::path("arenas"); }

// Catches the schema faults thrown above and the library's own exceptions. The error text is set
// on failure and left untouched on success.
std::optional<ArenaDefinition> ArenaFiles::parse(const json& file, std::string& error) {
    try {
        return read(file);
    } catch (const Broken& fault) {
        error = fault.what();
    } catch (const json::exception& fault) {
        error = fault.what();
    }
    return std::nullopt;
}

std::optional<ArenaDefinition> ArenaFiles::parseText(std::string_view text, std::string& error) {
    // The last argument turns parser exceptions off; malformed text comes back as a discarded
    // value instead.
    json file = json::parse(text, nullptr, false);
    if (!file.is_discarded()) return parse(file, error);
    error = "not JSON";
    return std::nullopt;
}

std::vector<ArenaDefinition> ArenaFiles::readAll(const std::filesystem::path& where) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(where, ec)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // A folder that cannot be opened gives no entries, so after this message the result is an
    // empty list.
    if (ec) Log::error("Arena folder " + where.string() + " not read: " + ec.message());
    // Directory order is unspecified; sorting makes the result repeatable. The order is by text,
    // so Map10.json comes before Map2.json.
    std::sort(files.begin(), files.end());
    std::vector<ArenaDefinition> arenas;
    for (const auto& path : files) {
        RegularFile::Contents contents = RegularFile::read(path, kLargestFile);
        // Starts with the reading problem, if there was one; parseText() overwrites it when the
        // content is at fault. Either way the log line at the end of the loop has the right
        // reason, and the continue keeps sound files from reaching it.
        std::string error = contents.problem;
        if (contents.status == RegularFile::Status::Read) {
            if (auto arena = parseText(contents.bytes, error)) {
                arenas.push_back(std::move(*arena));
                continue;
            }
        }
        Log::error("Arena file " + path.string() + " skipped: " + error);
    }
    return arenas;
}

json ArenaFiles::write(const ArenaDefinition& a) {
    // Starts as an explicit array because a default json is null: an arena without blocks would
    // then be written as null, which list() refuses.
    json blocks = json::array();
    for (const Block& b : a.blocks) {
        json o{{"surface", nameOf(kSurfaces, b.surface)}, {"centre", pointJson(b.centre)}, {"size", pointJson(b.size)}};
        if (b.angle != 0) o["angle"] = tidy(b.angle);
        blocks.push_back(o);
    }
    json decorations = json::array();
    for (const Decoration& d : a.decorations) {
        json o{{"prop", nameOf(kProps, d.prop)}, {"at", pointJson(d.at)}};
        // Left out at 1, not 0, since 1 is what read() assumes for a missing scale.
        if (d.scale != 1) o["scale"] = tidy(d.scale);
        if (d.front) o["front"] = true;
        if (d.flip) o["flip"] = true;
        decorations.push_back(o);
    }
    json hazards = json::array();
    for (const HazardAnchor& h : a.hazards) {
        json o{{"kind", h.name}, {"at", pointJson(h.at)}};
        if (h.size.x != 0 || h.size.y != 0) o["size"] = pointJson(h.size);
        // One non-zero component is enough to write the pair: a travel of {3, 0} becomes [3, 0],
        // while {0, 0} is dropped and comes back as pointOr()'s fallback.
        if (h.travel.x != 0 || h.travel.y != 0) o["travel"] = pointJson(h.travel);
        hazards.push_back(o);
    }
    const arenas::Palette& p = a.palette;
    // The library turns a braced list of pairs that begin with a text into an object, so the
    // nested braces here become nested objects.
    return {{"name", a.name},
            {"palette",
             {{"ground", colourJson(p.ground)}, {"ledge", colourJson(p.ledge)}, {"bouncy", colourJson(p.bouncy)},
              {"wall", colourJson(p.wall)}, {"propMain", colourJson(p.propMain)}, {"propSecond", colourJson(p.propSecond)}}},
            {"blocks", blocks},
            {"decorations", decorations},
            {"hazards", hazards},
            {"spawns", {{"blue", pointJson(a.blueSpawn)}, {"red", pointJson(a.redSpawn)}}},
            {"fallOut", {{"top", tidy(a.fallOutTop)}, {"halfWidth", tidy(a.fallOutHalfWidth)}}}};
}

}  // namespace ka

/*
 * Turns the hazard name written in an arena file into a HazardKind by walking one constant table.
 * The match is exact, capitals included, so "trap" finds nothing where "Trap" finds Mine.
 */
#include "content/arenas/HazardKinds.h"

#include <array>
#include <utility>

namespace ka::arenas {
namespace {

// The size is written out, so a new row needs it raised; the kind also needs its row in kKinds of
// HazardPrefabs.cpp.
constexpr std::array<std::pair<HazardKind, std::string_view>, 17> kNames{{
    {HazardKind::Crumbling, "chutebloc"},
    {HazardKind::Bumper, "blockrepul"},
    {HazardKind::Breakable, "BlockDes"},
    {HazardKind::Shuttle, "MovibleObject"},
    {HazardKind::Portal, "Portal"},
    {HazardKind::FallingBlocks, "Createrrain"},
    {HazardKind::Meteors, "MeteoreApparition"},
    {HazardKind::Mine, "Trap"},
    {HazardKind::CountdownBomb, "TimeBomb"},
    {HazardKind::Peel, "banana"},
    {HazardKind::FarLayer, "Parralax"},
    {HazardKind::Water, "waveModulation"},
    {HazardKind::Vent, "PropulseurPosition"},
    {HazardKind::Mound, "Montagne"},
    {HazardKind::BurstPods, "appTimeOrCol"},
    {HazardKind::Station, "GareManager"},
    {HazardKind::Coil, "disemblr"},
}};

}  // namespace

std::optional<HazardKind> HazardKinds::named(std::string_view name) {
    for (const auto& [kind, each] : kNames) {
        if (each == name) return kind;
    }
    return std::nullopt;
}

}  // namespace ka::arenas

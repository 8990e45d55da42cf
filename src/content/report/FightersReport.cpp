/*
 * Turns each FighterProbe in the scene into one JSON object, gathered by a callback that reads the
 * scene when the section is run, not when it is registered.
 */
#include "content/report/FightersReport.h"

#include <nlohmann/json.hpp>
#include "content/report/FighterProbe.h"
#include "platform/Engine.h"
#include "platform/ReportSections.h"
#include "platform/Scene.h"
#include "platform/physics/RigidBody.h"

namespace ka {
namespace {

nlohmann::json point(Vec2 p) { return {{"x", p.x}, {"y", p.y}}; }

nlohmann::json describe(const FighterProbe& probe) {
    nlohmann::json f;
    f["side"] = probe.side;
    // A body that is gone leaves its keys out, while the counts and extremes below are still
    // written from the probe's own fields.
    if (RigidBody* h = probe.head.get()) f["head"] = point(h->position());
    if (RigidBody* t = probe.upperTorso.get()) {
        f["torso"] = point(t->position());
        f["torso_tilt"] = wrapDegrees(t->rotation());
    }
    f["upright_fraction"] = probe.uprightFraction();
    f["grounded_fraction"] = probe.groundedFraction();
    f["distance_walked"] = probe.distanceWalked();
    f["head_highest"] = probe.highestHead;
    f["head_lowest"] = probe.lowestHead;
    f["steps"] = probe.steps;
    return f;
}

}  // namespace

void registerFightersReport(ReportSections& sections) {
    sections.add("fighters", [](Engine& engine) {
        // Starting from an explicit array makes a scene without probes report an empty list, not
        // null.
        nlohmann::json list = nlohmann::json::array();
        for (FighterProbe* probe : engine.scene().findAll<FighterProbe>(true)) list.push_back(describe(*probe));
        return list;
    });
}

}  // namespace ka

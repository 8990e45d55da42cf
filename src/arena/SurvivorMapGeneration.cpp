/*
 * Builds the map at start by moving x cursors along, one for the ground row and one for each upper
 * row, each placed piece pushing its cursor on towards kEnd. TypeObject serves both phases, first
 * as the kind of the next ground piece and then as the row drawn, so the ground must be finished
 * before the platforms begin. A hook set in awake lets the health bars reach the revival count
 * kept here.
 */
#include "arena/SurvivorMapGeneration.h"

#include "fighter/skinad.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/RigidBody.h"
#include "state/barre.h"

namespace ka {
namespace {

constexpr float kThrusterTurn = 90;

}  // namespace

// The health bars spend the revivals counted here.
void SurvivorMapGeneration::awake() {
    // Returns a pointer to the live count, so the caller can change it; a component of another
    // type gives null.
    barre::revivalsLeft = [](Component& c) -> int* {
        auto* generator = dynamic_cast<SurvivorMapGeneration*>(&c);
        return generator ? &generator->NumberReset : nullptr;
    };
}

void SurvivorMapGeneration::start() {
    Random& random = engine().random();
    TypeObject = kAscending;
    profond = kDepth;
    escalierHauteur = kGroundHeight;
    escalieStablerHauteur = kGroundHeight;
    separationEntreElement = kPieceStep;
    separationEntreElement1 = random.range(kRowStartLow, kPieceStep);
    // Half of the previous row's start is added to stagger the rows: if row 1 starts at 10 and the
    // draw is 4, row 2 starts at 9.
    separationEntreElement2 = random.range(kRowStartLow, kPieceStep) + separationEntreElement1 * 0.5f;
    separationEntreElement3 = random.range(kRowStartLow, kPieceStep) + separationEntreElement2 * 0.5f;
    separationHauteurElement1 = 15;
    separationHauteurElement2 = 30;
    separationHauteurElement3 = 45;
    while (separationEntreElement < kEnd || TypeObject != kFlat) CreationElement();
    // A pass that draws row 0 or a finished row places nothing, so the loop runs until chance has
    // carried all three cursors to kEnd.
    while (separationEntreElement1 < kEnd || separationEntreElement2 < kEnd || separationEntreElement3 < kEnd) {
        CreationElementSup();
    }
    // The parts are let go last, once the whole map is in place.
    for (skinad* part : scene().findAll<skinad>(true)) {
        if (auto* body = part->gameObject().getComponent<RigidBody>()) {
            body->setFreezeX(false);
            body->setFreezeY(false);
            body->setFreezeRotation(false);
        }
    }
}

void SurvivorMapGeneration::place(const Template& piece, float x, float y, float rotation) {
    // An unset template places nothing, yet the callers still move their cursors, so its space
    // stays empty.
    if (!piece) return;
    Scene::BuildScope scope(scene());
    scene().instantiate(piece, {{x, y, profond}, rotation});
}

void SurvivorMapGeneration::CreationElement() {
    float x = separationEntreElement;
    switch (TypeObject) {
        case kAscending:
            place(EscalierMonte, x, escalierHauteur);
            TypeObject = kFlat;
            separationEntreElement += kPieceStep;
            break;
        case kFlat:
            place(EscalierStable, x, escalierHauteur);
            TypeObject = kDescending;
            // Of the draws 0 to 5 only 0 leaves the flat piece without a thruster.
            if (engine().random().range(0, 5) != 0) {
                float d = engine().random().range(-kThrusterSpread, kThrusterSpread);
                place(Propulseur, x + d, escalierHauteur, kThrusterTurn);
            }
            separationEntreElement += kPieceStep;
            break;
        default:
            place(EscalierDescend, x, escalierHauteur);
            // A step of 30 to 59 instead of the usual 17.66 opens the gap before the next hill.
            separationEntreElement += static_cast<float>(engine().random().range(30, 59));
            TypeObject = kAscending;
            break;
    }
}

float* SurvivorMapGeneration::rowCursor(int row) {
    switch (row) {
        case 1: return &separationEntreElement1;
        case 2: return &separationEntreElement2;
        case 3: return &separationEntreElement3;
    }
    return nullptr;
}

float SurvivorMapGeneration::rowHeight(int row) const {
    return row == 1 ? separationHauteurElement1 : row == 2 ? separationHauteurElement2 : separationHauteurElement3;
}

void SurvivorMapGeneration::CreationElementSup() {
    Random& random = engine().random();
    int r = random.range(0, 2);
    // Both numbers are drawn before the row is checked, so a pass that places nothing still uses
    // up two draws.
    TypeObject = random.range(0, 3);
    float* cursor = rowCursor(TypeObject);
    if (!cursor || *cursor >= kEnd) return;
    float height = rowHeight(TypeObject);
    place(Plateform, *cursor, height);
    // The draws 0 and 2 add a thruster, up to 10 units to either side of the platform's position.
    if (r != 1) {
        float d = random.range(-kThrusterSpread, kThrusterSpread);
        place(Propulseur, *cursor + d, height, kThrusterTurn);
    }
    *cursor += static_cast<float>(random.range(30, 69));
}

}  // namespace ka

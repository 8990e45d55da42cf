#pragma once
#include "platform/Behaviour.h"
#include "platform/Scene.h"

namespace ka {

// Lays out the survival arena afresh for each game, in one pass at its start: a ground row of
// ascending, flat and descending stair pieces with gaps between the hills, three rows of floating
// platforms, thrusters among them; then it frees every fighter part. The revivals still offered
// are counted here too.
class SurvivorMapGeneration : public Behaviour {
public:
    Template EscalierMonte;
    Template EscalierDescend;
    Template EscalierStable;
    Template Propulseur;
    Template Plateform;
    // Ground row: the kind of the next piece (1 ascending, 2 flat, 3 descending); upper rows: the
    // row drawn in this pass (0 = none).
    int TypeObject = kAscending;
    float profond = 0;
    float escalierHauteur = 0;
    float escalieStablerHauteur = 0;
    float separationEntreElement = 0;
    float separationEntreElement1 = 0;
    float separationEntreElement2 = 0;
    float separationEntreElement3 = 0;
    float separationHauteurElement1 = 0;
    float separationHauteurElement2 = 0;
    float separationHauteurElement3 = 0;
    // Revivals still offered by the game-over view.
    int NumberReset = 1;

    static constexpr int kAscending = 1;
    static constexpr int kFlat = 2;
    static constexpr int kDescending = 3;
    static constexpr float kDepth = 6.1f;
    static constexpr float kGroundHeight = 1.5f;
    static constexpr float kPieceStep = 17.66f;
    static constexpr float kEnd = 240;
    static constexpr float kRowStartLow = -10;
    static constexpr float kThrusterSpread = 10;

    void awake() override;
    void start() override;

    // One ground piece.
    void CreationElement();
    // One attempt at one platform.
    void CreationElementSup();

private:
    void place(const Template& piece, float x, float y, float rotation = 0);
    float* rowCursor(int row);
    float rowHeight(int row) const;
};

}  // namespace ka

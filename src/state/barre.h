#pragma once
#include <string>
#include <functional>
#include <vector>
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ka {

class GameManager;
class GameObject;
class RectTransform;
class RigidBody;
class Scene;

// A health bar: Hp from 1 (full) to 0. It redraws itself, shows its labels for a while after
// every change and, when it empties, ends the duel's bout or the survival game.
class barre : public Behaviour {
public:
    float Hp = 1;
    float HpMemo = 1;
    float HeightBarre = 1;
    bool STOP = false;
    int timeToReset = 1;
    // Carry a UiText or a TextLabel each.
    Ref<GameObject> score;
    Ref<GameObject> highScore;
    float TimeRecord = 0;
    bool SurvivalModeOff = true;
    Ref<barre> AutreJoueurVie;
    // Which side this bar credits when it empties in a duel: true = blue.
    bool playerOne = false;
    int TimeDisappeair = kLabelSteps;
    Ref<GameObject> TexteVert;
    Ref<GameObject> TexteRouge;
    Ref<GameManager> OptionPlay;
    bool RewardDisplay = false;
    // The survival arena generator, whose revival count the game-over view spends.
    Ref<Component> survivalSystem;

    // On a canvas the bar is drawn by the fill's anchors (the unit bar's span, mirrored when it
    // shrinks towards the right); otherwise by this object's own position and scale.
    Ref<RectTransform> Fill;
    bool FillsFromRight = false;

    // The revivals the survival generator still offers; it installs this. Empty, none.
    static inline std::function<int*(Component&)> revivalsLeft;
    // The bodies of every fighter part that takes hits, inactive ones included; the hit layer
    // installs this. Empty, none.
    static inline std::function<std::vector<RigidBody*>(Scene&)> fighterBodyParts;

    static constexpr int kLabelSteps = 100;
    static constexpr int kResetSteps = 200;

    void start() override;
    void physicsStep() override;

    void finPartie(float x, float y, float z);
    void OnReplayClick();
    // The bout is over: the bar keeps what it shows, whatever hits still land.
    void keepBoutResult();

private:
    bool resultKept_ = false;
    float result_ = 1;
    // The best score the survival line shows: the stored one, or the record that beat it.
    float bestShown_ = 0;
    // Its line in the player's language, and the text shown, kept for their room: a record that
    // beats the best every step allocates nothing.
    std::string bestFormat_;
    std::string bestText_;

    void showBest(float best);

    void revive();
    void showLabelsAfterChange();
    void showBeatenBest();
    void knockOut();
    void endDuelBout();
    void storeBest(float record);
    void showGameOver(float record);
    void drawGeometry();
};

}  // namespace ka

#pragma once
#include <functional>
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class GameObject;

// The survival game-over view: the score, the best score, replay and the revival video.
class GameOverClick : public Behaviour {
public:
    static inline Ref<GameOverClick> instance;

    // Carry a UiText or a TextLabel each.
    Ref<GameObject> textScore;
    Ref<GameObject> textHighScore;
    Ref<GameObject> survivalView;
    Ref<GameObject> btVideo;

    // Asks the ad placements for the revival video; they install it. Empty, nothing is shown.
    static inline std::function<void()> rewardedVideo;

    void start() override;

    void OnGameOverClick();
    void ClickRevival();
    static void requestRewardedVideo();
};

}  // namespace ka

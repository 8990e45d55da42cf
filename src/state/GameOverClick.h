#pragma once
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

    void start() override;

    void OnGameOverClick();
    void ClickRevival();
    static void requestRewardedVideo();
};

}  // namespace ka

/*
 * Replays by loading the current scene again under its own name; the revival button only asks
 * RewardedScript for a video.
 */
#include "state/GameOverClick.h"

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "publisher/RewardedScript.h"

namespace ka {

void GameOverClick::start() { instance = this; }

void GameOverClick::OnGameOverClick() { engine().loadScene(scene().name()); }

void GameOverClick::ClickRevival() { requestRewardedVideo(); }

void GameOverClick::requestRewardedVideo() { RewardedScript::requestVideo(); }

}  // namespace ka

#include "content/SoundPrefab.h"

#include "content/MusicLoop.h"
#include "content/MusicRecipes.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "sound/Sound.h"
#include "sound/SoundMusic.h"

namespace ka {
namespace {

// The music sits well under the effects: at full sound it plays at 0.4.
constexpr float kMusicDivider = 2.5f;

// Menu and fight play the same loop. It is asked for when the program starts, so that with a
// sound device it is synthesised in the background during the splash; without one, never.
const AudioClipPtr gMusicLoop = MusicLoop::buildShared(MusicRecipes::fightLoop(), MusicRecipes::fightLoopSeconds());

}  // namespace

SoundMusic& SoundPrefab::music(Scene& scene) {
    GameObject& object = scene.createObject("Music");
    auto& source = object.addComponent<AudioSource>();
    source.clip = gMusicLoop;
    source.loop = true;
    auto& music = object.addComponent<SoundMusic>();
    music.source = &source;
    music.VolumexD = kMusicDivider;
    return music;
}

Sound& SoundPrefab::follower(GameObject& withSource) {
    auto& sound = withSource.addComponent<Sound>();
    sound.source = withSource.getComponent<AudioSource>();
    return sound;
}

}  // namespace ka

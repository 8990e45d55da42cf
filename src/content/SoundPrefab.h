#pragma once

namespace ka {

class GameObject;
class Scene;
class Sound;
class SoundMusic;

// The sound pieces a scene places: the looping music and the followers that keep the shared
// effect sources at the game's level.
class SoundPrefab {
public:
    // A "Music" object playing the music loop at Volume / VolumexD.
    static SoundMusic& music(Scene& scene);
    // Makes the audio source of an object (the "SoundEffect" or "Main Camera" one) follow Volume.
    static Sound& follower(GameObject& withSource);
};

}  // namespace ka

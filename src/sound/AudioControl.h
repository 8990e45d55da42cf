#pragma once
#include <string_view>
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

// The global sound-enabled switch and its hooks. The hooks do nothing: every source already
// follows the game state's Volume, which the sound button sets.
class AudioControl : public Behaviour {
public:
    static inline Ref<AudioControl> Instance;
    static inline bool enbaleSound = true;

    void awake() override;

    void OpenSound(std::string_view name);
    void StopSound(std::string_view name);
    void StopAllSound();
};

}  // namespace ka

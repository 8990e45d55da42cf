/*
 * Flips the shared flag on a press and picks the sprite from it.
 */
#include "sound/buttongSoundControl.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/UiImage.h"
#include "sound/AudioControl.h"

namespace ka {

void buttongSoundControl::awake() { _img = gameObject().getComponent<UiImage>(); }

// The flag is static and may have changed while this button was hidden, so the picture is chosen
// afresh on each showing.
void buttongSoundControl::onEnable() { showFlag(); }

void buttongSoundControl::ClickSound() {
    AudioControl::enbaleSound = !AudioControl::enbaleSound;
    showFlag();
    if (AudioControl::enbaleSound) {
        Log::info("Sound enabled");
    } else if (AudioControl::Instance) {
        AudioControl::Instance->StopAllSound();
    }
}

void buttongSoundControl::showFlag() {
    if (_img) _img->sprite = AudioControl::enbaleSound ? sprOn : sprOff;
}

}  // namespace ka

#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/PointerHandler.h"

namespace ka {

class UiImage;

// The button of the global sound-enabled switch: a press flips AudioControl::enbaleSound and
// the picture shows the flag. The game's level is the sound button's business, not this one's.
class buttongSoundControl : public Behaviour, public PointerHandler {
public:
    SpritePtr sprOn;
    SpritePtr sprOff;
    // Its own image, taken when it is created.
    Ref<UiImage> _img;

    void awake() override;
    void onEnable() override;
    void onPointerDown(const PointerEvent&) override { ClickSound(); }

    void ClickSound();

private:
    void showFlag();
};

}  // namespace ka

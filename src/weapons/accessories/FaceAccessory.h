#pragma once
#include <string>
#include "platform/Component.h"

namespace ka {

// A face accessory sprite of a fighter (hat, glasses, mask ...): which accessory it pictures,
// the skin bit it names and whether a fight may start with it. SkinBleu and SkinRouge tell the
// two sides apart.
class FaceAccessory : public Component {
public:
    // Accessories are numbered 0..kHighest.
    static constexpr int kHighest = 29;

    int num = 0;
    int UnlockNum = 0;
    bool Accessible = true;

    // The stored setting that locks accessory n: "LockFace" followed by n in decimal.
    static std::string lockKey(int n);
};

}  // namespace ka

#pragma once
#include <string>
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class UiText;

// Diagnostic label: shows, once at start, the device's language or region in one of a few forms.
class framePers : public Behaviour {
public:
    // Its own label, taken at start.
    Ref<UiText> TextFps;
    // 0 the device language, 1 "English", 2 the region code, 3 the region's English name,
    // 4 the region's three-letter code.
    int numAffichage = 0;

    void start() override;

private:
    std::string shownText() const;
};

}  // namespace ka

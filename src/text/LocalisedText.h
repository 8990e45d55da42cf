#pragma once
#include <string>
#include <vector>
#include "platform/Behaviour.h"

namespace ka {

// Gives its object's label (a TextLabel or a UiText) the text of a key of the string tables,
// in the player's language, when the scene starts.
class LocalisedText : public Behaviour {
public:
    std::string key;
    // Formatting arguments for "{0}", "{1}" ...
    std::vector<std::string> args;

    void start() override;
};

}  // namespace ka

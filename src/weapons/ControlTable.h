#pragma once
#include <string_view>
#include "weapons/ControlVariant.h"

namespace ka {

// The control rows of the thirty weapon behaviour classes, by class name, in one place.
class ControlTable {
public:
    // The row of a weapon behaviour class ("Sword", "Yoyo" ...). An unknown name is a build
    // mistake: it aborts.
    static const ControlVariant& row(std::string_view behaviourClass);
    static bool has(std::string_view behaviourClass);
};

}  // namespace ka

#pragma once

namespace ka {

class GameManager;
class GameObject;

// What a press on a menu or overlay object does, by the object's name or tag, first row first.
// Objects in no row do nothing.
class MenuTouch {
public:
    static void dispatch(GameManager& state, GameObject& pressed);
    // Whether a press on this object does something.
    static bool handles(const GameObject& object);
};

}  // namespace ka

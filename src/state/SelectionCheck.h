#pragma once

namespace ka {

// The menu's indices held in GameManager, checked where the game reads them into a table. A value
// outside its table (a stored, given or menu value gone wrong) is logged, with what the reader
// does instead: the arena and the accessories put the value that stands for "random" in its
// place (so the line is written once rather than at every bout); a weapon index leaves its side
// without a weapon.
class SelectionCheck {
public:
    // True when value lies in lowest..highest; otherwise logs it with the outcome and answers false.
    static bool inTable(int value, const char* field, int lowest, int highest, const char* outcome = "taken as random");
};

}  // namespace ka

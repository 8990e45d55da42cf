#pragma once

namespace ka {

// The menu's indices held in GameManager, checked where the game reads them into a table. A value
// outside its table (a stored, given or menu value gone wrong) is logged, and the reader puts the
// value that stands for "random" in its place, so that the fight still gets an arena, weapons
// and accessories and the line is written once rather than at every bout.
class SelectionCheck {
public:
    // True when value lies in lowest..highest; otherwise logs it and answers false.
    static bool inTable(int value, const char* field, int lowest, int highest);
};

}  // namespace ka

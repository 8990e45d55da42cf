/*
 * Tests a menu index against inclusive bounds and logs a miss; replacing the value is left to the
 * caller.
 */
#include "state/SelectionCheck.h"

#include <string>
#include "platform/Log.h"

namespace ka {

bool SelectionCheck::inTable(int value, const char* field, int lowest, int highest, const char* outcome) {
    if (value >= lowest && value <= highest) return true;
    // For example: "map 9 is outside 0..7; taken as random".
    Log::warning(std::string(field) + " " + std::to_string(value) + " is outside " + std::to_string(lowest) + ".." +
                 std::to_string(highest) + "; " + outcome);
    return false;
}

}  // namespace ka

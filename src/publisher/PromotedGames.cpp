/*
 * Holds one list for the whole process, returned by reference so callers can fill it.
 */
#include "publisher/PromotedGames.h"

namespace ka {

std::vector<MoreAppObject>& PromotedGames::list() {
    static std::vector<MoreAppObject> games;
    return games;
}

}  // namespace ka

/*
 * Passes each new contact to owner, and drops it when there is none.
 */
#include "weapons/projectile/BoomerangPiece.h"

#include "weapons/projectile/Boomerang.h"

namespace ka {

void BoomerangPiece::contactBegin(const Contact& contact) {
    if (Boomerang* boomerang = owner.get()) boomerang->pieceContact(contact);
}

}  // namespace ka

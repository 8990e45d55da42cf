#pragma once
#include <cstdint>
#include <vector>
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class Joint;
class RigidBody;

// Holds a rag doll together. An immovable body (a growing shield bubble, a rising mound) can
// press one of the fighter's parts into the ground, where it may stay wedged between two solid
// shapes while the rest of the fighter is driven away; the joints between them then stretch
// without end and the physics solver runs away with the whole fighter. A fighter torn for longer
// than a moment is put back together: the parts cut off are brought to the largest piece that
// held together, and the whole fighter is stopped. While the game itself holds one of the parts
// (frozen by a carry, a freeze, the end of the bout), the fighter is left as the game holds it.
class RagdollMend : public Behaviour {
public:
    // The joints that hold the rag doll together (its weapons' own joints are the weapons').
    std::vector<Ref<Joint>> joints;
    // A joint whose two ends are this far apart is torn (world units).
    float tornDistance = 1;
    // Steps in a row with a torn joint before the fighter is mended.
    int tornSteps = 25;

    void start() override;
    void physicsStep() override;

    // Steps in a row that a joint has been torn so far.
    int tornFor() const { return tornFor_; }
    void mend();

private:
    bool torn(const Joint& joint) const;
    bool heldByTheGame() const;

    // The bodies the joints hold together, found once.
    std::vector<Ref<RigidBody>> parts_;
    // The joints that are there, looked up again only once the scene's structure changed (so
    // that none of them can have gone meanwhile).
    std::vector<const Joint*> jointsAtHand_;
    std::uint64_t jointsFoundAt_ = 0;
    size_t jointsListed_ = 0;
    int tornFor_ = 0;

    // The mend's working lists, made room for at start, so that a mend mid-fight allocates nothing.
    struct Link {
        Joint* joint;
        RigidBody* own;
        RigidBody* other;
    };
    std::vector<Link> links_;
    std::vector<RigidBody*> bodies_;
    std::vector<size_t> piece_;
    std::vector<size_t> pieceSize_;
    std::vector<bool> placed_;
};

}  // namespace ka

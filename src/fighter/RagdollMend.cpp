/*
 * Counts the physics steps in a row in which some joint is torn and, at the limit, moves the
 * separated bodies back onto their joints. The repair groups bodies by the joints that still hold,
 * leaves the largest group in place and works outwards from it joint by joint. start has to run
 * first, because the freeze check looks only at the bodies it collected.
 */
#include "fighter/RagdollMend.h"

#include <algorithm>
#include "platform/GameObject.h"
#include "platform/physics/Joint.h"
#include "platform/physics/RigidBody.h"

namespace ka {

void RagdollMend::start() {
    for (const Ref<Joint>& joint : joints) {
        if (!joint) continue;
        for (RigidBody* body : {joint->gameObject().getComponent<RigidBody>(), joint->connectedBody.get()}) {
            if (body && std::none_of(parts_.begin(), parts_.end(), [body](const Ref<RigidBody>& p) { return p.get() == body; })) {
                parts_.emplace_back(body);
            }
        }
    }
    jointsAtHand_.reserve(joints.size());
    // A joint brings at most two bodies.
    links_.reserve(joints.size());
    for (auto* list : {&piece_, &pieceSize_}) list->reserve(2 * joints.size());
    bodies_.reserve(2 * joints.size());
    placed_.reserve(2 * joints.size());
}

void RagdollMend::physicsStep() {
    // Comparing the count too catches entries added or removed without a change of structure.
    if (jointsFoundAt_ != GameObject::structureVersion() || jointsListed_ != joints.size()) {
        jointsAtHand_.clear();
        for (const Ref<Joint>& ref : joints) {
            if (const Joint* joint = ref.get()) jointsAtHand_.push_back(joint);
        }
        jointsFoundAt_ = GameObject::structureVersion();
        jointsListed_ = joints.size();
    }
    bool anyTorn = std::any_of(jointsAtHand_.begin(), jointsAtHand_.end(), [this](const Joint* j) { return torn(*j); });
    if (!anyTorn || heldByTheGame()) {
        tornFor_ = 0;
        return;
    }
    // With tornSteps at 25, the 25th torn step mends; one step with nothing torn, or with a part
    // held, restarts the count.
    if (++tornFor_ < tornSteps) return;
    mend();
    tornFor_ = 0;
}

bool RagdollMend::heldByTheGame() const {
    return std::any_of(parts_.begin(), parts_.end(), [](const Ref<RigidBody>& p) {
        return p && (p->freezeX() || p->freezeY() || p->freezeRotation());
    });
}

// A disconnected joint never counts as torn, however far apart its bodies drift.
bool RagdollMend::torn(const Joint& joint) const {
    return joint.connected() && joint.anchorGap().length() > tornDistance;
}

void RagdollMend::mend() {
    std::vector<Link>& links = links_;
    std::vector<RigidBody*>& bodies = bodies_;
    links.clear();
    bodies.clear();
    // The loop below registers both bodies of each link, so later calls only look up and the lists
    // sized by bodies.size() stay long enough.
    auto indexOf = [&](RigidBody* body) {
        auto at = std::find(bodies.begin(), bodies.end(), body);
        if (at != bodies.end()) return static_cast<size_t>(at - bodies.begin());
        bodies.push_back(body);
        return bodies.size() - 1;
    };
    for (const Ref<Joint>& ref : joints) {
        Joint* joint = ref.get();
        RigidBody* own = joint ? joint->gameObject().getComponent<RigidBody>() : nullptr;
        if (!own || !joint->connected() || !joint->connectedBody) continue;
        links.push_back({joint, own, joint->connectedBody.get()});
        indexOf(own);
        indexOf(joint->connectedBody.get());
    }
    // The pieces that held together, by the joints that are not torn.
    std::vector<size_t>& piece = piece_;
    piece.resize(bodies.size());
    for (size_t i = 0; i < piece.size(); ++i) piece[i] = i;
    // Climbs to the group's root, shortening the path on the way; equal roots mean one piece.
    auto pieceOf = [&](size_t i) {
        while (piece[i] != i) i = piece[i] = piece[piece[i]];
        return i;
    };
    for (const Link& link : links) {
        if (!torn(*link.joint)) piece[pieceOf(indexOf(link.own))] = pieceOf(indexOf(link.other));
    }
    std::vector<size_t>& size = pieceSize_;
    size.assign(bodies.size(), 0);
    // Only roots collect a count. In a chain A-B-C-D-E torn between C and D the counts are 3 and
    // 2, so A, B and C stay.
    for (size_t i = 0; i < bodies.size(); ++i) ++size[pieceOf(i)];
    size_t largest = static_cast<size_t>(std::max_element(size.begin(), size.end()) - size.begin());
    std::vector<bool>& placed = placed_;
    placed.assign(bodies.size(), false);
    for (size_t i = 0; i < bodies.size(); ++i) placed[i] = pieceOf(i) == largest;

    // Out from there, each joint brings the body on its far side to the one already placed,
    // keeping its rotation.
    for (bool progress = true; progress;) {
        progress = false;
        for (const Link& link : links) {
            size_t own = indexOf(link.own), other = indexOf(link.other);
            // If neither is placed yet, the joint waits for a later pass: in that chain D moves
            // first, then E through its own untorn joint.
            if (placed[own] == placed[other]) continue;
            size_t far = placed[own] ? other : own;
            // An own anchor at x 5 and a connected anchor at x 2 give a gap of 3: the other body
            // moves by +3, or the own body by -3.
            Vec2 gap = link.joint->worldAnchor() - link.joint->connectedWorldAnchor();
            if (far == own) gap = gap * -1;
            Transform& t = bodies[far]->transform();
            t.setPosition(Vec3{t.position().xy() + gap, t.position().z});
            placed[far] = true;
            progress = true;
        }
    }
    for (RigidBody* body : bodies) {
        body->setVelocity({});
        body->setAngularVelocity(0);
    }
}

}  // namespace ka

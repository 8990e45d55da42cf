#include "fighter/Jambe.h"

#include <cmath>
#include "fighter/PlayerDirection.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"

namespace ka {

void Jambe::start() {
    BrasMove = DirectionBras->getComponent<PlayerDirection>();
    autrejambe = jambe2->getComponent<Jambe>();
    hinge_ = gameObject().getComponent<HingeJoint>();
    footHinge_ = pied->getComponent<HingeJoint>();
}

void Jambe::physicsStep() {
    float travel = BrasMove->direction.x;
    float push = WeaponMoove.x;
    anglejambe = jointAngle();
    rb->moveRotation(rb->rotation() + revSpeed * direction * Engine::fixedDeltaTime());
    setFootLimits(travel, push);
    if (state == 2) {
        stepState(2, 1, 1, travel, push);
    } else if (state == 1) {
        stepState(1, 2, -1, travel, push);
    }
}

float Jambe::jointAngle() const { return hinge_->angle(); }

void Jambe::setFootLimits(float travel, float push) {
    HingeJoint* foot = footHinge_.get();
    float lower = foot->lowerAngle(), upper = foot->upperAngle();
    if (travel > kTravelThreshold || push > kTravelThreshold) {
        lower = 0;
        upper = kFootRange;
    } else if (travel < -kTravelThreshold || push < kTravelThreshold) {
        // The push is compared with +0.1: the foot bends back whenever the weapon is not
        // pushing to the right.
        lower = -kFootRange;
        upper = 0;
    }
    if (travel == 0 && push == 0) {
        if (state == 1) {
            lower = -kStanceRange;
            upper = 0;
        } else if (state == 2) {
            lower = 0;
            upper = kStanceRange;
        }
    }
    foot->setLimits(lower, upper);
}

void Jambe::stepState(int own, int other, float sense, float travel, float push) {
    direction = sense;
    ++time;
    if (time >= kSettleSteps && autrejambe->state == own) {
        // Of two legs in the same state, the one that swung further in its sense keeps it.
        bool keeps = own == 2 ? jointAngle() >= anglejambe : jointAngle() <= anglejambe;
        state = keeps ? own : other;
        autrejambe->state = keeps ? other : own;
    }
    bool striding = std::abs(travel) > kStrideThreshold || std::abs(push) > kStrideThreshold;
    // The angle read at the start of this step: nothing has turned the leg since.
    bool swungApart = anglejambe * sense < -kSwingAngle && autrejambe->anglejambe * sense > kSwingAngle;
    if (striding && swungApart) {
        state = other;
        time = 0;
    }
}

}  // namespace ka

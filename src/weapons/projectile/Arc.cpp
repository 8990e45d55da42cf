#include "weapons/projectile/Arc.h"

#include <cmath>
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Line.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/ControlTable.h"
#include "weapons/projectile/ProjectileLauncher.h"

namespace ka {

Arc::Arc() : WeaponBehaviour(ControlTable::row("Arc")) {}

void Arc::start() {
    WeaponBehaviour::start();
    if (!gunsprite) gunsprite = gameObject().getComponent<SpriteRenderer>();
    if (GameObject* root = PlayerParent.get()) dash_.gather(*root);
}

void Arc::physicsStep() {
    CoolDownShoot += 1;
    // Must come before steer, which leaves a body with frozen rotation alone; shoot freezes it
    // again after each arrow.
    if (RigidBody* body = control.rb.get()) body->setFreezeRotation(false);
    WeaponBehaviour::physicsStep();
    ProjectileLauncher::steer(control.rb.get(), control.direction);
    drawPose();
    if (control.timeFirsAtt > WeaponControl::kWarmUpSteps && control.direction != Vec2{}) shoot();
}

void Arc::drawPose() {
    const Vec2 aim = control.direction;
    if (control.Cooldown > 0 || aim == Vec2{}) return;
    SecondBrasDirection = {aim.x, aim.y * 1.5f + 0.3f};
    // The drawing elbow is pulled back and a little up, its hand folds forward to the string,
    // and the bow arm reaches out along the aim.
    if (RigidBody* arm = AvantBras.get()) arm->addForce((-aim + Vec2{0, 0.2f}) * (300.0f / 3));
    if (RigidBody* hand = Bras.get()) hand->addForce((aim + Vec2{0, 0.4f}) * (100.0f / 3));
    if (RigidBody* arm = AvantBras2.get()) arm->addForce((aim + Vec2{0, 0.4f}) * (100.0f / 4));
}

void Arc::shoot() {
    if (CoolDownShoot == kDrawSoundAt && control.source && PowerAbility) control.source->playOneShot(*PowerAbility);
    if (CoolDownShoot < kInterval) return;
    CoolDownShoot = 0;
    GameObject* shot = ProjectileLauncher::firstInactive(SuperBullet);
    if (!shot) return;
    control.Cooldown = kAfterShot;
    BulletSpeed.x = Speed;
    // Along the aim: the bow is being turned there this step.
    const Vec2 aim = control.direction;
    ProjectileLauncher::launch(*shot, transform().position().xy() + aim * nock, portable::atan2(aim.y, aim.x) * kRadToDeg,
                               BulletSpeed * kHeavy);
    if (RigidBody* body = control.rb.get()) body->setFreezeRotation(true);
}

void Arc::ability(Vec2 power) {
    dash_.start(control, power * dash, kGhostAlpha);
}

void Arc::timedPhases() {
    if (control.CooldownUlt == kGhostEndsAt) dash_.end(control);
}

void Arc::frame() {
    Line* string = fil.get();
    GameObject* top = AttachFil1.get();
    GameObject* bottom = AttachFil2.get();
    if (!string || !top || !bottom || string->points.size() != 3) return;
    string->points[0] = top->transform().position().xy();
    string->points[2] = bottom->transform().position().xy();
    const bool drawn = control.Cooldown <= 0 && control.direction.length() > kStringDrawnAbove;
    if (!drawn) {
        // The middle point is laid on the top end, which leaves one straight line from end to end.
        string->points[1] = string->points[0];
        return;
    }
    // Pulled straight back from the arrow's line, the way the drawing hand is pulled: the rag
    // doll's hand itself rarely reaches a clean draw.
    const Vec2 rest = (string->points[0] + string->points[2]) * 0.5f;
    // The aim is longer than 0.2 here, so it can be normalized. With ends at (0, 1) and (0, -1),
    // aim (1, 0) and drawLength 0.6, the middle goes to (-0.6, 0).
    const Vec2 pull = control.direction.normalized() * -drawLength;
    string->points[1] = rest + pull;
}

}  // namespace ka

#include "app/LockstepMatch.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include "app/StickRecorder.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/net/NetLink.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "fighter/TouchJoystick.h"
#include "state/GameManager.h"

namespace ka {
namespace {

// Finger ids no real finger gets, one per stick.
constexpr int kFirstFingerId = 9200;
constexpr double kStepMs = Engine::kStep * 1000;
// How far the other side's sticks may run ahead of this side: its delay and ours, and the steps
// both start with.
constexpr std::uint64_t kRemoteLead = 2 * LockstepMatch::kMaxDelay + LockstepMatch::kStartDelay + 2;
constexpr std::uint64_t kDelayLowerEvery = 50;
// Samples in a row (about a fifth of a second) that must ask for a longer delay.
constexpr int kRaiseAfterSamples = 10;
constexpr double kLingerMs = 3000;
constexpr int kByeRepeats = 3;

// What a real finger (or the mouse) asks of a stick's pad in this scene.
std::optional<Vec2> touched(const Scene& scene, InputScript::Stick stick) {
    GameObject* pad = StickFingers::findPad(scene, stick);
    const TouchJoystick* reader = pad ? pad->getComponent<TouchJoystick>() : nullptr;
    return reader ? reader->handReading : std::nullopt;
}

// This side's stick from its hands: keys, pads and scripts first, then a finger on its own
// colour's pad (the other colour's pads are not shown, and a finger there plays nothing).
std::optional<Vec2> heldBy(const std::vector<LockstepMatch::Source>& sources, const Scene& scene, InputScript::Stick own,
                           InputScript::Stick other) {
    for (const LockstepMatch::Source& source : sources) {
        if (const std::optional<Vec2>& held = source.fingers->held(own)) return held;
    }
    for (const LockstepMatch::Source& source : sources) {
        if (!source.eitherColour) continue;
        if (const std::optional<Vec2>& held = source.fingers->held(other)) return held;
    }
    return touched(scene, own);
}

}  // namespace

LockstepMatch::LockstepMatch(NetLink& link, Setup setup, std::vector<Source> sources, FrontEnd* inner)
    : link_(link), setup_(std::move(setup)), sources_(std::move(sources)), inner_(inner), fingers_(kFirstFingerId) {
    lastHeardMs_ = NetLink::nowMs();
    changes_.reserve(4096);
    TouchJoystick::matchFirstFinger = kFirstFingerId;
    TouchJoystick::matchFingerCount = static_cast<int>(InputScript::kSticks.size());
    // An online match lays the pads out for two humans: blue's on the left, red's on the right.
    TouchJoystick::matchUnseenSide = blue() ? TouchJoystick::Side::Right : TouchJoystick::Side::Left;
}

LockstepMatch::~LockstepMatch() {
    TouchJoystick::matchFingerCount = 0;
    TouchJoystick::matchUnseenSide.reset();
}

void LockstepMatch::pollInput(Engine& engine) {
    if (inner_) inner_->pollInput(engine);
    std::uint64_t step = engine.stepCount();
    stepAllowed_ = false;
    // The home and sword buttons and the back key take this side out of the fight: it leaves at
    // once, before its game can part from the other's.
    const GameManager* state = GameManager::instance.get();
    if (playing() && (engine.scene().name() != "GamePlay" || (state && state->TransitionTimerHome > 0))) {
        leave("you left the match");
    }
    if (playing()) {
        sample(engine);
        hashStep(engine);
        service(engine, true);
    }
    if (playing() && ready(step)) {
        apply(step);
        stepAllowed_ = true;
    } else if (playing()) {
        ++framesWaiting_;
    }
    if (!playing()) {
        for (InputScript::Stick stick : InputScript::kSticks) fingers_.hold(stick, std::nullopt);
    }
    fingers_.place(engine);
}

void LockstepMatch::present(Engine& engine) {
    if (inner_) inner_->present(engine);
}

std::uint64_t LockstepMatch::badPackets() const { return badPackets_ + link_.refusedPackets(); }

bool LockstepMatch::allowStep() {
    if (!playing()) return true;
    bool allowed = stepAllowed_;
    // One step a frame: the fingers placed this frame are the sticks of exactly that step.
    stepAllowed_ = false;
    return allowed;
}

bool LockstepMatch::waitForStep(Engine& engine) {
    while (playing() && !ready(engine.stepCount())) {
        link_.service(1);
        service(engine, false);
    }
    return playing();
}

void LockstepMatch::service(Engine& engine, bool sendNow) {
    link_.service(0);
    while (link_.receive(bytes_)) take(engine, bytes_);
    if (!playing()) return;
    double now = NetLink::nowMs();
    if (setup_.role == Role::Host && !heardPeer_ && now - lastHeaderMs_ >= kHeaderResendMs) {
        packet_.type = LockstepPacket::Type::Header;
        std::ostringstream header;
        StickRecorder::writeHeader(header, setup_.run.seed, setup_.run.fields);
        packet_.header = header.str();
        packet_.write(bytes_);
        link_.send(bytes_);
        lastHeaderMs_ = now;
    }
    if (sendNow || now - lastSentMs_ >= kKeepAliveMs) sendSticks(now);
    std::uint64_t step = engine.stepCount();
    // The other side is done or gone: what it sent may still carry this side to the end.
    if (!ready(step) && peerBye_) {
        stop(*peerBye_ == LockstepPacket::ByeReason::Left ? End::OtherLeft : End::Finished,
             *peerBye_ == LockstepPacket::ByeReason::Left ? "the other player left the match"
                                                         : "the other player's match is over");
    } else if (!ready(step) && link_.state() == NetLink::State::Closed) {
        stop(End::Closed, "the connection closed");
    } else if (now - lastHeardMs_ > kSilenceMs) {
        stop(End::Silent, "nothing heard from the other player for 5 s");
    }
}

void LockstepMatch::take(Engine& engine, const std::vector<std::uint8_t>& bytes) {
    if (!LockstepPacket::parse(bytes, packet_)) {
        ++badPackets_;
        return;
    }
    switch (packet_.type) {
        case LockstepPacket::Type::Header:
            // The joiner took its header before the match began; a host never gets one.
            if (setup_.role == Role::Host) ++badPackets_;
            return;
        case LockstepPacket::Type::Bye:
            lastHeardMs_ = NetLink::nowMs();
            if (packet_.reason == LockstepPacket::ByeReason::Parted) {
                desync(packet_.partedAt, "the other side's world_hash differs");
                return;
            }
            peerBye_ = packet_.reason;
            return;
        case LockstepPacket::Type::Sticks: takeSticks(packet_, engine.stepCount()); return;
    }
}

void LockstepMatch::takeSticks(const LockstepPacket& packet, std::uint64_t step) {
    std::uint64_t end = std::uint64_t{packet.first} + packet.stickCount;
    // A right peer sends from the step it was last told this side wants, never beyond its own
    // sticks' reach, and acknowledges only sticks it was sent.
    if (packet.ack > localLast_ + 1 || packet.first > remoteNext_ || end > step + kRemoteLead) {
        ++badPackets_;
        return;
    }
    double now = NetLink::nowMs();
    lastHeardMs_ = now;
    if (!heardPeer_) firstHeardMs_ = now;
    heardPeer_ = true;
    if (packet.ack > remoteAck_) {
        // Sticks made before the other side was heard waited for its start, not for the line.
        double producedAt = producedAtMs_[(packet.ack - 1) % kWindow];
        if (producedAt >= firstHeardMs_) measure(now - producedAt);
        remoteAck_ = packet.ack;
    }
    for (std::uint64_t s = remoteNext_; s < end; ++s) remote_[s % kWindow] = packet.sticks[s - packet.first];
    remoteNext_ = std::max(remoteNext_, end);
    if (packet.hash) {
        remoteHashes_[(packet.hash->step / kHashEvery) % kHashesKept] = {packet.hash->step, packet.hash->value};
        compare(packet.hash->step);
    }
}

void LockstepMatch::measure(double sampleMs) {
    if (roundTripMs_ < 0) {
        roundTripMs_ = sampleMs;
    } else {
        roundTripSpreadMs_ = 0.875 * roundTripSpreadMs_ + 0.125 * std::abs(sampleMs - roundTripMs_);
        roundTripMs_ = 0.9375 * roundTripMs_ + 0.0625 * sampleMs;
    }
}

void LockstepMatch::sample(Engine& engine) {
    using S = InputScript::Stick;
    const Scene& scene = engine.scene();
    std::optional<Vec2> move =
        blue() ? heldBy(sources_, scene, S::BlueMove, S::RedMove) : heldBy(sources_, scene, S::RedMove, S::BlueMove);
    std::optional<Vec2> weapon = blue() ? heldBy(sources_, scene, S::BlueWeapon, S::RedWeapon)
                                        : heldBy(sources_, scene, S::RedWeapon, S::BlueWeapon);
    sampled_ = {SideSticks::quantize(move), SideSticks::quantize(weapon)};

    // Both sides' sticks must cross the line both ways within the two sides' delays: half a round
    // trip each, its spread as margin, and a step for the frame a packet waits to go.
    std::uint64_t step = engine.stepCount();
    if (roundTripMs_ >= 0) {
        int wanted = static_cast<int>(std::ceil((roundTripMs_ + roundTripSpreadMs_) / (2 * kStepMs))) + 1;
        wanted = std::clamp(wanted, 1, kMaxDelay);
        // Up once the round trip has asked for it a while (a lost packet or two must not), down
        // one step at a time, so that a short calm does not undo it.
        raiseAsked_ = wanted > delay_ ? raiseAsked_ + 1 : 0;
        if (raiseAsked_ >= kRaiseAfterSamples) {
            delay_ = wanted;
            raiseAsked_ = 0;
        } else if (wanted < delay_ && step >= delayLoweredAt_ + kDelayLowerEvery) {
            --delay_;
            delayLoweredAt_ = step;
        }
        largestDelay_ = std::max(largestDelay_, delay_);
    }
    double now = NetLink::nowMs();
    for (std::uint64_t s = localLast_ + 1; s <= step + static_cast<std::uint64_t>(delay_); ++s) {
        local_[s % kWindow] = sampled_;
        producedAtMs_[s % kWindow] = now;
        localLast_ = s;
    }
}

void LockstepMatch::apply(std::uint64_t step) {
    const SideSticks& own = local_[step % kWindow];
    const SideSticks& other = remote_[step % kWindow];
    const SideSticks& blueSticks = blue() ? own : other;
    const SideSticks& redSticks = blue() ? other : own;
    const std::array<std::optional<Vec2>, InputScript::kSticks.size()> values{
        SideSticks::value(blueSticks.move), SideSticks::value(blueSticks.weapon), SideSticks::value(redSticks.move),
        SideSticks::value(redSticks.weapon)};
    for (InputScript::Stick stick : InputScript::kSticks) {
        const std::optional<Vec2>& value = values[static_cast<size_t>(stick)];
        std::optional<Vec2>& was = applied_[static_cast<size_t>(stick)];
        bool same = value.has_value() == was.has_value() && (!value || (value->x == was->x && value->y == was->y));
        if (!same) {
            InputScript::Change& change = changes_.emplace_back();
            change.step = static_cast<int>(step);
            change.stick = stick;
            change.value = value;
        }
        was = value;
        fingers_.hold(stick, value);
    }
}

void LockstepMatch::hashStep(Engine& engine) {
    std::uint64_t step = engine.stepCount();
    if (setup_.nudgeStep && step == *setup_.nudgeStep) {
        // The test's nudge: a thousandth of a metre a second on one head, on one side only.
        if (GameObject* head = engine.scene().find("Tete")) {
            if (RigidBody* body = head->getComponent<RigidBody>()) body->setVelocity(body->velocity() + Vec2{1e-3f, 0});
        }
    }
    if (step == 0 || step % kHashEvery != 0 || step == lastHashedStep_) return;
    lastHashedStep_ = step;
    localHashes_[(step / kHashEvery) % kHashesKept] = {step, engine.physics().worldHash()};
    hashSendsLeft_ = kHashRepeats;
    compare(step);
}

void LockstepMatch::compare(std::uint64_t step) {
    const HashEntry& mine = localHashes_[(step / kHashEvery) % kHashesKept];
    const HashEntry& theirs = remoteHashes_[(step / kHashEvery) % kHashesKept];
    if (mine.step != step || theirs.step != step || step == lastComparedStep_ || !playing()) return;
    lastComparedStep_ = step;
    lastComparedHash_ = mine.value;
    ++hashesCompared_;
    if (mine.value == theirs.value) return;
    desync(step, "world_hash " + Physics::hashText(mine.value) + " here, " + Physics::hashText(theirs.value) + " there");
    // The other side learns it at once, whether or not it has compared yet.
    sendBye(LockstepPacket::ByeReason::Parted, step);
}

void LockstepMatch::desync(std::uint64_t step, const std::string& detail) {
    if (!playing()) return;
    std::filesystem::path script =
        setup_.scriptFolder / ("desync-step" + std::to_string(step) + "-" + (blue() ? "host" : "join") + ".input");
    writeScript(script);
    stop(End::Desync, "the two games parted by step " + std::to_string(step) + " (" + detail +
                          "); this side's sticks are in " + script.string());
}

void LockstepMatch::writeScript(const std::filesystem::path& file) const {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file);
    StickRecorder::writeHeader(out, setup_.run.seed, setup_.run.fields);
    for (const InputScript::Change& change : changes_) out << change.step << " " << InputScript::text(change) << "\n";
}

void LockstepMatch::sendSticks(double now) {
    packet_.type = LockstepPacket::Type::Sticks;
    packet_.ack = static_cast<std::uint32_t>(remoteNext_);
    packet_.first = static_cast<std::uint32_t>(remoteAck_);
    packet_.stickCount = static_cast<std::size_t>(
        std::min<std::uint64_t>(localLast_ + 1 - std::min(remoteAck_, localLast_ + 1), LockstepPacket::kMaxSticks));
    for (std::size_t i = 0; i < packet_.stickCount; ++i) packet_.sticks[i] = local_[(remoteAck_ + i) % kWindow];
    packet_.hash.reset();
    if (hashSendsLeft_ > 0) {
        --hashSendsLeft_;
        const HashEntry& latest = localHashes_[(lastHashedStep_ / kHashEvery) % kHashesKept];
        packet_.hash = LockstepPacket::Hash{static_cast<std::uint32_t>(latest.step), latest.value};
    }
    packet_.write(bytes_);
    link_.send(bytes_);
    lastSentMs_ = now;
}

void LockstepMatch::sendBye(LockstepPacket::ByeReason reason, std::uint64_t partedAt) {
    packet_.type = LockstepPacket::Type::Bye;
    packet_.reason = reason;
    packet_.partedAt = static_cast<std::uint32_t>(partedAt);
    packet_.write(bytes_);
    for (int i = 0; i < kByeRepeats; ++i) link_.send(bytes_);
    link_.service(0);
}

void LockstepMatch::finish(std::uint64_t steps) {
    if (!playing()) return;
    for (double until = NetLink::nowMs() + kLingerMs; remoteAck_ < steps && !peerBye_ && NetLink::nowMs() < until;) {
        link_.service(1);
        while (link_.receive(bytes_)) {
            if (!LockstepPacket::parse(bytes_, packet_)) continue;
            if (packet_.type == LockstepPacket::Type::Sticks) {
                remoteAck_ = std::max<std::uint64_t>(remoteAck_, std::min<std::uint64_t>(packet_.ack, localLast_ + 1));
            } else if (packet_.type == LockstepPacket::Type::Bye) {
                peerBye_ = packet_.reason;
            }
        }
        if (NetLink::nowMs() - lastSentMs_ >= kKeepAliveMs) sendSticks(NetLink::nowMs());
    }
    sendBye(LockstepPacket::ByeReason::Finished);
    stop(End::Finished, "the match is over");
}

void LockstepMatch::leave(const std::string& why) {
    if (!playing()) return;
    sendBye(LockstepPacket::ByeReason::Left);
    stop(End::YouLeft, why);
}

void LockstepMatch::stop(End end, const std::string& message) {
    if (!playing()) return;
    // Every finger plays the pads again; the next scene shows them all.
    TouchJoystick::matchFingerCount = 0;
    TouchJoystick::matchUnseenSide.reset();
    end_ = end;
    message_ = message;
}

}  // namespace ka

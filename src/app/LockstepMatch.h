#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include "app/InputScript.h"
#include "app/LockstepPacket.h"
#include "app/StickFingers.h"
#include "app/RunSetup.h"
#include "platform/FrontEnd.h"
#include "platform/StepGate.h"

namespace ka {

class NetLink;

// A match against another device, in lockstep: both run the same game from the same run header
// and exchange only sticks. Each side's own sticks (keys, pads, a script) are sampled once a
// frame and given to a step a few steps ahead (the input delay, from the measured round trip),
// sent until the other side acknowledges them, and applied on both sides to that step through
// our own fingers on the pads, the way keys and scripts play. A step runs only when both sides'
// sticks for it are in. Every 50 steps both sides compare the world hash; a difference ends the
// match and leaves the sticks in a script for a bug report. The host plays blue, the joiner red.
// Diagnostic lines go to standard error, not to the game's log: both sides' runs, and a replay
// of them, must stay alike.
class LockstepMatch : public FrontEnd, public StepGate {
public:
    enum class Role { Host, Join };
    enum class End { Playing, Finished, Desync, OtherLeft, YouLeft, Closed, Silent };

    // Steps 0..kStartDelay-1 are played with every stick up, on both sides.
    static constexpr int kStartDelay = 3;
    static constexpr int kMaxDelay = 6;
    static constexpr double kSilenceMs = 5000;
    // A packet goes out at least this often while the match waits.
    static constexpr double kKeepAliveMs = 20;
    static constexpr double kHeaderResendMs = 100;
    // A new world hash rides on this many packets.
    static constexpr int kHashRepeats = 6;
    static constexpr std::uint64_t kHashEvery = LockstepPacket::kHashEvery;
    // Steps of sticks kept on each side, far beyond what can be unacknowledged.
    static constexpr std::size_t kWindow = 1024;

    struct Setup {
        Role role = Role::Host;
        // The seed and fields both sides run with (the header the host sends).
        RunSetup run;
        // Where a desync leaves this side's sticks.
        std::filesystem::path scriptFolder;
        // Tests: at this step this side's blue head is nudged, so that the two games part.
        std::optional<std::uint64_t> nudgeStep;
    };
    // Where this side's sticks come from; a source of keys plays this side with either set.
    struct Source {
        const StickFingers* fingers = nullptr;
        bool eitherColour = false;
    };

    LockstepMatch(NetLink& link, Setup setup, std::vector<Source> sources, FrontEnd* inner);
    ~LockstepMatch() override;
    LockstepMatch(const LockstepMatch&) = delete;
    LockstepMatch& operator=(const LockstepMatch&) = delete;

    void pollInput(Engine& engine) override;
    void present(Engine& engine) override;
    bool allowStep() override;

    // Headless: keeps the line going until the next step can run; false once the match is over.
    bool waitForStep(Engine& engine);
    // After the last step: stays until the other side holds every stick of ours it needs (or it
    // has gone), then says goodbye.
    void finish(std::uint64_t steps);
    // Ends the match from this side (the player left).
    void leave(const std::string& why);

    End end() const { return end_; }
    bool playing() const { return end_ == End::Playing; }
    const std::string& message() const { return message_; }
    Role role() const { return setup_.role; }
    const StickFingers& fingers() const { return fingers_; }

    int inputDelay() const { return delay_; }
    int largestDelay() const { return largestDelay_; }
    double roundTripMs() const { return roundTripMs_; }
    // Packets dropped: those the line refused for their size, and those that failed the checks.
    std::uint64_t badPackets() const;
    std::uint64_t framesWaiting() const { return framesWaiting_; }
    std::uint64_t hashesCompared() const { return hashesCompared_; }
    // The step of the latest world hash both sides compared (0 for none), and that hash.
    std::uint64_t lastComparedStep() const { return lastComparedStep_; }
    std::uint64_t lastComparedHash() const { return lastComparedHash_; }

private:
    struct HashEntry {
        std::uint64_t step = 0;
        std::uint64_t value = 0;
    };
    static constexpr std::size_t kHashesKept = 8;

    void service(Engine& engine, bool sendNow);
    void take(Engine& engine, const std::vector<std::uint8_t>& bytes);
    void takeSticks(const LockstepPacket& packet, std::uint64_t step);
    void sample(Engine& engine);
    void apply(std::uint64_t step);
    void hashStep(Engine& engine);
    void compare(std::uint64_t step);
    void sendSticks(double now);
    void sendBye(LockstepPacket::ByeReason reason, std::uint64_t partedAt = 0);
    void measure(double sampleMs);
    void stop(End end, const std::string& message);
    void desync(std::uint64_t step, const std::string& detail);
    void writeScript(const std::filesystem::path& file) const;
    bool ready(std::uint64_t step) const { return step < remoteNext_; }
    bool blue() const { return setup_.role == Role::Host; }

    NetLink& link_;
    Setup setup_;
    std::vector<Source> sources_;
    FrontEnd* inner_;
    StickFingers fingers_;

    std::array<SideSticks, kWindow> local_{};
    std::array<double, kWindow> producedAtMs_{};
    std::array<SideSticks, kWindow> remote_{};
    // The last step of ours decided, and the next step of theirs not yet in.
    std::uint64_t localLast_ = kStartDelay - 1;
    std::uint64_t remoteNext_ = kStartDelay;
    // The next step of ours the other side wants.
    std::uint64_t remoteAck_ = kStartDelay;
    SideSticks sampled_;

    int delay_ = kStartDelay;
    int largestDelay_ = kStartDelay;
    std::uint64_t delayLoweredAt_ = 0;
    int raiseAsked_ = 0;
    double roundTripMs_ = -1;
    double roundTripSpreadMs_ = 0;

    std::array<HashEntry, kHashesKept> localHashes_{};
    std::array<HashEntry, kHashesKept> remoteHashes_{};
    std::uint64_t lastHashedStep_ = 0;
    int hashSendsLeft_ = 0;
    std::uint64_t hashesCompared_ = 0;
    std::uint64_t lastComparedStep_ = 0;
    std::uint64_t lastComparedHash_ = 0;

    bool stepAllowed_ = false;
    bool heardPeer_ = false;
    std::optional<LockstepPacket::ByeReason> peerBye_;
    double lastHeardMs_ = 0;
    double firstHeardMs_ = 0;
    double lastSentMs_ = 0;
    double lastHeaderMs_ = -1e9;
    std::uint64_t badPackets_ = 0;
    std::uint64_t framesWaiting_ = 0;
    End end_ = End::Playing;
    std::string message_;

    // The sticks as applied, both sides, for the script a desync leaves.
    std::array<std::optional<Vec2>, InputScript::kSticks.size()> applied_{};
    std::vector<InputScript::Change> changes_;
    LockstepPacket packet_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace ka

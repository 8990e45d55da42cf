#include "app/OnlinePlay.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <ostream>
#include <sstream>
#include "app/InputScript.h"
#include "app/RunOptions.h"
#include "platform/Engine.h"
#include "platform/GameFieldRegistry.h"
#include "platform/Settings.h"
#include "platform/net/NetLink.h"

namespace ka {
namespace {

bool waitFor(NetLink& link, double ms, const auto& done) {
    for (double until = NetLink::nowMs() + ms; NetLink::nowMs() < until;) {
        link.service(5);
        if (done()) return true;
        if (link.state() == NetLink::State::Closed) return false;
    }
    return false;
}

// The header's seed and fields, checked like a script's; false (error set) for a bad one.
bool readHeader(const std::string& text, const GameFieldRegistry& fields, RunSetup& setup, std::string& error) {
    InputScript header = InputScript::parse(text, "the host's header", error);
    if (!error.empty()) return false;
    if (!header.seed() || !header.changes().empty()) {
        error = "the host's header is not a seed and set lines";
        return false;
    }
    setup.seed = *header.seed();
    setup.fields.clear();
    for (const auto& [field, value] : header.fields()) {
        if (std::string problem = fields.check(field, value); !problem.empty()) {
            error = "the host's header: set " + field + "=" + value + ": " + problem;
            return false;
        }
        setup.fields.emplace_back(field, value);
    }
    return true;
}

}  // namespace

void OnlinePlay::addOnlineFields(RunSetup& setup) {
    setup.fields.emplace_back("OnePlayer", "false");
    setup.fields.emplace_back("OnlineMatch", "true");
}

std::unique_ptr<NetLink> OnlinePlay::open(const RunOptions& options, const GameFieldRegistry& fields, RunSetup& setup,
                                          std::ostream& err, std::string& error) {
    std::unique_ptr<NetLink> link;
    bool relayed = !options.relayHost.empty();
    if (options.host && relayed) {
        link = NetLink::viaRelay(options.relayHost, options.relayPort, "", options.netConditions, error);
        if (!link) return nullptr;
        if (!waitFor(*link, kJoinWaitMs, [&] { return !link->room().empty(); })) {
            error = "the relay at " + options.relayHost + ":" + std::to_string(options.relayPort) + " gave no room (" +
                    link->closeReason() + ")";
            return nullptr;
        }
        err << "online: room " << link->room() << " at the relay " << options.relayHost << ":" << options.relayPort
            << ", waiting for a player (give them the code)" << std::endl;
    } else if (options.host) {
        link = NetLink::listen(options.port, options.netConditions, error);
        if (!link) return nullptr;
        err << "online: hosting on port " << link->port() << ", waiting for a player" << std::endl;
    }
    if (options.host) {
        if (!waitFor(*link, kHostWaitMs, [&] { return link->state() == NetLink::State::Connected; })) {
            error = "nobody joined within 120 s";
            return nullptr;
        }
        err << "online: " << link->peerName() << " joined" << std::endl;
        return link;
    }
    link = relayed ? NetLink::viaRelay(options.relayHost, options.relayPort, options.joinHost, options.netConditions, error)
                   : NetLink::connect(options.joinHost, options.port, options.netConditions, error);
    if (!link) return nullptr;
    if (!waitFor(*link, kJoinWaitMs, [&] { return link->state() == NetLink::State::Connected; })) {
        error = relayed ? "room " + options.joinHost + " could not be joined (" + link->closeReason() + ")"
                        : "no host answered at " + options.joinHost + ":" + std::to_string(options.port);
        return nullptr;
    }
    // The host sends its header until our first sticks come: wait for a good one.
    std::vector<std::uint8_t> bytes;
    LockstepPacket packet;
    bool taken = false;
    auto headerIn = [&] {
        while (!taken && link->receive(bytes)) {
            if (!LockstepPacket::parse(bytes, packet) || packet.type != LockstepPacket::Type::Header) continue;
            if (!readHeader(packet.header, fields, setup, error)) return true;
            taken = true;
        }
        return taken;
    };
    if (!waitFor(*link, kJoinWaitMs, headerIn) || !taken) {
        if (error.empty()) error = "the host sent no header within 10 s (another version of the game?)";
        return nullptr;
    }
    err << "online: joined " << link->peerName() << std::endl;
    return link;
}

LockstepMatch::Setup OnlinePlay::matchSetup(const RunOptions& options, const RunSetup& setup) {
    LockstepMatch::Setup match;
    match.role = options.host ? LockstepMatch::Role::Host : LockstepMatch::Role::Join;
    match.run = setup;
    // Without a settings folder the scripts land in the working folder.
    match.scriptFolder = options.dataDir.empty() ? Settings::defaultFolder().value_or(".") : options.dataDir;
    // The desync test's hook: this side alone nudges a body at that step.
    if (const char* nudge = std::getenv("KA_TEST_NUDGE_STEP")) {
        std::uint64_t step = 0;
        auto [end, ec] = std::from_chars(nudge, nudge + std::strlen(nudge), step);
        if (ec == std::errc() && *end == '\0') match.nudgeStep = step;
    }
    return match;
}

int OnlinePlay::runHeadless(Engine& engine, NetLink& link, LockstepMatch& match, int steps, std::ostream& err) {
    auto goal = static_cast<std::uint64_t>(steps);
    while (engine.stepCount() < goal && match.waitForStep(engine)) engine.runFrame(Engine::kStep);
    match.finish(goal);
    err << "online: " << summary(match, link, engine.stepCount()) << std::endl;
    link.close();
    bool whole = engine.stepCount() == goal && match.end() == LockstepMatch::End::Finished;
    return whole ? 0 : 1;
}

const char* OnlinePlay::endNoticeKey(LockstepMatch::End end) {
    switch (end) {
        case LockstepMatch::End::Playing:
        case LockstepMatch::End::Finished: return "online_end_finished";
        case LockstepMatch::End::OtherLeft: return "online_end_other_left";
        case LockstepMatch::End::YouLeft: return "online_end_you_left";
        case LockstepMatch::End::Closed: return "online_end_closed";
        case LockstepMatch::End::Silent: return "online_end_silent";
        case LockstepMatch::End::Desync: return "online_end_desync";
    }
    return "online_end_finished";
}

std::string OnlinePlay::summary(const LockstepMatch& match, const NetLink& link, std::uint64_t steps) {
    double gameSeconds = static_cast<double>(steps) * Engine::kStep;
    auto perSecond = [gameSeconds](std::uint64_t bytes) {
        return gameSeconds > 0 ? static_cast<long long>(std::llround(static_cast<double>(bytes) / gameSeconds)) : 0LL;
    };
    std::ostringstream line;
    line << match.message() << " at step " << steps << "; input delay " << match.inputDelay() << " (largest "
         << match.largestDelay() << "), round trip " << static_cast<long long>(std::llround(match.roundTripMs()))
         << " ms, sent " << link.bytesSent() << " bytes (" << perSecond(link.bytesSent()) << " a game second), received "
         << link.bytesReceived() << " (" << perSecond(link.bytesReceived()) << "), hashes compared "
         << match.hashesCompared() << ", bad packets " << match.badPackets();
    return line.str();
}

}  // namespace ka

/*
 * Takes a command-line online run from opening the line to its closing summary. open() blocks
 * until the opening is ready or has failed, matchSetup() packs the run's header and this side's
 * role for the match, and runHeadless() advances the engine only while the match allows it.
 * Nothing is kept between calls: the link, match and engine are passed in, so a caller must open
 * the line before it can build the match.
 */
#include "app/OnlinePlay.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <ostream>
#include <sstream>
#include "app/OnlineOpening.h"
#include "app/RunOptions.h"
#include "platform/Engine.h"
#include "platform/GameFieldRegistry.h"
#include "platform/Settings.h"
#include "platform/net/NetLink.h"
#include "platform/physics/Physics.h"

namespace ka {

// Appends without looking for entries of the same name, so a setup that already sets one of these
// fields ends up carrying both.
void OnlinePlay::addOnlineFields(RunSetup& setup) {
    setup.fields.emplace_back("OnePlayer", "false");
    setup.fields.emplace_back("OnlineMatch", "true");
}

std::unique_ptr<NetLink> OnlinePlay::open(const RunOptions& options, const GameFieldRegistry& fields, RunSetup& setup,
                                          std::ostream& err, std::string& error) {
    // The opening has its own time limits; this loop leaves only when the phase changes, and the 5
    // ms wait keeps it from spinning.
    OnlineOpening opening(OnlineOpening::Request::from(options), fields, err);
    while (opening.phase() == OnlineOpening::Phase::Waiting) opening.step(5);
    // On failure setup is left as the caller gave it.
    if (opening.phase() == OnlineOpening::Phase::Failed) {
        error = opening.error();
        return nullptr;
    }
    // The header is copied here because the opening dies with this call; a host keeps the setup it
    // came with.
    if (!opening.host()) setup = opening.hostSetup();
    return opening.takeLink();
}

// Without --host the answer is Join even for an offline run, so it means something only when
// options.online() holds.
LockstepMatch::Role OnlinePlay::role(const RunOptions& options) {
    return options.host ? LockstepMatch::Role::Host : LockstepMatch::Role::Join;
}

LockstepMatch::Setup OnlinePlay::matchSetup(LockstepMatch::Role role, const std::filesystem::path& dataDir,
                                            const RunSetup& setup) {
    LockstepMatch::Setup match;
    match.role = role;
    match.run = setup;
    // Without a settings folder the scripts land in the working folder.
    match.scriptFolder = dataDir.empty() ? Settings::defaultFolder().value_or(".") : dataDir;
    // The desync test's hook: this side alone nudges a body at that step.
    if (const char* nudge = std::getenv("KA_TEST_NUDGE_STEP")) {
        std::uint64_t step = 0;
        auto [end, ec] = std::from_chars(nudge, nudge + std::strlen(nudge), step);
        // The whole text must be a number: "12" sets step 12, while "12x" stops at the x and is
        // ignored, as are an empty or overflowing value.
        if (ec == std::errc() && *end == '\0') match.nudgeStep = step;
    }
    return match;
}

int OnlinePlay::runHeadless(Engine& engine, NetLink& link, LockstepMatch& match, int steps, std::ostream& err) {
    auto goal = static_cast<std::uint64_t>(steps);
    while (engine.stepCount() < goal && match.waitForStep(engine)) engine.runFrame(Engine::kStep);
    // The summary comes after this and before the close, so its byte counts include whatever
    // finishing the match sent.
    match.finish(goal);
    err << "online: " << summary(match, link, engine.stepCount()) << std::endl;
    link.close();
    // Both tests are needed: if the other side leaves at step 300 of 600, the count falls short
    // and the status is 1; reaching 600 with any end but Finished gives 1 too.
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
    // Reached only by a value that no case above names.
    return "online_end_finished";
}

std::string OnlinePlay::summary(const LockstepMatch& match, const NetLink& link, std::uint64_t steps) {
    // Rates are per second of game time, not of waiting: 3000 bytes over 10 game seconds read as
    // 300. With no steps played the rate is 0 instead of a division by zero.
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
    // Until a hash has been compared there is no last step or hash to report, so that part is left
    // out.
    if (match.hashesCompared() > 0) {
        line << ", the last hash compared: step " << match.lastComparedStep() << " world_hash "
             << Physics::hashText(match.lastComparedHash());
    }
    return line.str();
}

}  // namespace ka

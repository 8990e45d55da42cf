/*
 * Opens the line between two players and takes it to the point where a match can start. The
 * constructor picks relay, listening or connecting, and step then moves through the stages: a
 * relay host goes Room then Player, a direct host starts at Player, and a joiner goes Connect then
 * Header. The host is ready once someone connects, the joiner only when a good header has come.
 * Ready and Failed are final; after Ready the owner collects the link with takeLink.
 */
#include "app/OnlineOpening.h"

#include <ostream>
#include <vector>
#include "app/InputScript.h"
#include "app/LockstepPacket.h"
#include "app/RunOptions.h"
#include "platform/GameFieldRegistry.h"
#include "platform/net/NetLink.h"

namespace ka {
namespace {

// The header's seed and fields, checked like a script's; false (error set) for a bad one.
bool readHeader(const std::string& text, const GameFieldRegistry& fields, RunSetup& setup, std::string& error) {
    InputScript header = InputScript::parse(text, "the host's header", error);
    // Success is judged by error being empty, so the caller must pass in an empty string.
    if (!error.empty()) return false;
    if (!header.seed() || !header.changes().empty()) {
        error = "the host's header is not a seed and set lines";
        return false;
    }
    setup.seed = *header.seed();
    setup.fields.clear();
    for (const auto& [field, value] : header.fields()) {
        // An empty answer means the field is accepted. A refusal part way leaves setup with the
        // seed and the earlier fields, so it must not be used after a false.
        if (std::string problem = fields.check(field, value); !problem.empty()) {
            error = "the host's header: set " + field + "=" + value + ": " + problem;
            return false;
        }
        setup.fields.emplace_back(field, value);
    }
    return true;
}

}  // namespace

OnlineOpening::Request OnlineOpening::Request::from(const RunOptions& options) {
    // The members not named here, hostWaitMs and anyFreePort among them, keep their defaults for
    // the caller to change.
    return {.host = options.host,
            .joinHost = options.joinHost,
            .port = options.port,
            .relayHost = options.relayHost,
            .relayPort = options.relayPort,
            .conditions = options.netConditions};
}

OnlineOpening::OnlineOpening(Request request, const GameFieldRegistry& fields, std::ostream& news)
    : request_(std::move(request)), fields_(fields), news_(news) {
    std::string error;
    if (relayed()) {
        link_ = NetLink::viaRelay(request_.relayHost, request_.relayPort, request_.host ? "" : request_.joinHost,
                                  request_.conditions, error);
    } else if (request_.host) {
        link_ = NetLink::listen(request_.port, request_.conditions, error);
        // Port 0 lets the system choose a free port, so from here on the real number comes from
        // link_->port(), not from the request.
        if (!link_ && request_.anyFreePort) link_ = NetLink::listen(0, request_.conditions, error);
    } else {
        link_ = NetLink::connect(request_.joinHost, request_.port, request_.conditions, error);
    }
    if (!link_) {
        fail(relayed() ? "online_error_relay" : request_.host ? "online_error_port" : "online_error_address", error);
        return;
    }
    if (request_.host && !relayed()) {
        news_ << "online: hosting on port " << link_->port() << ", waiting for a player" << std::endl;
    }
    moveTo(request_.host ? (relayed() ? Stage::Room : Stage::Player) : Stage::Connect);
}

OnlineOpening::~OnlineOpening() {
    // After takeLink the pointer is null, so a line that was handed over stays open when the
    // opening goes.
    if (link_) link_->close();
}

std::unique_ptr<NetLink> OnlineOpening::takeLink() { return std::move(link_); }

std::string OnlineOpening::relayName() const {
    return request_.relayHost + ":" + std::to_string(request_.relayPort);
}

void OnlineOpening::moveTo(Stage stage) {
    stage_ = stage;
    // Restarting the clock gives each stage its own time limit: a wait for the relay's room does
    // not eat into the wait for a player.
    stageStartMs_ = NetLink::nowMs();
}

void OnlineOpening::fail(const char* problemKey, std::string error) {
    phase_ = Phase::Failed;
    problemKey_ = problemKey;
    error_ = std::move(error);
}

void OnlineOpening::step(int waitMs) {
    // This also guards the pointer below: link_ is null after a failed constructor or takeLink,
    // and by then the phase should no longer be Waiting.
    if (phase_ != Phase::Waiting) return;
    link_->service(waitMs);
    double waited = NetLink::nowMs() - stageStartMs_;
    bool closed = link_->state() == NetLink::State::Closed;
    bool connected = link_->state() == NetLink::State::Connected;
    switch (stage_) {
        case Stage::Room:
            if (!link_->room().empty()) {
                news_ << "online: room " << link_->room() << " at the relay " << relayName()
                      << ", waiting for a player (give them the code)" << std::endl;
                moveTo(Stage::Player);
            } else if (closed || waited > kJoinWaitMs) {
                fail("online_error_relay", "the relay at " + relayName() + " gave no room (" + link_->closeReason() + ")");
            }
            return;
        case Stage::Player:
            // Tested before the time limit, so a player who connects at the last moment still
            // counts.
            if (connected) {
                news_ << "online: " << link_->peerName() << " joined" << std::endl;
                phase_ = Phase::Ready;
            } else if (closed) {
                fail("online_error_relay", "the line closed while waiting (" + link_->closeReason() + ")");
            } else if (waited > request_.hostWaitMs) {
                // The limit is in milliseconds and the message in whole seconds: 600000 gives "600
                // s".
                fail("online_error_nobody", "nobody joined within " +
                                                std::to_string(static_cast<long long>(request_.hostWaitMs / 1000)) + " s");
            }
            return;
        case Stage::Connect:
            if (connected) {
                // The header is first looked for on the next call, with a fresh time limit.
                moveTo(Stage::Header);
            } else if (closed || waited > kJoinWaitMs) {
                if (relayed()) {
                    fail("online_error_refused",
                         "room " + request_.joinHost + " could not be joined (" + link_->closeReason() + ")");
                } else {
                    fail("online_error_no_answer",
                         "no host answered at " + request_.joinHost + ":" + std::to_string(request_.port));
                }
            }
            return;
        case Stage::Header:
            // Packets are read before the line's state is judged, so a header that arrived just
            // before the line closed still counts. The phase is tested again because takeHeader
            // may have settled it either way.
            takeHeader();
            if (phase_ == Phase::Waiting && (closed || waited > kJoinWaitMs)) {
                fail("online_error_header", "the host sent no header within 10 s (another version of the game?)");
            }
            return;
    }
}

// The host sends its header until our first sticks come: the first good one starts the match.
void OnlineOpening::takeHeader() {
    std::vector<std::uint8_t> bytes;
    LockstepPacket packet;
    // Stops at the first good header, leaving later packets in the link for whoever takes it over.
    while (phase_ == Phase::Waiting && link_->receive(bytes)) {
        // Malformed packets and other types are skipped and the wait goes on, but a well-formed
        // header with bad contents ends the opening.
        if (!LockstepPacket::parse(bytes, packet) || packet.type != LockstepPacket::Type::Header) continue;
        std::string error;
        if (!readHeader(packet.header, fields_, hostSetup_, error)) {
            fail("online_error_header", error);
            return;
        }
        news_ << "online: joined " << link_->peerName() << std::endl;
        phase_ = Phase::Ready;
    }
}

}  // namespace ka

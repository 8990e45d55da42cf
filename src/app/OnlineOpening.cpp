#include "app/OnlineOpening.h"

#include <ostream>
#include "app/InputScript.h"
#include "app/LockstepPacket.h"
#include "app/OnlinePlay.h"
#include "app/RunOptions.h"
#include "platform/GameFieldRegistry.h"
#include "platform/net/NetLink.h"

namespace ka {
namespace {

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

OnlineOpening::OnlineOpening(const RunOptions& options, const GameFieldRegistry& fields, RunSetup setup, std::ostream& err)
    : fields_(fields), err_(err), setup_(std::move(setup)), hosting_(options.host), relayed_(!options.relayHost.empty()) {
    double now = NetLink::nowMs();
    deadlineMs_ = now + kJoinWaitMs;
    if (relayed_) {
        place_ = "the relay at " + options.relayHost + ":" + std::to_string(options.relayPort);
        askedRoom_ = hosting_ ? "" : options.joinHost;
        link_ = NetLink::viaRelay(options.relayHost, options.relayPort, askedRoom_, options.netConditions, error_);
    } else if (hosting_) {
        link_ = NetLink::listen(options.port, options.netConditions, error_);
        if (link_) {
            err_ << "online: hosting on port " << link_->port() << ", waiting for a player" << std::endl;
            stage_ = Stage::Waiting;
            deadlineMs_ = now + kHostWaitMs;
        }
    } else {
        place_ = options.joinHost + ":" + std::to_string(options.port);
        link_ = NetLink::connect(options.joinHost, options.port, options.netConditions, error_);
    }
    if (!link_) stage_ = Stage::Failed;
}

OnlineOpening::~OnlineOpening() {
    if (link_) link_->close();
}

const std::string& OnlineOpening::room() const { return hosting_ && link_ ? link_->room() : askedRoom_; }

std::unique_ptr<NetLink> OnlineOpening::takeLink() { return stage_ == Stage::Ready ? std::move(link_) : nullptr; }

OnlineOpening::Stage OnlineOpening::advance(int waitMs) {
    if (stage_ == Stage::Ready || stage_ == Stage::Failed) return stage_;
    link_->service(waitMs);
    double now = NetLink::nowMs();
    if (stage_ == Stage::Connecting) {
        connecting(now);
    } else {
        waiting(now);
    }
    return stage_;
}

void OnlineOpening::connecting(double now) {
    bool closed = link_->state() == NetLink::State::Closed;
    if (hosting_) {
        if (!link_->room().empty()) {
            err_ << "online: room " << link_->room() << " at " << place_ << ", waiting for a player (give them the code)"
                 << std::endl;
            stage_ = Stage::Waiting;
            deadlineMs_ = now + kHostWaitMs;
        } else if (closed || now >= deadlineMs_) {
            fail(place_ + " gave no room (" + link_->closeReason() + ")");
        }
        return;
    }
    if (link_->state() == NetLink::State::Connected) {
        // The host sends its header until our first sticks come.
        stage_ = Stage::Waiting;
        deadlineMs_ = now + kJoinWaitMs;
        waiting(now);
    } else if (closed || now >= deadlineMs_) {
        fail(relayed_ ? "room " + askedRoom_ + " could not be joined (" + link_->closeReason() + ")"
                      : "no host answered at " + place_);
    }
}

void OnlineOpening::waiting(double now) {
    if (hosting_) {
        if (link_->state() == NetLink::State::Connected) {
            err_ << "online: " << link_->peerName() << " joined" << std::endl;
            OnlinePlay::addOnlineFields(setup_);
            stage_ = Stage::Ready;
        } else if (link_->state() == NetLink::State::Closed) {
            fail("the line closed before anyone joined (" + link_->closeReason() + ")");
        } else if (now >= deadlineMs_) {
            fail("nobody joined within 120 s");
        }
        return;
    }
    if (takeHeader()) {
        err_ << "online: joined " << link_->peerName() << std::endl;
        stage_ = Stage::Ready;
    } else if (stage_ != Stage::Failed && (link_->state() == NetLink::State::Closed || now >= deadlineMs_)) {
        fail("the host sent no header within 10 s (another version of the game?)");
    }
}

bool OnlineOpening::takeHeader() {
    std::vector<std::uint8_t> bytes;
    LockstepPacket packet;
    while (link_->receive(bytes)) {
        if (!LockstepPacket::parse(bytes, packet) || packet.type != LockstepPacket::Type::Header) continue;
        std::string problem;
        if (readHeader(packet.header, fields_, setup_, problem)) return true;
        fail(problem);
        return false;
    }
    return false;
}

void OnlineOpening::fail(std::string why) {
    stage_ = Stage::Failed;
    error_ = std::move(why);
}

}  // namespace ka

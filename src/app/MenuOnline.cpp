/*
 * Runs the menu's hosting and joining around at most one OnlineOpening, and keeps the status and
 * game list that the menu reads. host and join drop any earlier attempt and start a new one,
 * service moves it on each frame, and ready gives the finished line away and returns to idle. A
 * failure destroys the opening but leaves its problem in the status until the next host, join or
 * cancel.
 */
#include "app/MenuOnline.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <random>
#include "app/OnlinePlay.h"
#include "app/RunOptions.h"
#include "platform/net/LanBeacon.h"
#include "platform/net/LocalAddresses.h"
#include "platform/net/NetAddress.h"
#include "platform/net/NetLink.h"
#include "platform/net/RoomCode.h"

namespace ka {

MenuOnline::MenuOnline(const RunOptions& options, const GameFieldRegistry& fields, std::ostream& news)
    : fields_(fields),
      news_(news),
      port_(options.port),
      relayHost_(options.relayHost),
      relayPort_(options.relayPort),
      base_(OnlineOpening::Request::from(options)),
      beaconPort_(options.lanPort) {
    base_.host = false;
    base_.joinHost.clear();
    base_.hostWaitMs = kHostWaitMs;
}

MenuOnline::~MenuOnline() {
    // A newer object may have taken the pointer over, so it is cleared only if it is still ours.
    if (instance == this) instance = nullptr;
}

bool MenuOnline::readAddress(const std::string& entered, std::uint16_t defaultPort, std::string& host,
                             std::uint16_t& port) {
    std::size_t colon = entered.rfind(':');
    // Without a colon, rfind gives npos and substr takes the whole text. host and port are written
    // before the checks, so they mean nothing after a false.
    host = entered.substr(0, colon);
    port = defaultPort;
    if (!NetAddress::validHost(host)) return false;
    if (colon == std::string::npos) return true;
    const char* first = entered.data() + colon + 1;
    const char* last = entered.data() + entered.size();
    unsigned value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    // The number must use up all the text after the colon: "host:7000" passes, while "host:",
    // "host:70x", "host:0" and "host:65536" are refused.
    if (ec != std::errc() || end != last || first == last || value == 0 || value > 65535) return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

void MenuOnline::fail(std::string problemKey, std::string detail) {
    // The texts came in by value, so they survive the opening they may have been read from.
    // Resetting the status also drops any room or addresses of the failed attempt.
    opening_.reset();
    beacon_.reset();
    status_ = {};
    status_.phase = Phase::Failed;
    status_.problemKey = std::move(problemKey);
    status_.detail = std::move(detail);
}

void MenuOnline::host(const Fields& fields) {
    cancel();
    // Any seed will do: the header carries it to the other side.
    hostSetup_ = {std::random_device{}(), fields};
    OnlinePlay::addOnlineFields(hostSetup_);
    OnlineOpening::Request request = base_;
    request.host = true;
    request.port = port_;
    request.anyFreePort = true;
    opening_.emplace(request, fields_, news_);
    status_.phase = Phase::Waiting;
    // The opening can fail while it is being constructed, and then has no link: return before the
    // port is asked for below.
    if (opening_->phase() == OnlineOpening::Phase::Failed) {
        fail(opening_->problemKey(), std::to_string(port_));
        return;
    }
    if (!relayed()) {
        // The link may have fallen back to another port than port_, so players must be given the
        // one it really has.
        std::uint16_t port = opening_->link()->port();
        for (const LocalAddresses::Address& local : LocalAddresses::list()) {
            status_.addresses.push_back(local.address + ":" + std::to_string(port));
        }
        if (status_.addresses.empty()) status_.addresses.push_back("127.0.0.1:" + std::to_string(port));
        announce();
    }
}

void MenuOnline::announce() {
    LanAnnouncement game;
    game.gameId = std::random_device{}();
    game.port = opening_->link()->port();
    game.name = LanAnnouncement::sendableName(LocalAddresses::machineName());
    std::string error;
    beacon_ = LanBeacon::announce(game, beaconPort_, error);
    // Not a failure of the hosting: players can still join by typing the address.
    if (!beacon_) news_ << "online: the game is not announced on the local network: " << error << std::endl;
}

void MenuOnline::join(const std::string& entered) {
    cancel();
    // Kept because the opening may fail many frames later, when service needs the text for the
    // status.
    entered_ = entered;
    OnlineOpening::Request request = base_;
    if (relayed()) {
        request.joinHost = RoomCode::read(entered);
        if (request.joinHost.empty()) {
            fail("online_error_code", entered);
            return;
        }
    } else if (!readAddress(entered, port_, request.joinHost, request.port)) {
        fail("online_error_address", entered);
        return;
    }
    opening_.emplace(request, fields_, news_);
    status_.phase = Phase::Waiting;
    if (opening_->phase() == OnlineOpening::Phase::Failed) fail(opening_->problemKey(), entered);
}

void MenuOnline::cancel() {
    opening_.reset();
    beacon_.reset();
    status_ = {};
}

void MenuOnline::lookForGames(bool on) {
    if (!on || relayed()) {
        finder_.reset();
        games_.clear();
        return;
    }
    // Asking again while already listening keeps the finder and what it has heard.
    if (finder_) return;
    std::string error;
    finder_ = LanBeacon::listen(beaconPort_, error);
    if (!finder_) news_ << "online: no games can be looked for on the local network: " << error << std::endl;
}

void MenuOnline::service() {
    if (opening_) {
        opening_->step(0);
        if (opening_->phase() == OnlineOpening::Phase::Failed) {
            // The error must be printed first, since fail destroys the opening that holds it.
            news_ << "online: " << opening_->error() << std::endl;
            fail(opening_->problemKey(), opening_->host() ? std::string() : entered_);
        } else if (const NetLink* link = opening_->link(); link && status_.room.empty() && !link->room().empty()) {
            status_.room = link->room();
        }
    }
    if (beacon_) beacon_->service();
    if (finder_) {
        finder_->service();
        // The list is rebuilt each frame and compared with the last one, so a game makes news when
        // it appears, not every frame. One that drops out and comes back is news again.
        std::vector<Game> before = std::move(games_);
        games_.clear();
        for (const LanBeacon::Heard& heard : finder_->heard()) {
            games_.push_back({heard.game.name, heard.address, heard.game.port});
            bool known = std::any_of(before.begin(), before.end(), [&](const Game& g) {
                return g.name == heard.game.name && g.address == heard.address && g.port == heard.game.port;
            });
            if (!known) news_ << "online: found " << heard.game.name << " at " << heard.address << ":" << heard.game.port << std::endl;
        }
    }
}

std::optional<MenuOnline::Ready> MenuOnline::ready() {
    if (!opening_ || opening_->phase() != OnlineOpening::Phase::Ready) return std::nullopt;
    // The link must be taken before cancel, because the opening closes a link it still owns when
    // destroyed. The host plays the setup it made itself, the joiner the one read from the host's
    // header.
    Ready ready{opening_->takeLink(), opening_->host() ? hostSetup_ : opening_->hostSetup(), opening_->host()};
    cancel();
    lookForGames(false);
    return ready;
}

}  // namespace ka

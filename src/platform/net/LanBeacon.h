#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "platform/net/LanAnnouncement.h"

namespace ka {

// Games on the local network, found without typing an address: a hosting game broadcasts a small
// announcement (LanAnnouncement) twice a second on one UDP port, to every network's broadcast
// address and to the loopback's (games on one machine); a joining game listens on that port and
// keeps the list of games heard lately. Several games on one machine can listen at once. What
// comes in only ever fills the list: the address is the one the packet came from.
class LanBeacon {
public:
    static constexpr std::uint16_t kPort = 7532;
    static constexpr double kEveryMs = 500;
    static constexpr double kForgetMs = 3000;
    static constexpr std::size_t kMostGames = 8;
    // Packets taken in a service(): a flood costs the frame no more.
    static constexpr int kMostPacketsAService = 64;

    struct Heard {
        LanAnnouncement game;
        std::string address;
        double lastHeardMs = 0;
    };

    // Null (error set) when no socket can be opened. beaconPort 0 means kPort.
    static std::unique_ptr<LanBeacon> announce(const LanAnnouncement& game, std::uint16_t beaconPort, std::string& error);
    static std::unique_ptr<LanBeacon> listen(std::uint16_t beaconPort, std::string& error);
    ~LanBeacon();
    LanBeacon(const LanBeacon&) = delete;
    LanBeacon& operator=(const LanBeacon&) = delete;

    // Sends when due, or takes in what came and forgets the games not heard for kForgetMs.
    void service();
    // Most recently heard first.
    const std::vector<Heard>& heard() const { return heard_; }
    std::uint64_t badPackets() const { return badPackets_; }

private:
    LanBeacon(int socket, std::uint16_t beaconPort, std::vector<std::uint8_t> packet);
    void send(double now);
    void receive(double now);
    void take(const LanAnnouncement& game, std::string address, double now);

    int socket_;
    std::uint16_t beaconPort_;
    // Empty for a listener.
    std::vector<std::uint8_t> packet_;
    double lastSentMs_ = -1e9;
    std::vector<Heard> heard_;
    std::uint64_t badPackets_ = 0;
};

}  // namespace ka

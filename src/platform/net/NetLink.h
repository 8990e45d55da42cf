#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "platform/net/DelayLine.h"
#include "platform/net/NetConditions.h"

namespace ka {

// One line to one other player over UDP (ENet underneath, kept out of sight here): a host waits
// for one peer on a port, a joiner connects to a host. Packets are sent unreliable and unordered,
// for the game repeats what matters itself; a lost or late packet costs the game nothing it
// cannot make good. Nothing blocks except service(), for as long as it is asked to wait. Sent
// packets pass through the simulated line first when the conditions are not perfect.
class NetLink {
public:
    // Larger packets are neither sent nor taken in.
    static constexpr std::size_t kMaxPacketBytes = 1400;
    // How long close() waits between the last packets and the goodbye.
    static constexpr double kLastWordsMs = 200;

    enum class State { Waiting, Connected, Closed };

    // Waits for one peer on the port of every local address (0: a free port, see port()).
    static std::unique_ptr<NetLink> listen(std::uint16_t port, const NetConditions& conditions, std::string& error);
    // Starts connecting to a host by name or address.
    static std::unique_ptr<NetLink> connect(const std::string& host, std::uint16_t port, const NetConditions& conditions,
                                            std::string& error);
    ~NetLink();
    NetLink(const NetLink&) = delete;
    NetLink& operator=(const NetLink&) = delete;

    State state() const { return state_; }
    // The local port packets come in on.
    std::uint16_t port() const;
    // The other side's address, "ADDRESS:PORT", once connected.
    const std::string& peerName() const { return peerName_; }

    // Takes in what arrived and hands the line what is due, waiting up to waitMs for an arrival.
    void service(int waitMs);
    // Sends one packet (dropped when not connected or too large).
    void send(std::span<const std::uint8_t> bytes);
    // The oldest packet that arrived and was not taken yet; false when none.
    bool receive(std::vector<std::uint8_t>& bytes);
    // Says goodbye to the peer and lets the line go; packets the simulation still holds are sent
    // first.
    void close();

    // Bytes on the wire (the UDP payload, ENet's own headers and its acknowledgements included).
    std::uint64_t bytesSent() const;
    std::uint64_t bytesReceived() const;
    // Milliseconds on a clock that only goes forwards.
    static double nowMs();

private:
    struct Enet;
    NetLink(std::unique_ptr<Enet> enet, const NetConditions& conditions);
    void release();

    std::unique_ptr<Enet> enet_;
    DelayLine line_;
    bool simulated_;
    State state_ = State::Waiting;
    std::string peerName_;
    std::deque<std::vector<std::uint8_t>> inbox_;
};

}  // namespace ka

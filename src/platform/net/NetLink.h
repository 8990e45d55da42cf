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

// One line to one other player. Packets are sent unreliable and unordered, for the game repeats
// what matters itself; a lost or late packet costs the game nothing it cannot make good. Nothing
// blocks except service(), for as long as it is asked to wait (in a browser page it never waits:
// nothing arrives while a frame runs). Sent packets pass through the
// simulated line first when the conditions are not perfect. Two kinds of line: straight over UDP
// (ENet underneath, kept out of sight: a host waits for one peer on a port, a joiner connects to
// a host), and through our relay (a WebSocket to knockabout-relay, which pairs two players by a
// room code and passes their packets on; browsers can only do this, with their own WebSocket).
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
    // Starts a line through the relay at host:port: with an empty room the relay opens a room
    // (its code in room() once given) and the line connects when someone joins it; with a code,
    // it joins that room.
    static std::unique_ptr<NetLink> viaRelay(const std::string& host, std::uint16_t port, const std::string& room,
                                             const NetConditions& conditions, std::string& error);
    virtual ~NetLink() = default;
    NetLink(const NetLink&) = delete;
    NetLink& operator=(const NetLink&) = delete;

    State state() const { return state_; }
    // The local port packets come in on (0 through the relay).
    virtual std::uint16_t port() const = 0;
    // The relay's room code; empty for a straight line, or until the relay has given one.
    const std::string& room() const { return room_; }
    // The other side, "ADDRESS:PORT" or "room CODE", once connected.
    const std::string& peerName() const { return peerName_; }
    // Why the line closed, when the other end said.
    const std::string& closeReason() const { return closeReason_; }

    // Takes in what arrived and hands the line what is due, waiting up to waitMs for an arrival.
    void service(int waitMs);
    // Sends one packet (dropped when not connected or too large).
    void send(std::span<const std::uint8_t> bytes);
    // The oldest packet that arrived and was not taken yet; false when none.
    bool receive(std::vector<std::uint8_t>& bytes);
    // Says goodbye to the peer and lets the line go; packets the simulation still holds are sent
    // first, and the peer gets a moment to take the last ones in.
    void close();

    // Packets that arrived too large to be one of ours, dropped before anyone saw them.
    std::uint64_t refusedPackets() const { return refused_; }
    // Bytes on the wire: the UDP payload with ENet's headers, or the WebSocket frames' payload.
    virtual std::uint64_t bytesSent() const = 0;
    virtual std::uint64_t bytesReceived() const = 0;
    // Milliseconds on a clock that only goes forwards.
    static double nowMs();

protected:
    explicit NetLink(const NetConditions& conditions, std::uint64_t lineSeed);

    // What each kind of line does underneath.
    virtual void pump(int waitMs) = 0;
    virtual void transmit(std::span<const std::uint8_t> bytes) = 0;
    virtual void hangUp() = 0;
    // True for a line that cannot wait (a browser page's: nothing arrives while a frame runs) and
    // need not: what it was given has left, and its socket sends it all before closing.
    virtual bool sendsBeforeClosing() const { return false; }

    void connected(std::string peerName) {
        state_ = State::Connected;
        peerName_ = std::move(peerName);
    }
    void closed(std::string reason = {}) {
        state_ = State::Closed;
        if (closeReason_.empty()) closeReason_ = std::move(reason);
    }
    void arrived(std::span<const std::uint8_t> bytes);
    void refused() { ++refused_; }
    void setRoom(std::string room) { room_ = std::move(room); }

private:
    void release();

    DelayLine line_;
    bool simulated_;
    State state_ = State::Waiting;
    std::string peerName_;
    std::string room_;
    std::string closeReason_;
    std::deque<std::vector<std::uint8_t>> inbox_;
    std::uint64_t refused_ = 0;
};

}  // namespace ka

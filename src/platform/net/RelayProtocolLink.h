#pragma once
#include <string>
#include "platform/net/NetLink.h"

namespace ka {

// A line through knockabout-relay, whatever carries its WebSocket (libwebsockets on the desktop,
// the browser's own socket in a page): the relay's talk in text. Once the socket is open the line
// asks "host" (the relay answers "room CODE") or "join CODE"; "paired" when both are in, "gone"
// when the other has left, "error WHY" before the relay closes the line. Then every binary
// message is one packet. What the relay says is outside input: a code must be a code, and its
// words are cut short and escaped before anyone shows them.
class RelayProtocolLink : public NetLink {
public:
    // The protocol name both ends agree on.
    static constexpr const char* kProtocol = "knockabout-relay";
    // No message of the relay's is longer: a packet and the WebSocket's own room.
    static constexpr std::size_t kMaxMessageBytes = kMaxPacketBytes + 64;

    std::uint16_t port() const override { return 0; }

protected:
    // An empty room asks the relay for one; a code joins it.
    RelayProtocolLink(const NetConditions& conditions, const std::string& room);

    // The first words on an open socket.
    const std::string& request() const { return request_; }
    // A text message from the relay.
    void heard(std::string_view text);

private:
    std::string request_;
};

}  // namespace ka

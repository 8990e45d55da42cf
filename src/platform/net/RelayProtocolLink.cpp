/*
 * Moves the line through its states by the relay's text messages: "paired" connects it, "gone" and
 * "error" close it, and unknown words are ignored. The request chosen at construction decides
 * whether a room code is expected.
 */
#include "platform/net/RelayProtocolLink.h"

#include "platform/Log.h"
#include "platform/net/RoomCode.h"

namespace ka {
namespace {

// The relay's reasons are short; anything longer is cut.
constexpr std::size_t kMaxReasonLength = 120;

}  // namespace

RelayProtocolLink::RelayProtocolLink(const NetConditions& conditions, const std::string& room)
    : NetLink(conditions, 7), request_(room.empty() ? "host" : "join " + room) {
    if (!room.empty()) setRoom(room);
}

void RelayProtocolLink::heard(std::string_view text) {
    if (state() == State::Closed) return;
    // A code is taken once and only by a host, so a later "room" message cannot change it.
    if (text.starts_with("room ") && request_ == "host" && this->room().empty()) {
        std::string code = RoomCode::read(text.substr(5));
        if (code.empty()) {
            closed("the relay gave no proper room code");
        } else {
            setRoom(code);
        }
    } else if (text == "paired" && !this->room().empty()) {
        connected("room " + this->room());
    } else if (text == "gone") {
        closed("the other player left the room");
    } else if (text.starts_with("error ")) {
        // Cutting comes before escaping, so no escape sequence is split, though the escaped text
        // may be longer than 120.
        closed("the relay says: " + Log::escape(text.substr(6, kMaxReasonLength)));
    }
}

}  // namespace ka

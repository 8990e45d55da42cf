/*
 * Carries a relay line over one libwebsockets client connection. open() starts connecting and
 * returns while the line is still Waiting; after that, traffic moves inside lws_service, which
 * pump() and hangUp() run. The library then enters callback(), which passes text to heard(),
 * packets to arrived() and a writeable socket to writeNext(). To send, queue() stores a frame and
 * asks for a writeable callback, and each such callback writes one frame.
 */
#include "platform/net/RelayLink.h"

#include <libwebsockets.h>
#include <thread>

namespace ka {
namespace {

// The lambda turns the library's enum into callback()'s int, so RelayLink.h can do without the
// library's header. The zeroed entry ends the list.
const lws_protocols kProtocols[] = {
    {RelayLink::kProtocol, [](lws* wsi, lws_callback_reasons reason, void* user, void* in, std::size_t length) {
         return RelayLink::callback(wsi, reason, user, in, length);
     },
     0, RelayProtocolLink::kMaxMessageBytes, 0, nullptr, 0},
    {nullptr, nullptr, 0, 0, 0, nullptr, 0},
};

}  // namespace

RelayLink::RelayLink(const NetConditions& conditions, const std::string& room) : RelayProtocolLink(conditions, room) {}

RelayLink::~RelayLink() {
    // Done in the destructor's body, while the members still live: closing an open socket can call
    // back into this object.
    if (context_) lws_context_destroy(context_);
}

std::unique_ptr<NetLink> RelayLink::open(const std::string& host, std::uint16_t port, const std::string& room,
                                         const NetConditions& conditions, std::string& error) {
    lws_set_log_level(LLL_ERR, nullptr);
    std::unique_ptr<RelayLink> link(new RelayLink(conditions, room));
    lws_context_creation_info info{};
    info.port = CONTEXT_PORT_NO_LISTEN;
    info.protocols = kProtocols;
    link->context_ = lws_create_context(&info);
    if (!link->context_) {
        error = "the network cannot be started";
        return nullptr;
    }
    lws_client_connect_info connect{};
    connect.context = link->context_;
    connect.address = host.c_str();
    connect.port = port;
    connect.path = "/";
    connect.host = host.c_str();
    connect.origin = host.c_str();
    connect.protocol = kProtocol;
    // Comes back as user in the connection's callbacks, so the object must stay at this address
    // while the context lives.
    connect.userdata = link.get();
    connect.pwsi = &link->wsi_;
    if (!lws_client_connect_via_info(&connect)) {
        error = "cannot reach the relay at " + host + ":" + std::to_string(port);
        return nullptr;
    }
    return link;
}

int RelayLink::callback(lws* wsi, int reason, void* user, void* in, std::size_t length) {
    auto* self = static_cast<RelayLink*>(user);
    // Some events, such as the protocol's setup, belong to no connection and bring no object.
    if (!self) return 0;
    switch (reason) {
        case LWS_CALLBACK_CLIENT_ESTABLISHED:
            self->queue({reinterpret_cast<const std::uint8_t*>(self->request().data()), self->request().size()}, false);
            break;
        case LWS_CALLBACK_CLIENT_RECEIVE: {
            auto* bytes = static_cast<const std::uint8_t*>(in);
            self->bytesReceived_ += length;
            if (lws_is_first_fragment(wsi)) {
                self->partial_.clear();
                self->tooLong_ = false;
            }
            // Nothing larger than a packet is ever meant for us: a longer message is dropped.
            if (self->partial_.size() + length > kMaxMessageBytes) self->tooLong_ = true;
            // The limit is 1400 + 64 = 1464 bytes: a piece of 100 after 1400 makes 1500, so it and
            // the rest are skipped, and the final piece counts one refusal.
            if (!self->tooLong_) self->partial_.insert(self->partial_.end(), bytes, bytes + length);
            if (!lws_is_final_fragment(wsi)) break;
            if (self->tooLong_) {
                self->refused();
            } else if (lws_frame_is_binary(wsi)) {
                if (self->state() == State::Connected) self->arrived(self->partial_);
            } else {
                self->heard({reinterpret_cast<const char*>(self->partial_.data()), self->partial_.size()});
            }
            break;
        }
        case LWS_CALLBACK_CLIENT_WRITEABLE: return self->writeNext();
        case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
            self->wsi_ = nullptr;
            self->closed("the relay cannot be reached");
            break;
        case LWS_CALLBACK_CLIENT_CLOSED:
            self->wsi_ = nullptr;
            // closed() keeps the first reason given, so one already set by the relay's "gone" or
            // "error" stays.
            self->closed("the relay closed the line");
            break;
        default: break;
    }
    return 0;
}

void RelayLink::queue(std::span<const std::uint8_t> bytes, bool binary) {
    if (!wsi_) return;
    Frame frame;
    // lws_write builds the frame header in the LWS_PRE bytes just before the payload.
    frame.bytes.resize(LWS_PRE + bytes.size());
    std::copy(bytes.begin(), bytes.end(), frame.bytes.begin() + LWS_PRE);
    frame.binary = binary;
    outbox_.push_back(std::move(frame));
    lws_callback_on_writable(wsi_);
}

int RelayLink::writeNext() {
    if (hangingUp_ && outbox_.empty()) {
        // The outbox is empty here, so queued frames have left before the goodbye; returning -1
        // makes libwebsockets close the connection.
        lws_close_reason(wsi_, LWS_CLOSE_STATUS_NORMAL, nullptr, 0);
        return -1;
    }
    if (outbox_.empty()) return 0;
    Frame& frame = outbox_.front();
    std::size_t size = frame.bytes.size() - LWS_PRE;
    int written = lws_write(wsi_, frame.bytes.data() + LWS_PRE, size, frame.binary ? LWS_WRITE_BINARY : LWS_WRITE_TEXT);
    // The cast keeps the comparison signed: as an unsigned value, an error of -1 would pass for a
    // huge write.
    if (written < static_cast<int>(size)) return -1;
    bytesSent_ += size;
    outbox_.pop_front();
    // While hanging up, one more callback is needed after the last frame, since the close happens
    // on an empty outbox.
    if (!outbox_.empty() || hangingUp_) lws_callback_on_writable(wsi_);
    return 0;
}

void RelayLink::pump(int waitMs) {
    // A negative timeout services what is there without waiting; the wait is ours, in short naps.
    for (double until = nowMs() + waitMs;;) {
        lws_service(context_, -1);
        if (state() == State::Closed || nowMs() >= until) return;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

void RelayLink::transmit(std::span<const std::uint8_t> bytes) { queue(bytes, true); }

void RelayLink::hangUp() {
    if (!wsi_) return;
    hangingUp_ = true;
    lws_callback_on_writable(wsi_);
    // The closed callback sets wsi_ to null, which ends the loop early; a relay that does not
    // answer costs about half a second.
    for (double until = nowMs() + 500; wsi_ && nowMs() < until;) {
        lws_service(context_, -1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace ka

/*
 * Carries the rooms' decisions over WebSocket connections, with run turning the libwebsockets
 * loop. Each event reaches the static callback, which passes it to the rooms; they fill out_, and
 * deliver sorts that into one outbox per connection. Nothing is written there: each connection
 * asks for a writable callback, and writeNext then sends one message. A successful listen must
 * come before run, which uses the context it creates.
 */
#include "relay/RelayServer.h"

#include <libwebsockets.h>
#include <chrono>
#include <thread>

namespace ka {
namespace {

// The id of the client a connection carries.
struct Session {
    std::uint64_t client;
};

// Leads the static callback back to the server object, so one server at a time can be served in a
// process.
RelayServer* gServer = nullptr;

// Steady time, which a change of the wall clock does not move; only differences between two
// readings mean something.
double nowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

const lws_protocols kProtocols[] = {
    {"knockabout-relay",
     [](lws* wsi, lws_callback_reasons reason, void* user, void* in, std::size_t length) {
         return RelayServer::callback(wsi, reason, user, in, length);
     },
     sizeof(Session), 2048, 0, nullptr, 0},
    {nullptr, nullptr, 0, 0, 0, nullptr, 0},
};

}  // namespace

RelayServer::RelayServer(RelayRooms::Limits limits, std::uint64_t seed)
    : rooms_(limits, seed), maxMessageBytes_(limits.maxMessageBytes) {
    gServer = this;
}

RelayServer::~RelayServer() {
    // Destroyed while gServer is still set, so callbacks raised during the teardown still find the
    // server and its maps.
    if (context_) lws_context_destroy(context_);
    gServer = nullptr;
}

bool RelayServer::listen(std::uint16_t port, std::string& error) {
    lws_set_log_level(LLL_ERR, nullptr);
    lws_context_creation_info info{};
    // Port 0 takes the system's pick, asked back below.
    info.port = port;
    info.protocols = kProtocols;
    context_ = lws_create_context(&info);
    if (!context_) {
        error = "port " + std::to_string(port) + " cannot be opened (in use?)";
        return false;
    }
    // No vhost is named above, so libwebsockets calls its own "default".
    port_ = static_cast<std::uint16_t>(lws_get_vhost_listen_port(lws_get_vhost_by_name(context_, "default")));
    return true;
}

int RelayServer::callback(lws* wsi, int reason, void* user, void* in, std::size_t length) {
    RelayServer* self = gServer;
    auto* session = static_cast<Session*>(user);
    // libwebsockets also calls with events that belong to no connection and so carry no session.
    if (!self || !session) return 0;
    switch (reason) {
        case LWS_CALLBACK_ESTABLISHED: {
            session->client = self->nextClient_++;
            self->connections_[session->client].wsi = wsi;
            if (!self->rooms_.connected(session->client, nowSeconds())) return -1;
            break;
        }
        case LWS_CALLBACK_RECEIVE: {
            Connection& connection = self->connections_[session->client];
            if (lws_is_first_fragment(wsi)) {
                connection.partial.clear();
                connection.oversized = false;
            }
            auto* bytes = static_cast<const std::uint8_t*>(in);
            // Kept only up to one byte past the bound: the rooms refuse it whole.
            std::size_t room = self->maxMessageBytes_ + 1 - std::min(connection.partial.size(), self->maxMessageBytes_ + 1);
            connection.partial.insert(connection.partial.end(), bytes, bytes + std::min(length, room));
            if (!lws_is_final_fragment(wsi)) break;
            self->rooms_.message(session->client, lws_frame_is_binary(wsi), connection.partial, nowSeconds(), self->out_);
            self->deliver(self->out_);
            break;
        }
        case LWS_CALLBACK_SERVER_WRITEABLE: {
            auto found = self->connections_.find(session->client);
            return found == self->connections_.end() ? -1 : self->writeNext(found->second);
        }
        case LWS_CALLBACK_CLOSED:
            // Erased before the rooms are told, so nothing more can be queued on the closed
            // connection.
            self->connections_.erase(session->client);
            self->rooms_.disconnected(session->client, self->out_);
            self->deliver(self->out_);
            break;
        default: break;
    }
    return 0;
}

void RelayServer::deliver(std::vector<RelayRooms::Outgoing>& out) {
    for (RelayRooms::Outgoing& message : out) {
        auto found = connections_.find(message.to);
        // Once a closing message is queued, later ones are skipped, so it stays the last in the
        // outbox.
        if (found == connections_.end() || found->second.closing) continue;
        found->second.closing = message.close;
        found->second.outbox.push_back(std::move(message));
        lws_callback_on_writable(found->second.wsi);
    }
    out.clear();
}

int RelayServer::writeNext(Connection& connection) {
    if (connection.outbox.empty()) return connection.closing ? -1 : 0;
    RelayRooms::Outgoing& message = connection.outbox.front();
    // libwebsockets writes the frame header into the LWS_PRE bytes in front of the payload, so
    // that space must belong to the buffer.
    std::vector<unsigned char> frame(LWS_PRE + message.bytes.size());
    std::copy(message.bytes.begin(), message.bytes.end(), frame.begin() + LWS_PRE);
    // Read now because pop_front destroys the message.
    bool close = message.close;
    if (!message.bytes.empty()) {
        int written = lws_write(connection.wsi, frame.data() + LWS_PRE, message.bytes.size(),
                                message.binary ? LWS_WRITE_BINARY : LWS_WRITE_TEXT);
        if (written < static_cast<int>(message.bytes.size())) return -1;
    }
    connection.outbox.pop_front();
    if (close) {
        lws_close_reason(connection.wsi, LWS_CLOSE_STATUS_POLICY_VIOLATION, nullptr, 0);
        return -1;
    }
    // One write per writable callback; the rest of the outbox waits for the next one.
    if (!connection.outbox.empty()) lws_callback_on_writable(connection.wsi);
    return 0;
}

void RelayServer::run() {
    double nextExpiry = 0;
    while (!stopping_) {
        lws_service(context_, -1);
        double now = nowSeconds();
        // Expiry runs on the first turn and then at most four times a second, so a limit can be
        // overrun by about a quarter second.
        if (now >= nextExpiry) {
            rooms_.expire(now, out_);
            deliver(out_);
            nextExpiry = now + 0.25;
        }
        // Holds the loop to at most 2000 turns a second.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

}  // namespace ka

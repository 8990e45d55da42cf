// knockabout-relay: pairs two players by a room code and passes their packets on, for those who
// cannot reach each other straight (browsers). It keeps no game state.
//   knockabout-relay [--port PORT]   (default 7533; 0 takes a free port and says which)
#include <charconv>
#include <csignal>
#include <cstdio>
#include <random>
#include <string>
#include "relay/RelayServer.h"

namespace {
ka::RelayServer* gRunning = nullptr;
}

int main(int argc, char** argv) {
    std::uint16_t port = 7533;
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (option == "--port" && i + 1 < argc) {
            std::string text = argv[++i];
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
            if (ec != std::errc() || end != text.data() + text.size()) {
                std::fprintf(stderr, "error: --port: '%s' is not a port (0..65535)\n", text.c_str());
                return 2;
            }
        } else if (option == "--help") {
            std::printf("usage: knockabout-relay [--port PORT]   (default 7533; 0 takes a free port)\n");
            return 0;
        } else {
            std::fprintf(stderr, "error: unknown argument '%s' (see --help)\n", option.c_str());
            return 2;
        }
    }
    ka::RelayServer server({}, std::random_device{}());
    std::string error;
    if (!server.listen(port, error)) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        return 1;
    }
    gRunning = &server;
    std::signal(SIGINT, [](int) { gRunning->stop(); });
    std::signal(SIGTERM, [](int) { gRunning->stop(); });
    std::fprintf(stderr, "relay: listening on port %u\n", static_cast<unsigned>(server.port()));
    server.run();
    return 0;
}

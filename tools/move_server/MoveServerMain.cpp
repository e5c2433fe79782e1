// tessaly_move_server [--port N] [--bind ADDRESS] [--id N]
// Runs the small game server of the networked click-to-move prototype until
// interrupted (Ctrl+C).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/move_server/MoveServer.h"

namespace {

// A signal handler may portably write this type; the main loop polls it between steps.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

// Writes *out only on success, so a rejected value never replaces a default. Empty text and "80x"
// fail, and a number too large for long comes back clamped, which still fails the port's range.
bool ParseNumber(const char* text, long low, long high, long* out) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < low || value > high) return false;
    *out = value;
    return true;
}

int Usage(int code) {
    std::fprintf(code == 0 ? stdout : stderr,
                 "usage: tessaly_move_server [--port N] [--bind ADDRESS] [--id N]\n"
                 "  --port N        port to listen on (default 8765)\n"
                 "  --bind ADDRESS  address to listen on (default 127.0.0.1)\n"
                 "  --id N          id of the server's character (default 1)\n");
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    long port = 8765, id = 1;
    std::string bind = "127.0.0.1";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") return Usage(0);
        // A bad value makes this condition false, so the chain runs on to the final branch and
        // ends in the usage text with status 2.
        if (arg == "--port" && hasValue && ParseNumber(argv[i + 1], 1, 65535, &port)) {
            ++i;
        } else if (arg == "--id" && hasValue && ParseNumber(argv[i + 1], -2147483647L - 1, 2147483647L, &id)) {
            ++i;
        } else if (arg == "--bind" && hasValue) {
            bind = argv[++i];
        } else {
            return Usage(2);
        }
    }
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    // Writing to a connection the peer has closed would otherwise end the process; ignored, the
    // write fails and Broadcast drops that client.
    std::signal(SIGPIPE, SIG_IGN);
    // The cast keeps the value, since --id was limited to the int32_t range.
    move_server::MoveServer server(static_cast<int32_t>(id));
    std::string error;
    if (!server.Listen(static_cast<uint16_t>(port), bind, &error)) {
        std::fprintf(stderr, "tessaly_move_server: cannot listen on %s:%ld: %s\n", bind.c_str(),
                     port, error.c_str());
        return 1;
    }
    std::printf("tessaly_move_server: listening on %s:%u, character %ld\n", bind.c_str(),
                server.Port(), id);
    // Output to a pipe is buffered, so without the flush a script waiting for this line would not
    // see it while the server runs.
    std::fflush(stdout);
    while (stopRequested == 0)
        server.Step(std::chrono::milliseconds(10));
    return 0;
}

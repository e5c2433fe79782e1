#pragma once
// One HTTP GET to make: the address, its time limits, the largest body that
// will be accepted and any extra request headers.
#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string url;
    // Whole request, from the start of the connection to the last body byte.
    std::chrono::milliseconds timeout{3000};
    // Name lookup, TCP connect and TLS handshake.
    std::chrono::milliseconds connectTimeout{3000};
    // A body larger than this aborts the transfer (the response is flagged tooLarge).
    size_t maxBodyBytes = 1024 * 1024;
    // Extra request headers as (name, value).
    std::vector<std::pair<std::string, std::string>> headers;
};

}  // namespace engine

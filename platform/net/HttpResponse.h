#pragma once
// What came back from an HTTP GET. `error` is empty only when the transfer
// completed and the server answered with a 2xx status; every other outcome
// (no connection, bad certificate, time limit, body too large, error status,
// refused address, cancelled) carries a readable error text.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpResponse {
    // HTTP status code of the final response, 0 when none arrived.
    long status = 0;
    // The status line as sent, e.g. "HTTP/1.1 200 OK"; empty when none arrived.
    std::string statusLine;
    // Headers of the final response, in the order received.
    std::vector<HttpHeader> headers;
    std::string body;
    std::string error;
    bool timedOut = false;
    bool tooLarge = false;

    bool Ok() const { return error.empty(); }
    // The first header with this name (case-insensitive), or nullptr.
    const std::string* Header(std::string_view name) const;
};

}  // namespace engine

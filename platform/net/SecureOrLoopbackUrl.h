#pragma once
// The addresses the game may fetch from: https to any host, plain http only
// to this machine (127.0.0.0/8, ::1 or "localhost"). Everything else, and
// anything that does not parse as an absolute URL, is refused with a reason.
#include <string>
#include <string_view>

namespace engine {

struct UrlVerdict {
    bool allowed = false;
    // Why the address was refused; empty when allowed.
    std::string error;
    // Lower-case scheme and host as the URL parser understood them.
    std::string scheme;
    std::string host;
};

UrlVerdict CheckSecureOrLoopbackUrl(std::string_view url);

inline bool IsSecureOrLoopbackUrl(std::string_view url) {
    return CheckSecureOrLoopbackUrl(url).allowed;
}

// The base address of a server given as a setting or on the command line:
// "https://" in front when no scheme is given, trailing "/" removed
// ("cfg.example.org/" -> "https://cfg.example.org").
std::string ServerBaseAddress(std::string host);

// "localhost", an IPv4 address in 127.0.0.0/8, or the IPv6 address ::1
// (with or without brackets).
bool IsLoopbackHost(std::string_view host);

}  // namespace engine

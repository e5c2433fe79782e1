/*
 * Decides whether an address may be fetched. CheckSecureOrLoopbackUrl lets libcurl's URL parser
 * split the text, then judges scheme and host; http passes only when IsLoopbackHost accepts the
 * host. No name is resolved: the decision rests on the text alone.
 */
#include "platform/net/SecureOrLoopbackUrl.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <strings.h>

#include <cstring>
#include <memory>

namespace engine {
namespace {

struct UrlHandleDeleter {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};

struct CurlStringDeleter {
    void operator()(char* text) const { curl_free(text); }
};

using CurlString = std::unique_ptr<char, CurlStringDeleter>;

// libcurl allocates the part, so it is copied out and released with curl_free; a missing part
// comes back as an empty string.
std::string GetPart(CURLU* handle, CURLUPart part) {
    char* raw = nullptr;
    if (curl_url_get(handle, part, &raw, 0) != CURLUE_OK || raw == nullptr) return {};
    CurlString owned(raw);
    return std::string(owned.get());
}

// Keeps the scheme and host already filled in, so a refusal can still show them.
UrlVerdict Refuse(UrlVerdict verdict, std::string reason) {
    verdict.allowed = false;
    verdict.error = std::move(reason);
    return verdict;
}

std::string ToLower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

bool IsLoopbackHost(std::string_view host) {
    std::string name(host);
    // Brackets around an IPv6 host, as in "[::1]", must go because inet_pton does not accept them.
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']') {
        name = name.substr(1, name.size() - 2);
    }
    if (strcasecmp(name.c_str(), "localhost") == 0) return true;
    in_addr v4{};
    if (inet_pton(AF_INET, name.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, name.c_str(), &v6) == 1) {
        return std::memcmp(&v6, &in6addr_loopback, sizeof(v6)) == 0;
    }
    return false;
}

UrlVerdict CheckSecureOrLoopbackUrl(std::string_view url) {
    UrlVerdict verdict;
    std::unique_ptr<CURLU, UrlHandleDeleter> handle(curl_url());
    if (!handle) return Refuse(verdict, "out of memory while parsing the address");
    const std::string text(url);
    if (text.empty() || text.find_first_of(" \t\r\n") != std::string::npos) {
        return Refuse(verdict, "the address is empty or contains blanks");
    }
    // With flags 0 no scheme is guessed, so "localhost/x" fails here.
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        return Refuse(verdict, "not an absolute URL: " + text);
    }
    verdict.scheme = ToLower(GetPart(handle.get(), CURLUPART_SCHEME));
    verdict.host = ToLower(GetPart(handle.get(), CURLUPART_HOST));
    if (verdict.host.empty()) return Refuse(verdict, "the address has no host: " + text);
    if (verdict.scheme == "https") {
        verdict.allowed = true;
        return verdict;
    }
    if (verdict.scheme != "http") {
        return Refuse(verdict, "scheme \"" + verdict.scheme + "\" is not allowed (https only)");
    }
    if (!IsLoopbackHost(verdict.host)) {
        return Refuse(verdict,
                      "plain http is allowed only to this machine, not to " + verdict.host);
    }
    verdict.allowed = true;
    return verdict;
}

std::string ServerBaseAddress(std::string host) {
    // Only the text "://" is looked for: an http address keeps its scheme, and whether it may be
    // fetched is left to CheckSecureOrLoopbackUrl.
    if (host.find("://") == std::string::npos) host = "https://" + host;
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return host;
}

}  // namespace engine

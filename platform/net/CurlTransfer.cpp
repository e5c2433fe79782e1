/*
 * Carries out one HTTP GET on a libcurl easy handle. The constructor checks the address, builds
 * the header list and sets the options, leaving a reason in refusal_ if one of those steps fails.
 * Perform then returns a refusal or runs the handle; meanwhile libcurl calls WriteHeader and
 * WriteBody, which fill response_, and Finish moves that out with the status and any error text.
 * The handle keeps pointers to this object, its error buffer and its header list, so the object
 * must not move or go away during a transfer.
 */
#include "platform/net/CurlTransfer.h"

#include <algorithm>
#include <mutex>

#include "platform/net/SecureOrLoopbackUrl.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;

std::string Trim(std::string text) {
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// A line break would split one header into two, and a NUL would cut the line short at c_str() in
// AddHeaders.
bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos || text.find('\0') != std::string::npos;
}

// Zero and negative times become 1 ms, because libcurl reads a total timeout of 0 as no limit at
// all.
long ToMilliseconds(std::chrono::milliseconds value) {
    return static_cast<long>(std::max<std::chrono::milliseconds::rep>(1, value.count()));
}

}  // namespace

void EnsureCurlInitialized() {
    static std::once_flag once;
    // Transfers may be constructed on several threads; call_once makes the later ones wait until
    // the global setup is done.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlTransfer::CurlTransfer(const HttpRequest& request, const HttpClientOptions& options)
    : url_(request.url),
      timeoutMs_(ToMilliseconds(request.timeout)),
      maxBodyBytes_(request.maxBodyBytes) {
    EnsureCurlInitialized();
    const UrlVerdict verdict = CheckSecureOrLoopbackUrl(request.url);
    if (!verdict.allowed) {
        refusal_ = "refused address: " + verdict.error;
        return;
    }
    handle_ = curl_easy_init();
    if (handle_ == nullptr) {
        refusal_ = "could not create a transfer";
        return;
    }
    // AddHeaders has already set refusal_ when it fails; the handle made above is then freed by
    // the destructor.
    if (!AddHeaders(request)) return;
    if (!Configure(request, options) && refusal_.empty())
        refusal_ = "could not set up the transfer";
    if (verdict.scheme == "https") {
        curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "https");
        // Redirects are followed only to other https addresses.
        curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    } else {
        // Plain http is for this machine only; a redirect could lead elsewhere.
        curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http");
        curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 0L);
    }
}

CurlTransfer::~CurlTransfer() {
    // The handle goes first because it still refers to the header list, which libcurl does not
    // copy.
    if (handle_ != nullptr) curl_easy_cleanup(handle_);
    curl_slist_free_all(headerList_);
}

bool CurlTransfer::AddHeaders(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || name.find(':') != std::string::npos || HasLineBreak(name) ||
            HasLineBreak(value)) {
            refusal_ = "refused request header \"" + name + "\": bad characters";
            return false;
        }
        const std::string line = name + ": " + value;
        curl_slist* grown = curl_slist_append(headerList_, line.c_str());
        // On failure the old list is still valid and still held by headerList_, so the destructor
        // can free it. Assigning the result directly would lose it.
        if (grown == nullptr) {
            refusal_ = "out of memory for request headers";
            return false;
        }
        headerList_ = grown;
    }
    return true;
}

bool CurlTransfer::Configure(const HttpRequest& request, const HttpClientOptions& options) {
    // Connecting may not outlast the whole transfer: a connect limit of 10000 ms with a total of
    // 3000 ms becomes 3000 ms.
    const long connectMs = std::min(ToMilliseconds(request.connectTimeout), timeoutMs_);
    bool ok = true;
    ok &= curl_easy_setopt(handle_, CURLOPT_URL, request.url.c_str()) == CURLE_OK;
    ok &= curl_easy_setopt(handle_, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    ok &= curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok &= curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, timeoutMs_) == CURLE_OK;
    ok &= curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT_MS, connectMs) == CURLE_OK;
    ok &= curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    // The value 2 demands that the certificate names the host being contacted.
    ok &= curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    if (!options.caFile.empty()) {
        ok &= curl_easy_setopt(handle_, CURLOPT_CAINFO, options.caFile.c_str()) == CURLE_OK;
    }
    // Stops early when the server announces a length above the limit; WriteBody counts the bytes
    // that really arrive, for answers that announce none.
    ok &= curl_easy_setopt(handle_, CURLOPT_MAXFILESIZE_LARGE,
                           static_cast<curl_off_t>(maxBodyBytes_)) == CURLE_OK;
    ok &= curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headerList_) == CURLE_OK;
    ok &= curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, errorBuffer_) == CURLE_OK;
    ok &= curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &CurlTransfer::WriteBody) == CURLE_OK;
    ok &= curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this) == CURLE_OK;
    ok &= curl_easy_setopt(handle_, CURLOPT_HEADERFUNCTION, &CurlTransfer::WriteHeader) == CURLE_OK;
    ok &= curl_easy_setopt(handle_, CURLOPT_HEADERDATA, this) == CURLE_OK;
    return ok;
}

size_t CurlTransfer::WriteBody(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    const size_t bytes = size * count;
    // A body of exactly the limit passes. With a limit of 100 and 90 bytes held, a chunk of 20 is
    // refused whole and ends the transfer.
    if (transfer->response_.body.size() + bytes > transfer->maxBodyBytes_) {
        transfer->response_.tooLarge = true;
        return 0;  // anything short of `bytes` aborts the transfer
    }
    transfer->response_.body.append(data, bytes);
    return bytes;
}

size_t CurlTransfer::WriteHeader(char* data, size_t size, size_t count, void* self) {
    const size_t bytes = size * count;
    static_cast<CurlTransfer*>(self)->OnHeaderLine(std::string(data, bytes));
    return bytes;
}

// Receives one header line at a time, line ending included. The blank line that closes the headers
// trims to nothing and is skipped.
void CurlTransfer::OnHeaderLine(std::string line) {
    line = Trim(std::move(line));
    if (line.empty()) return;
    if (line.rfind("HTTP/", 0) == 0) {
        // A new response begins (after a redirect or an interim 1xx answer).
        response_.statusLine = line;
        // Only the last response's headers survive, so those of a redirect don't mix with the
        // final answer's.
        response_.headers.clear();
        return;
    }
    // Splits at the first colon only, so a value may hold colons itself: "X: a:b" gives the name
    // "X" and the value "a:b".
    const size_t colon = line.find(':');
    if (colon == std::string::npos) return;
    response_.headers.push_back({Trim(line.substr(0, colon)), Trim(line.substr(colon + 1))});
}

HttpResponse CurlTransfer::Refusal() const {
    HttpResponse response;
    response.error = refusal_.empty() ? "the transfer could not be started" : refusal_;
    return response;
}

std::string CurlTransfer::FailureText(CURLcode code, bool tooLarge) const {
    // Tested first, because when WriteBody stops the transfer libcurl reports only a general write
    // error.
    if (tooLarge) {
        return "response body larger than " + std::to_string(maxBodyBytes_) + " bytes";
    }
    std::string text = curl_easy_strerror(code);
    if (code == CURLE_OPERATION_TIMEDOUT) {
        text = "no complete answer within " + std::to_string(timeoutMs_) + " ms";
    }
    if (errorBuffer_[0] != '\0') text += std::string(" (") + Trim(errorBuffer_) + ")";
    return text + " [" + url_ + "]";
}

// Turns libcurl's result into the response. A transfer failure loses its body, while an answer
// outside 200 to 299 gets an error text but keeps its body and headers.
HttpResponse CurlTransfer::Finish(CURLcode code) {
    HttpResponse response = std::move(response_);
    response_ = {};
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &response.status);
    if (code != CURLE_OK) {
        // The flag is already set if WriteBody hit the limit; the code covers the case where
        // libcurl itself enforced it.
        response.tooLarge = response.tooLarge || code == CURLE_FILESIZE_EXCEEDED;
        response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        response.error = FailureText(code, response.tooLarge);
        response.body.clear();  // a partial body is never handed on
        return response;
    }
    if (response.status < 200 || response.status > 299) {
        response.error = "server answered " +
                         (response.statusLine.empty() ? "HTTP " + std::to_string(response.status)
                                                      : response.statusLine) +
                         " [" + url_ + "]";
    }
    return response;
}

HttpResponse CurlTransfer::Perform() {
    if (!Ready()) return Refusal();
    return Finish(curl_easy_perform(handle_));
}

}  // namespace engine

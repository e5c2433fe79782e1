/*
 * Checks which HTTPS servers HttpClient accepts and where it lets a redirect lead. Each
 * HttpsServer makes its own certificate and writes it to a temporary file, and a client trusts
 * that server only when given the file through HttpClientOptions. Routes must be in place before
 * Start, so the tests start the servers themselves after adding theirs.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/net/HttpClient.h"
#include "support/LocalHttpServer.h"
#include "support/TestCertificate.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using test::LocalHttpServer;
using test::TestCertificate;

// One HTTPS server whose certificate is valid for `dnsNames`/`ips`, with the
// certificate written to a file that a client can be told to trust.
class HttpsServer {
  public:
    // The certificate member is declared before the server and so is built first, which the
    // server's constructor relies on.
    HttpsServer(const std::vector<std::string>& dnsNames, const std::vector<std::string>& ips,
                const std::string& caFileName)
        : certificate_(dnsNames, ips), server_(certificate_) {
        // The process id keeps test processes that run side by side from overwriting or deleting
        // each other's file.
        caFile_ = std::filesystem::temp_directory_path() /
                  (caFileName + "-" + std::to_string(::getpid()) + ".pem");
        certificate_.WritePem(caFile_);
        server_.Routes().Get("/quillform.json",
                             [](const httplib::Request&, httplib::Response& res) {
                                 res.set_content("{}", "application/json");
                             });
    }
    ~HttpsServer() { std::filesystem::remove(caFile_); }

    LocalHttpServer& Server() { return server_; }
    std::string CaFile() const { return caFile_.string(); }

  private:
    TestCertificate certificate_;
    LocalHttpServer server_;
    std::filesystem::path caFile_;
};

HttpRequest Request(const std::string& url) {
    HttpRequest request;
    request.url = url;
    request.timeout = 3s;
    request.connectTimeout = 2s;
    return request;
}

TEST(HttpsClientTest, CertificateChecks) {
    HttpsServer matching({"localhost"}, {"127.0.0.1"}, "tessaly-net-matching");
    HttpsServer otherName({"tessaly.invalid"}, {}, "tessaly-net-other");
    matching.Server().Start();
    otherName.Server().Start();

    struct Case {
        const char* name;
        std::string url;
        std::string caFile;
        bool ok;
    };
    // The first two rows reach one server by address and by name, and its certificate covers both.
    // The third gives no CA file, so nothing vouches for the self-signed certificate. The last
    // trusts the certificate but has to fail on the name alone.
    const Case cases[] = {
        {"trusted, name matches the IP", matching.Server().Url("/quillform.json"),
         matching.CaFile(), true},
        {"trusted, name matches localhost", matching.Server().Url("/quillform.json", "localhost"),
         matching.CaFile(), true},
        {"self-signed against the system bundle", matching.Server().Url("/quillform.json"), "",
         false},
        {"trusted but issued for another host", otherName.Server().Url("/quillform.json"),
         otherName.CaFile(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpClient client(HttpClientOptions{c.caFile});
        const HttpResponse response = client.GetBlocking(Request(c.url));
        EXPECT_EQ(response.Ok(), c.ok) << response.error;
        // A failed handshake ends before any HTTP is exchanged, hence status 0 and an empty body
        // instead of an error page.
        EXPECT_EQ(response.status, c.ok ? 200 : 0);
        EXPECT_EQ(response.body, c.ok ? "{}" : "");
    }
}

TEST(HttpsClientTest, RedirectIsFollowedOnlyToHttps) {
    HttpsServer secure({"localhost"}, {"127.0.0.1"}, "tessaly-net-redirect");
    // Answers with a body of its own, so the test can tell whether the client really went there.
    LocalHttpServer plain;
    plain.Routes().Get("/quillform.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("plain", "text/plain");
    });
    plain.Start();
    LocalHttpServer* secureServer = &secure.Server();
    secureServer->Routes().Get("/to-http",
                               [&plain](const httplib::Request&, httplib::Response& res) {
                                   res.set_redirect(plain.Url("/quillform.json"));
                               });
    secureServer->Routes().Get("/to-https",
                               [secureServer](const httplib::Request&, httplib::Response& res) {
                                   // The handler looks up the address when it is called, because
                                   // the port is known only once the server has started.
                                   res.set_redirect(secureServer->Url("/quillform.json"));
                               });
    secure.Server().Start();
    const HttpClient client(HttpClientOptions{secure.CaFile()});

    const HttpResponse toHttps = client.GetBlocking(Request(secure.Server().Url("/to-https")));
    // Starts out on HTTPS like the request above, so only the target of the redirect differs.
    const HttpResponse toHttp = client.GetBlocking(Request(secure.Server().Url("/to-http")));

    EXPECT_TRUE(toHttps.Ok()) << toHttps.error;
    EXPECT_EQ(toHttps.body, "{}");
    EXPECT_FALSE(toHttp.Ok());
    // Checked besides the failure, so that an answer fetched over plain http cannot slip through
    // next to an error.
    EXPECT_NE(toHttp.body, "plain");
}

}  // namespace
}  // namespace engine

/*
 * Runs HttpClient against a real local HTTP server and checks its answers, limits, refusals and
 * shutdown behaviour. The fixture registers one route per kind of answer before starting the
 * server. Tests use either GetBlocking, which returns the response directly, or Get, whose
 * callback fills a ResponseRecorder from the client's worker thread. Tests on cancelling and
 * destruction first wait until the request or its callback is really under way, since otherwise
 * they would pass without touching the case they are about.
 */
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <string>

#include "ResponseRecorder.h"
#include "platform/net/TcpListener.h"
#include "support/LocalHttpServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using test::LocalHttpServer;
using test::ResponseRecorder;

constexpr char kConfigJson[] = R"({"hint_coins": 60})";
constexpr size_t kBodyLimit = 64 * 1024;

class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& routes = server_.Routes();
        routes.Get("/quillform.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kConfigJson, "application/json");
        });
        routes.Get("/late", [this](const httplib::Request&, httplib::Response& res) {
            // Counted before the wait, so that a test can tell the request has reached the server
            // while its answer is still held back.
            ++lateRequests_;
            server_.WaitForRelease(5s);
            res.set_content(kConfigJson, "application/json");
        });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        routes.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("oops", "text/plain");
        });
        routes.Get("/portal", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html><body>Sign in</body></html>", "text/html");
        });
        routes.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            // Four times the limit, 262144 bytes, sent with a Content-Length that gives the size
            // away up front.
            res.set_content(std::string(kBodyLimit * 4, 'x'), "application/octet-stream");
        });
        routes.Get("/huge-chunked", [](const httplib::Request&, httplib::Response& res) {
            // The same amount without a declared length, so the client can notice the excess only
            // by counting what arrives. The provider is called again with a growing offset, and 64
            // blocks of 4096 bytes reach the end.
            res.set_chunked_content_provider("application/octet-stream",
                                             [](size_t offset, httplib::DataSink& sink) {
                                                 const std::string block(4096, 'x');
                                                 if (offset >= kBodyLimit * 4) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 return sink.write(block.data(), block.size());
                                             });
        });
        routes.Get("/echo-header", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("X-Tessaly"), "text/plain");
        });
        server_.Start();
    }

    // The short timeouts keep a failing test from hanging. Tests change single fields of the
    // result for their own case.
    HttpRequest Request(const std::string& path) const {
        HttpRequest request;
        request.url = server_.Url(path);
        request.timeout = 2s;
        request.connectTimeout = 1s;
        request.maxBodyBytes = kBodyLimit;
        return request;
    }

    // The recorder is never cleared, so this suits one request per test; the loops over several
    // requests use GetBlocking instead.
    HttpResponse Fetch(const HttpRequest& request) {
        client_->Get(request, recorder_.Callback());
        EXPECT_TRUE(recorder_.WaitFor(1));
        return recorder_.First();
    }

    // Members are destroyed in reverse order, so the client goes first and its worker can no
    // longer reach the recorder. The counter comes first because handlers still running while the
    // server stops may use it.
    std::atomic<int> lateRequests_{0};
    LocalHttpServer server_;
    ResponseRecorder recorder_;
    std::unique_ptr<HttpClient> client_ = std::make_unique<HttpClient>();
};

TEST_F(HttpClientTest, AnswerOnTimeCarriesStatusHeadersAndBodyOnTheWorkerThread) {
    const HttpResponse response = Fetch(Request("/quillform.json"));

    EXPECT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.statusLine, "HTTP/1.1 200 OK");
    EXPECT_EQ(response.body, kConfigJson);
    // The two spellings check that header lookup ignores case.
    ASSERT_NE(response.Header("content-type"), nullptr);
    EXPECT_EQ(*response.Header("Content-Type"), "application/json");
    EXPECT_FALSE(response.timedOut);
    EXPECT_FALSE(response.tooLarge);
    // Callbacks run on another thread than the caller's, so whatever they touch needs its own
    // synchronisation.
    EXPECT_NE(recorder_.FirstThread(), std::this_thread::get_id());
}

TEST_F(HttpClientTest, ErrorStatusAndHtmlAnswersKeepTheirBody) {
    struct Case {
        const char* path;
        long status;
        bool ok;
        const char* body;
    };
    const Case cases[] = {
        {"/missing", 404, false, "not here"},
        {"/broken", 500, false, "oops"},
        {"/portal", 200, true, "<html><body>Sign in</body></html>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const HttpResponse response = client_->GetBlocking(Request(c.path));
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.Ok(), c.ok) << response.error;
        EXPECT_EQ(response.body, c.body);
        EXPECT_FALSE(response.timedOut);
        // The error text has to name the status code, so that a log line alone tells a 404 from a
        // 500.
        if (!c.ok) {
            EXPECT_NE(response.error.find(std::to_string(c.status)), std::string::npos);
        }
    }
}

TEST_F(HttpClientTest, LateAnswerTimesOutAndCallsBackOnce) {
    HttpRequest request = Request("/late");
    // Far below the 5 seconds the handler may wait, so the client must give up first.
    request.timeout = 300ms;

    const HttpResponse response = Fetch(request);

    EXPECT_TRUE(response.timedOut);
    EXPECT_FALSE(response.Ok());
    EXPECT_TRUE(response.body.empty());
    EXPECT_EQ(lateRequests_.load(), 1);
    // Leaves time for a wrong second callback to show up before the count is checked.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(recorder_.Count(), 1u);
}

TEST_F(HttpClientTest, BodyOverTheLimitIsAbortedAndDropped) {
    for (const char* path : {"/huge", "/huge-chunked"}) {
        SCOPED_TRACE(path);
        const HttpResponse response = client_->GetBlocking(Request(path));
        EXPECT_TRUE(response.tooLarge);
        EXPECT_FALSE(response.Ok());
        EXPECT_NE(response.error.find("larger than"), std::string::npos) << response.error;
        // The part received before the abort must not be handed out, or a caller could take a
        // cut-off body for a whole one.
        EXPECT_TRUE(response.body.empty());
    }
}

TEST_F(HttpClientTest, ConnectionRefusedIsAnError) {
    uint16_t freePort = 0;
    {
        // Port 0 asks the system for any free port. The inner scope ends the listener again, which
        // leaves a port number that most likely nobody listens on.
        TcpListener probe = TcpListener::Listen(0);
        ASSERT_TRUE(probe.IsOpen());
        freePort = probe.Port();
    }
    HttpRequest request = Request("/quillform.json");
    request.url = "http://127.0.0.1:" + std::to_string(freePort) + "/quillform.json";

    const HttpResponse response = Fetch(request);

    EXPECT_FALSE(response.Ok());
    // Status 0 means that no HTTP answer came at all, unlike the 404 and 500 cases.
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.timedOut);
}

TEST_F(HttpClientTest, RefusedAddressesAndHeadersNeverReachTheNetwork) {
    HttpRequest remoteHttp = Request("/quillform.json");
    // Plain http is accepted for the local server in the other tests, but not for a remote host.
    remoteHttp.url = "http://example.com/quillform.json";
    HttpRequest injected = Request("/echo-header");
    // The line break inside the value would start a second header line if it were sent as it
    // stands.
    injected.headers = {{"X-Tessaly", "a\r\nX-Other: b"}};

    for (const HttpRequest& request : {remoteHttp, injected}) {
        SCOPED_TRACE(request.url);
        const HttpResponse response = client_->GetBlocking(request);
        EXPECT_FALSE(response.Ok());
        EXPECT_NE(response.error.find("refused"), std::string::npos) << response.error;
        EXPECT_EQ(response.status, 0);
    }
    // The asynchronous path reports the refusal through the callback.
    EXPECT_FALSE(Fetch(remoteHttp).Ok());
}

TEST_F(HttpClientTest, ExtraHeadersAreSent) {
    HttpRequest request = Request("/echo-header");
    request.headers = {{"X-Tessaly", "piece of text"}};

    const HttpResponse response = Fetch(request);

    EXPECT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(response.body, "piece of text");
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
    const HttpClient::RequestId id = client_->Get(Request("/late"), recorder_.Callback());
    // 0 is the id of a refused request, so this makes sure there is something to cancel.
    ASSERT_NE(id, 0u);
    // Waits up to 200 times 5 ms, about a second, for the request to reach the handler, so that
    // Cancel meets one in flight.
    for (int i = 0; i < 200 && lateRequests_.load() == 0; ++i)
        std::this_thread::sleep_for(5ms);

    client_->Cancel(id);
    // A second request shows that the client still works after the cancel, and its answer must be
    // the only one recorded.
    client_->Get(Request("/quillform.json"), recorder_.Callback());

    ASSERT_TRUE(recorder_.WaitFor(1));
    EXPECT_EQ(recorder_.First().body, kConfigJson);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(recorder_.Count(), 1u);
}

TEST_F(HttpClientTest, CancelWaitsForACallbackAlreadyRunning) {
    std::promise<void> started;
    std::atomic<bool> finished{false};
    const HttpClient::RequestId id = client_->Get(Request("/quillform.json"), [&](HttpResponse) {
        // The callback refers to locals of this test, so a Cancel that returned early would let it
        // run on after they are gone. The sleep keeps it running while Cancel is called.
        started.set_value();
        std::this_thread::sleep_for(100ms);
        finished = true;
    });
    ASSERT_EQ(started.get_future().wait_for(5s), std::future_status::ready);

    client_->Cancel(id);

    EXPECT_TRUE(finished.load());
}

TEST_F(HttpClientTest, DestroyingTheClientDropsOpenRequestsPromptly) {
    client_->Get(Request("/late"), recorder_.Callback());
    for (int i = 0; i < 200 && lateRequests_.load() == 0; ++i)
        std::this_thread::sleep_for(5ms);

    const auto start = std::chrono::steady_clock::now();
    client_.reset();

    // The handler is still waiting and the request may take 2 seconds, so finishing within one
    // shows that the destructor aborts the transfer rather than sitting it out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_EQ(recorder_.Count(), 0u);
}

TEST_F(HttpClientTest, GetAfterShutdownIsRefusedWithoutCallback) {
    client_->Shutdown();

    EXPECT_EQ(client_->Get(Request("/quillform.json"), recorder_.Callback()), 0u);
    EXPECT_FALSE(recorder_.WaitFor(1, 100ms));
}

TEST_F(HttpClientTest, CallbackMayDestroyItsOwnClient) {
    std::promise<void> done;
    client_->Get(Request("/quillform.json"), [this, &done](HttpResponse) {
        // Runs on the client's own worker thread, so the destructor cannot simply join that
        // thread. The lambda still uses its captures afterwards and has to outlive the client.
        client_.reset();
        done.set_value();
    });

    EXPECT_EQ(done.get_future().wait_for(5s), std::future_status::ready);
}

}  // namespace
}  // namespace engine

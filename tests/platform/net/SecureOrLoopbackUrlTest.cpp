/*
 * Pins down which URLs count as acceptable: https to any host, and plain http only to a loopback
 * host. A table sends each URL through both the call that returns a verdict and the one that
 * returns a plain bool, so the two can't disagree on these inputs. A second test reads the text of
 * refusals.
 */
#include "platform/net/SecureOrLoopbackUrl.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SecureOrLoopbackUrlTest, AllowsHttpsAnywhereAndHttpOnlyToThisMachine) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://config.example.com/quillform.json", true},
        {"HTTPS://CONFIG.EXAMPLE.COM/quillform.json", true},
        {"https://203.0.113.7:8443/cgi-bin/cgi_quillform?info=abc", true},
        {"http://127.0.0.1:8080/quillform.json", true},
        {"http://127.45.6.7/quillform.json", true},
        {"http://localhost/quillform.json", true},
        {"http://LocalHost:9000/quillform.json", true},
        {"http://[::1]:8080/quillform.json", true},
        {"http://config.example.com/quillform.json", false},
        {"http://128.0.0.1/quillform.json", false},
        {"http://localhost.example.com/quillform.json", false},
        {"http://127.0.0.1.example.com/quillform.json", false},
        {"http://127.0.0.1@example.com/quillform.json", false},
        {"http://[::ffff:10.0.0.1]/quillform.json", false},
        {"ftp://127.0.0.1/quillform.json", false},
        {"file:///etc/passwd", false},
        {"config.example.com/quillform.json", false},
        {"", false},
        {"https://exa mple.com/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const UrlVerdict verdict = CheckSecureOrLoopbackUrl(c.url);
        EXPECT_EQ(verdict.allowed, c.allowed);
        // The error has to be empty exactly when the URL is allowed, so a refusal without a reason
        // fails too.
        EXPECT_EQ(verdict.error.empty(), c.allowed) << verdict.error;
        EXPECT_EQ(IsSecureOrLoopbackUrl(c.url), c.allowed);
    }
}

TEST(SecureOrLoopbackUrlTest, RefusalNamesTheReason) {
    EXPECT_NE(CheckSecureOrLoopbackUrl("http://example.com/").error.find("example.com"),
              std::string::npos);
    EXPECT_NE(CheckSecureOrLoopbackUrl("ftp://example.com/").error.find("ftp"), std::string::npos);
}

}  // namespace
}  // namespace engine

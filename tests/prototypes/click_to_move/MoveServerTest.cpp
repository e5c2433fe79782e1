// The bundled move server: its answers as a table, and a client on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "platform/net/TcpSocket.h"
#include "tools/move_server/MoveServer.h"

namespace {

using namespace std::chrono_literals;

// An answer of nullopt means the request gets no reply at all, which is not the same as an empty
// reply.
struct AnswerCase {
    const char* name;
    const char* command;
    std::optional<std::string> answer;
};

class MoveServerAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

// The commands carry no closing semicolon, but an answer ends with one and starts with the number
// passed in, here 1.
TEST_P(MoveServerAnswerTest, EchoesMoveRequestsForItsCharacter) {
    EXPECT_EQ(move_server::AnswerTo(GetParam().command, 1), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, MoveServerAnswerTest,
    ::testing::Values(AnswerCase{"AMoveRequest", "|move|3|1|-2", "1|move|3|1|-2;"},
                      AnswerCase{"ExtraFieldsAreDropped", "|move|3|1|-2|x", "1|move|3|1|-2;"},
                      AnswerCase{"AnotherWord", "|jump|3|1|-2", std::nullopt},
                      AnswerCase{"TooFewFields", "|move|3|1", std::nullopt},
                      AnswerCase{"NotANumber", "|move|nan|1|2", std::nullopt},
                      AnswerCase{"ACommaIsNoDecimalPoint", "|move|1,5|1|2", std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(MoveServerTest, AnswersAClientOnLoopbackAndForgetsItWhenItLeaves) {
    move_server::MoveServer server(7);
    std::string error;
    // Port 0 lets the system pick a free port, so Port() is read only after Listen has succeeded.
    ASSERT_TRUE(server.Listen(0, "127.0.0.1", &error)) << error;
    engine::TcpSocket client = engine::TcpSocket::Connect("127.0.0.1", server.Port(), 2s);
    ASSERT_TRUE(client.IsOpen());
    // The server works only inside Step, so the connection has to be taken in here before the
    // clients are counted.
    server.Step(200ms);
    ASSERT_EQ(server.ClientCount(), 1u);
    // The second request is cut after "|mo" and completed by the next write, so the server must
    // keep an unfinished tail between reads. "junk" is complete but gets no answer.
    ASSERT_TRUE(client.WriteAll("|move|4|1|3;junk;|mo", 1s));
    ASSERT_TRUE(client.WriteAll("ve|-1|1|0;", 1s));
    std::string got;
    for (int i = 0; i < 100 && got.size() < 26; ++i) {
        server.Step(5ms);
        if (client.WaitReadable(5ms)) got += client.ReadAvailable().data;
    }
    EXPECT_EQ(got, "7|move|4|1|3;7|move|-1|1|0;");
    client.Close();
    // The server notices a closed connection while stepping, perhaps not in the first step.
    for (int i = 0; i < 50 && server.ClientCount() > 0; ++i)
        server.Step(5ms);
    EXPECT_EQ(server.ClientCount(), 0u);
}

}  // namespace

/*
 * Exercises TCP sockets over loopback with both ends held by one process. The fixture listens,
 * connects a client and accepts the server end; its tests then write on one side and read on the
 * other, with a LineCommandBuffer cutting the byte stream into commands at the semicolons. Waits
 * carry time limits, so lost data ends in a failed expectation and not in a hang. Two tests
 * outside the fixture cover a refused connection and an accept that nobody answers.
 */
#include "platform/net/TcpSocket.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/net/LineCommandBuffer.h"
#include "platform/net/TcpListener.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// A connected pair over loopback: the listener's side and the connecting side.
class TcpSocketTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        listener_ = TcpListener::Listen(0, &error);
        ASSERT_TRUE(listener_.IsOpen()) << error;
        ASSERT_NE(listener_.Port(), 0);
        // Connecting before Accept works on one thread, because the system completes the handshake
        // for a listening socket and queues the connection.
        client_ = TcpSocket::Connect("127.0.0.1", listener_.Port(), 2s, &error);
        ASSERT_TRUE(client_.IsOpen()) << error;
        server_ = listener_.Accept(2s, &error);
        ASSERT_TRUE(server_.IsOpen()) << error;
    }

    // Reads into `buffer` (bounded waits) until `count` commands arrived.
    static std::vector<std::string> ReadCommands(TcpSocket& socket, LineCommandBuffer& buffer,
                                                 size_t count) {
        std::vector<std::string> commands;
        // One read may hold half a command or several, so the loop counts commands, not reads. It
        // gives up after 100 waits of 50 ms, about 5 s, and returns what it has.
        for (int i = 0; i < 100 && commands.size() < count; ++i) {
            if (!socket.WaitReadable(50ms)) continue;
            const TcpReadResult read = socket.ReadAvailable(256);
            for (std::string& command : buffer.Append(read.data))
                commands.push_back(command);
            if (read.closed) break;
        }
        return commands;
    }

    TcpListener listener_;
    TcpSocket client_;
    TcpSocket server_;
};

TEST_F(TcpSocketTest, CommandsMakeTheRoundTrip) {
    LineCommandBuffer atServer;
    LineCommandBuffer atClient;

    ASSERT_TRUE(client_.WriteAll("|move|3|1|-2;", 1s));
    EXPECT_EQ(ReadCommands(server_, atServer, 1), std::vector<std::string>{"|move|3|1|-2"});
    // The newline after the first semicolon must not end up at the front of the second command.
    ASSERT_TRUE(server_.WriteAll("42|move|3|1|-2;\n43|move|0|0|0;", 1s));

    EXPECT_EQ(ReadCommands(client_, atClient, 2),
              (std::vector<std::string>{"42|move|3|1|-2", "43|move|0|0|0"}));
}

TEST_F(TcpSocketTest, PartialCommandWaitsForTheRestAcrossReads) {
    // Both reads share this buffer, since the tail 8|mo left by the first has to be joined with
    // ve|4|5|6 from the second.
    LineCommandBuffer buffer;

    ASSERT_TRUE(server_.WriteAll("7|move|1|2|3;8|mo", 1s));
    EXPECT_EQ(ReadCommands(client_, buffer, 1), std::vector<std::string>{"7|move|1|2|3"});
    EXPECT_EQ(buffer.Pending(), "8|mo");
    ASSERT_TRUE(server_.WriteAll("ve|4|5|6;", 1s));

    EXPECT_EQ(ReadCommands(client_, buffer, 1), std::vector<std::string>{"8|move|4|5|6"});
    EXPECT_TRUE(buffer.Pending().empty());
}

TEST_F(TcpSocketTest, ReadWithNothingWaitingReturnsAtOnce) {
    const TcpReadResult read = client_.ReadAvailable();

    EXPECT_TRUE(read.data.empty());
    EXPECT_FALSE(read.closed);
    EXPECT_FALSE(client_.WaitReadable(10ms));
}

TEST_F(TcpSocketTest, PeerClosingIsReportedAndClosesTheSocket) {
    server_.Close();

    // The end of the stream also makes a socket readable, so this succeeds although no data was
    // sent.
    ASSERT_TRUE(client_.WaitReadable(1s));
    const TcpReadResult read = client_.ReadAvailable();

    EXPECT_TRUE(read.closed);
    EXPECT_FALSE(client_.IsOpen());
    EXPECT_FALSE(client_.WriteAll("x;", 100ms));
}

TEST_F(TcpSocketTest, LargeWriteArrivesWhole) {
    const std::string payload(1 << 20, 'a');
    std::string received;
    // The payload is 1 MiB, which may be more than the socket buffers take, so the other end has
    // to be drained while WriteAll runs. The main thread reads received only after join.
    std::thread reader([&] {
        for (int i = 0; i < 400 && received.size() < payload.size(); ++i) {
            if (server_.WaitReadable(50ms)) received += server_.ReadAvailable(65536).data;
        }
    });

    EXPECT_TRUE(client_.WriteAll(payload, 5s));
    reader.join();
    EXPECT_EQ(received.size(), payload.size());
}

TEST(TcpConnectTest, RefusedConnectionIsReported) {
    uint16_t freePort = 0;
    {
        // The listener lives only in this block, so its port number is left with nobody listening
        // on it.
        TcpListener probe = TcpListener::Listen(0);
        ASSERT_TRUE(probe.IsOpen());
        freePort = probe.Port();
    }
    std::string error;

    const TcpSocket socket = TcpSocket::Connect("127.0.0.1", freePort, 1s, &error);

    EXPECT_FALSE(socket.IsOpen());
    EXPECT_NE(error.find("refused"), std::string::npos) << error;
}

TEST(TcpConnectTest, AcceptWithoutCallerTimesOut) {
    TcpListener listener = TcpListener::Listen(0);
    ASSERT_TRUE(listener.IsOpen());
    std::string error;

    EXPECT_FALSE(listener.Accept(20ms, &error).IsOpen());
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine

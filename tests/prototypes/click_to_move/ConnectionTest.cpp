// The networked prototype's wire side without a world: the splitter and the
// parser as tables, the rounding of destinations, the capped queue, and the
// connection against a real listening socket on loopback, a polite peer and
// a hostile one. Also built with ThreadSanitizer (the queue is shared by the
// reader thread and the main thread).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/net/TcpListener.h"
#include "platform/net/TcpSocket.h"
#include "prototypes/click_to_move/CommandQueue.h"
#include "prototypes/click_to_move/IntVector3.h"
#include "prototypes/click_to_move/Server.h"
#include "prototypes/click_to_move/ServerMessage.h"
#include "prototypes/click_to_move/SocketIncoming.h"

namespace {

using namespace std::chrono_literals;
using click_to_move::CommandQueue;
using click_to_move::ConnectionState;
using click_to_move::IntVector3;
using click_to_move::MovementMessage;
using click_to_move::Server;
using click_to_move::SocketIncoming;
using engine::LogCapture;
using engine::LogLevel;

// Takes commands oldest first until the queue reports empty, and leaves it empty. The result is
// complete only if nobody is still pushing, so with a live connection the reader must have stopped
// first.
std::vector<std::string> Drain(CommandQueue& queue) {
    std::vector<std::string> out;
    while (std::optional<std::string> c = queue.TryPop())
        out.push_back(*c);
    return out;
}

// --- splitting received text ------------------------------------------------------

struct SplitCase {
    const char* name;
    // Handed over one by one, as separate reads from a socket would be; a command may be cut at
    // any character.
    std::vector<std::string> chunks;
    std::vector<std::string> queued;  // after all chunks
    // Text after the last terminator, which waits for the next chunk.
    std::string tail;
};

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

// In the first case "1|move|1|2|3;2|mo" queues one command and leaves "2|mo"; the next chunk
// "ve|4|5|6;" completes it to "2|move|4|5|6". Blanks are stripped when a command is queued, not
// while it waits, so the tail " 2|b" keeps its space.
TEST_P(SplitTest, QueuesCompleteCommandsInOrderAndKeepsTheTail) {
    const SplitCase& c = GetParam();
    LogCapture log;
    CommandQueue queue;
    SocketIncoming incoming(queue);
    for (const std::string& chunk : c.chunks)
        incoming.StoreNewChunk(chunk);
    EXPECT_EQ(Drain(queue), c.queued);
    EXPECT_EQ(incoming.commands(), c.tail);
}

// A command that is empty or only blanks is not queued, which is why ";;" gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Chunks, SplitTest,
    ::testing::Values(
        SplitCase{"OneWholeAndAHalfThenTheRest", {"1|move|1|2|3;2|mo", "ve|4|5|6;"},
                  {"1|move|1|2|3", "2|move|4|5|6"}, ""},
        SplitCase{"TwoBareTerminatorsQueueNothing", {";;"}, {}, ""},
        SplitCase{"BlanksAroundACommandAreStripped", {"  \r\n7|move|0|0|0 \n;"},
                  {"7|move|0|0|0"}, ""},
        SplitCase{"NoTerminatorWaits", {"3|move|1"}, {}, "3|move|1"},
        SplitCase{"TheTailIsKeptUntrimmed", {"1|a|0|0|0; 2|b"}, {"1|a|0|0|0"}, " 2|b"},
        SplitCase{"ATerminatorAloneInAChunkEndsThePendingCommand", {"4|move|1|1|1", ";"},
                  {"4|move|1|1|1"}, ""},
        SplitCase{"EmptyChunksChangeNothing", {"", "5|m|1|2|3;", ""}, {"5|m|1|2|3"}, ""}),
    [](const auto& test) { return std::string(test.param.name); });

// "abc" starts a run without a terminator and logs; "def" continues it in silence. The terminator
// in ";x" ends the run, so "y" starts a new one and logs a second time.
TEST(SplitTest, AChunkWithoutTerminatorLogsOncePerRun) {
    LogCapture log;
    CommandQueue queue;
    SocketIncoming incoming(queue);
    incoming.StoreNewChunk("abc");
    incoming.StoreNewChunk("def");
    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Info), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "No command received"));
    incoming.StoreNewChunk(";x");
    incoming.StoreNewChunk("y");
    EXPECT_EQ(log.Count(LogLevel::Info), 2u);
}

// With a cap of 64, the second chunk of 50 would bring the text to 100, so the command is given
// up. Everything up to the next terminator still belongs to it, including "still the long one",
// and only what follows is queued. The 5000 characters count as one overflow.
TEST(SplitTest, ACommandLongerThanTheCapIsDroppedWholeWithOneWarning) {
    LogCapture log;
    CommandQueue queue;
    SocketIncoming incoming(queue, 64);
    for (int i = 0; i < 100; ++i)
        incoming.StoreNewChunk(std::string(50, 'x'));
    EXPECT_LE(incoming.commands().size(), 64u);
    incoming.StoreNewChunk("still the long one;8|move|1|1|1;");
    EXPECT_EQ(Drain(queue), std::vector<std::string>{"8|move|1|1|1"});
    EXPECT_EQ(incoming.Overflows(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

// With room for 8, pushes 0 to 7 are kept and the other 92 refused: a full queue turns away the
// newest and keeps the oldest. Taking "0" frees a place, so the next push succeeds.
TEST(CommandQueueTest, AFloodIsCappedAndReportedOnce) {
    LogCapture log;
    CommandQueue queue(8);
    for (int i = 0; i < 100; ++i)
        queue.Push(std::to_string(i));
    EXPECT_EQ(queue.Count(), 8u);
    EXPECT_EQ(queue.Dropped(), 92u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(queue.TryPop(), "0");
    EXPECT_TRUE(queue.Push("again"));
}

TEST(CommandQueueTest, OneThreadPushesWhileAnotherTakesInOrder) {
    // Room for more than the 20000 pushes, so none is dropped; a missing number would break the
    // sequence the other thread expects.
    CommandQueue queue(100000);
    constexpr int kCount = 20000;
    std::thread writer([&] {
        for (int i = 0; i < kCount; ++i)
            queue.Push(std::to_string(i));
    });
    int expected = 0;
    // Polls without sleeping, so that both threads are at the queue as often as possible.
    while (expected < kCount) {
        if (std::optional<std::string> c = queue.TryPop()) {
            ASSERT_EQ(*c, std::to_string(expected));
            ++expected;
        }
    }
    writer.join();
    EXPECT_EQ(queue.Count(), 0u);
}

// --- reading commands ---------------------------------------------------------------

struct ParseCase {
    const char* name;
    const char* command;
    bool valid;
    // Compared only for valid commands, so rows that expect a refusal leave the values out.
    int32_t id = 0;
    float x = 0, y = 0, z = 0;
};

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ChecksEveryField) {
    const ParseCase& c = GetParam();
    LogCapture log;
    const std::optional<click_to_move::MoveCommand> got = MovementMessage::Process(c.command);
    // Stops the test on a mismatch, since the lines below read the result of a valid command.
    ASSERT_EQ(got.has_value(), c.valid);
    if (!c.valid) {
        // A refusal logs exactly one error, however many fields are bad.
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        return;
    }
    EXPECT_EQ(got->id, c.id);
    // Exact comparison works because the table uses numbers that a float holds exactly, such as
    // 2.5 and -0.5.
    EXPECT_EQ(got->position.x, c.x);
    EXPECT_EQ(got->position.y, c.y);
    EXPECT_EQ(got->position.z, c.z);
}

// The id must fit a signed 32-bit integer: 2147483647 passes, one more is refused. NaN and inf are
// refused although common number parsers accept them, because a position has to be finite. Blanks
// around a field are allowed, but other characters left after the number, as in "1x" or "1,5", are
// not.
INSTANTIATE_TEST_SUITE_P(
    Commands, ParseTest,
    ::testing::Values(ParseCase{"FiveFields", "12|move|1|2.5|-3", true, 12, 1, 2.5f, -3},
                      ParseCase{"SixFieldsIgnoreTheExtra", "12|move|1|2|3|extra", true, 12, 1, 2, 3},
                      ParseCase{"FourFieldsAreTooFew", "12|move|1|2", false},
                      ParseCase{"AnEmptyCommand", "", false},
                      ParseCase{"TheWordIsNotExamined", "3||0|0|0", true, 3, 0, 0, 0},
                      ParseCase{"BadInteger", "x1|move|1|2|3", false},
                      ParseCase{"EmptyId", "|move|1|2|3", false},
                      ParseCase{"IdWithDecimals", "1.5|move|1|2|3", false},
                      ParseCase{"LargestId", "2147483647|move|0|0|0", true, 2147483647, 0, 0, 0},
                      ParseCase{"SmallestId", "-2147483648|move|0|0|0", true, INT32_MIN, 0, 0, 0},
                      ParseCase{"IdAboveThirtyTwoBits", "2147483648|move|0|0|0", false},
                      ParseCase{"NotANumber", "1|move|NaN|0|0", false},
                      ParseCase{"Infinity", "1|move|0|inf|0", false},
                      ParseCase{"FloatOverflow", "1|move|0|0|1e999", false},
                      ParseCase{"DecimalComma", "1|move|1,5|0|0", false},
                      ParseCase{"TrailingGarbage", "1|move|1x|0|0", false},
                      ParseCase{"BlanksAroundFields", "1| move | 1 |2 | 3", true, 1, 1, 2, 3},
                      ParseCase{"PlusSign", "+4|move|+1|0|-0.5", true, 4, 1, 0, -0.5f}),
    [](const auto& test) { return std::string(test.param.name); });

// Four bars give five fields, counting the empty ones at both ends. Fields are read by position,
// so dropping an empty one would shift those after it.
TEST(ParseTest, FieldsKeepEmptyOnes) {
    EXPECT_EQ(click_to_move::ServerMessage::FromString("|move||1|"),
              (std::vector<std::string>{"", "move", "", "1", ""}));
}

// --- move requests --------------------------------------------------------------------

struct RoundCase {
    const char* name;
    float x, y, z;
    // The whole request as sent, terminator included.
    const char* text;
};

class RoundTest : public ::testing::TestWithParam<RoundCase> {};

// A half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, -1.5 and -2.5 both give -2. Values
// between 0 and -0.5 round to minus zero, which must be written as "0" and not "-0".
TEST_P(RoundTest, RoundsHalvesToEvenAndWritesShortNumbers) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(MovementMessage(IntVector3(c.x, c.y, c.z)).BuildMessage(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Destinations, RoundTest,
    ::testing::Values(RoundCase{"WholeNumbers", 3, 1, -2, "|move|3|1|-2;"},
                      RoundCase{"HalvesGoToEven", 2.5f, 0.4f, -1.5f, "|move|2|0|-2;"},
                      RoundCase{"ThreeAndAHalfGivesFour", 3.5f, -2.5f, 0.5f, "|move|4|-2|0;"},
                      RoundCase{"MinusZeroIsWrittenZero", -0.4f, -0.5f, 0, "|move|0|0|0;"},
                      RoundCase{"Large", 1000.6f, -250.2f, 12.5f, "|move|1001|-250|12;"}),
    [](const auto& test) { return std::string(test.param.name); });

// Components are compared after rounding: a and b both become 1, 2, 3, while c differs in z. The
// argument is a pointer, and null simply compares unequal.
TEST(RoundTest, EqualsComparesComponentsAndRefusesNothing) {
    const IntVector3 a(1.2f, 2, 3), b(0.8f, 2.4f, 2.6f), c(1, 2, 4);
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(&c));
    EXPECT_FALSE(a.Equals(nullptr));
}

// --- the connection ---------------------------------------------------------------------

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 3s) {
    // The steady clock is not affected when the system time is adjusted. The condition is tested
    // before the deadline, so one that already holds succeeds at once.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// Runs a real client and plays its peer by hand. Connect joins the two and must come before Send
// or ReadFromClient; what the peer sends ends up in the client's queue, and what the client writes
// is read back from peer_. Since the client works on a thread of its own, tests wait for a state
// or a count before they check it.
class ConnectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        listener_ = engine::TcpListener::Listen(0, &error);
        ASSERT_TRUE(listener_.IsOpen()) << error;
    }
    // Starts the client and accepts its connection.
    void Connect() {
        // Start returns before the connection exists. The system can complete the peer's side
        // first, so the client's own state is awaited as well.
        server_.Start("127.0.0.1", listener_.Port());
        peer_ = listener_.Accept(3s);
        ASSERT_TRUE(peer_.IsOpen());
        ASSERT_TRUE(WaitFor([&] { return server_.state() == ConnectionState::Connected; }));
    }
    void Send(const std::string& text) { ASSERT_TRUE(peer_.WriteAll(text, 2s)); }
    // Gathers partial reads until enough bytes have come, and returns what there is when the time
    // runs out.
    std::string ReadFromClient(size_t bytes) {
        std::string got;
        WaitFor([&] {
            if (peer_.WaitReadable(5ms)) got += peer_.ReadAvailable(4096).data;
            return got.size() >= bytes;
        });
        return got;
    }

    // Members are destroyed in reverse order, so server_ goes first, while the log capture and the
    // sockets still exist.
    LogCapture log_;
    engine::TcpListener listener_;
    engine::TcpSocket peer_;
    Server server_;
};

TEST_F(ConnectionTest, SplitChunksAreQueuedInOrderAndTheReaderStopsWhenThePeerCloses) {
    Connect();
    Send("1|move|1|2");
    // The pauses make it likely that the reader gets the pieces separately, as TCP may join writes
    // that follow closely. The expected result is the same either way.
    std::this_thread::sleep_for(20ms);
    Send("|3;2|mo");
    std::this_thread::sleep_for(20ms);
    Send("ve|4|5|6;  ;");
    peer_.Close();
    // Once the reader has stopped nothing more can be queued, so the drain below sees all there
    // is. The blank command at the end of the last piece is not in it.
    ASSERT_TRUE(WaitFor([&] { return !server_.reading(); }));
    EXPECT_EQ(server_.state(), ConnectionState::Closed);
    EXPECT_EQ(Drain(server_.commandQueue()),
              (std::vector<std::string>{"1|move|1|2|3", "2|move|4|5|6"}));
    EXPECT_FALSE(server_.Write(MovementMessage(IntVector3(1, 1, 1))));
}

TEST_F(ConnectionTest, ProcessNextTakesOneCommandPerCallAndSkipsBadOnes) {
    Connect();
    Send("5|move|1|2|3;bad;6|move|4|5|6;");
    // Waiting for all three makes the empty result of the second call mean a bad command and not
    // an empty queue. The bad one is counted too, because commands are parsed only when taken; the
    // fourth call is empty because the queue is.
    ASSERT_TRUE(WaitFor([&] { return server_.commandQueue().Count() == 3; }));
    EXPECT_EQ(server_.ProcessNext()->id, 5);
    EXPECT_FALSE(server_.ProcessNext().has_value());
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "bad"));
    EXPECT_EQ(server_.ProcessNext()->id, 6);
    EXPECT_FALSE(server_.ProcessNext().has_value());
}

TEST_F(ConnectionTest, WritesReachThePeerWholeAndInOrder) {
    Connect();
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(server_.Write(MovementMessage(IntVector3(float(i), 1, -float(i)))));
    std::string expected;
    for (int i = 0; i < 20; ++i)
        expected += MovementMessage(IntVector3(float(i), 1, -float(i))).BuildMessage();
    // Comparing the joined text catches a lost, reordered or interleaved message.
    EXPECT_EQ(ReadFromClient(expected.size()), expected);
}

TEST_F(ConnectionTest, AHostilePeerCannotGrowMemoryOrFloodTheLog) {
    Connect();
    // 1048576 characters without a terminator, as a single command that never seems to end.
    const std::string megabyte(1 << 20, 'z');
    Send(megabyte);
    std::string flood;
    for (int i = 0; i < 5000; ++i)
        flood += std::to_string(i) + "|move|1|1|1;";
    // The leading terminator ends the oversized command, so the flood starts on a fresh one.
    Send(";" + flood);
    // Drops happen only if the queue's capacity is below the 5000 commands sent, so the flood must
    // stay larger than the default capacity.
    ASSERT_TRUE(WaitFor([&] { return server_.commandQueue().Dropped() > 0; }, 10s));
    EXPECT_LE(server_.commandQueue().Count(), CommandQueue::kDefaultCapacity);
    // Counted before anything is taken from the full queue: a pop makes room,
    // and the drops after it are a new run with a warning of its own.
    EXPECT_LE(log_.Count(LogLevel::Warning), 2u);
    // The megabyte arrives in many chunks without a terminator, yet that message appears once per
    // run and not once per chunk.
    EXPECT_LE(log_.Count(LogLevel::Info), 3u);
    // The oldest command has survived the flood; the later ones were refused.
    EXPECT_EQ(server_.commandQueue().TryPop(), "0|move|1|1|1");
    const auto before = std::chrono::steady_clock::now();
    // Stopping must be quick even with a full queue that nobody empties.
    server_.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
    EXPECT_FALSE(server_.reading());
}

TEST_F(ConnectionTest, WritesBeforeTheConnectionAreRefused) {
    EXPECT_FALSE(server_.Write(MovementMessage(IntVector3(1, 1, 1))));
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Not connected"));
}

TEST_F(ConnectionTest, ARefusedConnectionFailsWithoutBlockingTheCaller) {
    // The port was just in use by this test and is then closed, so the connection is refused
    // there.
    const uint16_t port = listener_.Port();
    listener_.Close();
    const auto before = std::chrono::steady_clock::now();
    server_.Start("127.0.0.1", port, 500ms);
    // The call returns well within the 500 ms allowed for connecting, which shows that the attempt
    // is made off the caller's thread.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 100ms);
    ASSERT_TRUE(WaitFor([&] { return server_.state() == ConnectionState::Failed; }));
    EXPECT_FALSE(server_.error().empty());
    EXPECT_FALSE(server_.Write(MovementMessage(IntVector3(1, 1, 1))));
}

TEST_F(ConnectionTest, StopEndsTheConnectionAndItCanStartAgain) {
    Connect();
    server_.Stop();
    // Checked without waiting: when Stop returns, the reader has already ended.
    EXPECT_FALSE(server_.reading());
    ASSERT_TRUE(peer_.WaitReadable(2s));
    EXPECT_TRUE(peer_.ReadAvailable().closed);
    // The same Server object and listener are used again; Connect puts the new connection in
    // peer_.
    Connect();
    Send("9|move|0|0|0;");
    ASSERT_TRUE(WaitFor([&] { return server_.commandQueue().Count() == 1; }));
}

TEST_F(ConnectionTest, WritesNeverWaitAndAPeerGoingAwayEndsTheReaderWithoutASignal) {
    Connect();
    // Nothing reads the peer's side: the client's sends fill the buffers and
    // time out on the connection's thread, never in Write.
    const auto before = std::chrono::steady_clock::now();
    int accepted = 0;
    // Some writes may be refused while nobody reads, so only the time taken and at least one
    // success are required.
    for (int i = 0; i < 2000; ++i)
        accepted += server_.Write(MovementMessage(IntVector3(float(i), 0, 0))) ? 1 : 0;
    EXPECT_LT(std::chrono::steady_clock::now() - before, 500ms);
    EXPECT_GT(accepted, 0);
    peer_.Close();
    // On POSIX systems, sending to a closed peer raises a signal that by default ends the process,
    // so getting here shows it was held off. The limit is longer than usual because a send in
    // progress may have to time out first.
    ASSERT_TRUE(WaitFor([&] { return !server_.reading(); }, 5s));
}

}  // namespace

// The walk step's direction choice against the step as the rules read it
// (an ordered list of entries, one draw per pick), compared exactly: every
// sequence of picks is enumerated with its probability.
#include "board/layout/DirectionChoice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "LiteralLayout.h"

namespace {

using direction_choice::Counts;

// The direction taken and the entries left (as counts per direction).
using Outcome = std::pair<int, Counts>;
using Distribution = std::map<Outcome, double>;

// Runs `run(pick)` for every sequence of picks, each pick uniform over its
// range, and adds up the probability of each outcome.
template <class Run>
Distribution Enumerate(Run run) {
    Distribution result;
    // Works like an odometer whose length can change. A pick past the end adds a digit at 0, and
    // earlier picks replay their stored digit. After a run the last digit goes up by one and
    // used-up digits are dropped. If a run draws pick(2), then pick(3) only after a 0, the runs
    // are (0,0), (0,1), (0,2) and (1). A run that draws nothing happens once.
    std::vector<std::pair<int, int>> digits;  // (pick, range) along the current run
    while (true) {
        size_t at = 0;
        double p = 1;
        auto pick = [&](int range) {
            if (at == digits.size()) digits.push_back({0, range});
            // A replayed pick must ask for the same range as before, so `run` may depend on
            // nothing but its picks. Hidden state carried between runs would show up here.
            EXPECT_EQ(digits[at].second, range);
            p /= range;
            return digits[at++].first;
        };
        result[run(pick)] += p;
        digits.resize(at);
        while (!digits.empty() && ++digits.back().first == digits.back().second)
            digits.pop_back();
        if (digits.empty()) break;
    }
    return result;
}

Counts CountsOf(const std::vector<int>& list) {
    Counts counts{};
    for (int d : list)
        ++counts[static_cast<size_t>(d)];
    return counts;
}

// `open` is a bit mask with bit d set when direction d can be entered, so 0b0010 opens direction 1
// alone. The list order left by the step is dropped by CountsOf: later picks are uniform over the
// entries, so only how often each direction occurs matters.
Distribution Literal(const std::vector<int>& entries, int direction, unsigned open, bool turn) {
    return Enumerate([&](auto& pick) {
        std::vector<int> d = entries;
        const int b = layout_test::LiteralDirection(
            d, direction, turn, [open](int way) { return ((open >> way) & 1u) != 0; }, pick);
        return Outcome{b, CountsOf(d)};
    });
}

void ExpectSame(const Distribution& want, const Distribution& got) {
    // Equal sizes plus every wanted outcome being found means neither side has an extra outcome. A
    // failed ASSERT leaves just this helper, so the caller's loops go on to the next case. The
    // tolerance absorbs rounding from adding fractions in a different order.
    ASSERT_EQ(want.size(), got.size());
    for (const auto& [outcome, p] : want) {
        const auto found = got.find(outcome);
        ASSERT_NE(found, got.end()) << "direction " << outcome.first;
        EXPECT_NEAR(found->second, p, 1e-12) << "direction " << outcome.first;
    }
}

// Every list of up to four entries (repeats included), in direction order.
std::vector<std::vector<int>> AllEntryLists() {
    // Counts through all base-4 numbers of each length and keeps the sorted ones, so {0,1} stays
    // and {1,0} is dropped. That leaves one list per set of counts: 1 + 4 + 10 + 20 + 35 = 70
    // lists, starting with the empty one.
    std::vector<std::vector<int>> lists{{}};
    for (size_t length = 1; length <= 4; ++length) {
        std::vector<int> list(length, 0);
        while (true) {
            if (std::is_sorted(list.begin(), list.end())) lists.push_back(list);
            size_t i = 0;
            while (i < length && ++list[i] == 4)
                list[i++] = 0;
            if (i == length) break;
        }
    }
    return lists;
}

TEST(DirectionChoice, TheStepMatchesTheRulesForEveryCell) {
    // Lists with repeats are needed because a turn can put the incoming direction back while it is
    // already listed. Closed boards (open 0) and empty lists are included as well.
    for (const std::vector<int>& entries : AllEntryLists()) {
        for (int direction = 0; direction < 4; ++direction) {
            for (unsigned open = 0; open < 16; ++open) {
                for (bool turn : {false, true}) {
                    SCOPED_TRACE(testing::Message() << "entries " << testing::PrintToString(entries)
                                                    << " direction " << direction << " open "
                                                    << open << " turn " << turn);
                    const Distribution got = Enumerate([&](auto& pick) {
                        Counts d = CountsOf(entries);
                        const int b = direction_choice::Step(d, direction, open, turn, pick);
                        return Outcome{b, d};
                    });
                    ExpectSame(Literal(entries, direction, open, turn), got);
                }
            }
        }
    }
}

TEST(DirectionChoice, TheTablesMatchTheRulesForEveryPlainCell) {
    for (unsigned set = 0; set < 16; ++set) {
        std::vector<int> entries;
        for (int d = 0; d < 4; ++d)
            if ((set >> d) & 1u) entries.push_back(d);
        for (int direction = 0; direction < 4; ++direction) {
            for (unsigned open = 0; open < 16; ++open) {
                for (bool turn : {false, true}) {
                    SCOPED_TRACE(testing::Message() << "set " << set << " direction " << direction
                                                    << " open " << open << " turn " << turn);
                    // Here a whole step is a single draw of a table row, each row equally likely.
                    // Several rows can lead to the same outcome, so their shares are added up
                    // before comparing with the step-by-step distribution.
                    const int draws =
                        turn ? direction_choice::kTurnDraws : direction_choice::kStraightDraws;
                    Distribution got;
                    for (int draw = 0; draw < draws; ++draw) {
                        DirectionSet d;
                        d.mask = static_cast<uint8_t>(set);
                        // FromRow changes `d`, so each draw needs a fresh set. It takes `open`
                        // before `direction`, while Step takes them the other way round.
                        const int b = direction_choice::FromRow(direction_choice::Row(turn, draw),
                                                                d, open, direction);
                        got[{b, d.Counts()}] += 1.0 / draws;
                    }
                    ExpectSame(Literal(entries, direction, open, turn), got);
                }
            }
        }
    }
}

TEST(DirectionChoice, NoFreeNeighbourLeavesTheCellAlone) {
    engine::RandomState random;
    DirectionSet d;
    d.mask = 0b0101;
    const engine::RandomState before = random;
    // The entries 0 and 2 must survive. This differs from a step that tries its entries and finds
    // none open, which also returns -1 but refills the list with all four directions.
    EXPECT_EQ(ChooseDirection(false, 0, d, 1, random), -1);
    EXPECT_EQ(d.mask, 0b0101);
    // Equal next values show that the call left the generator where it was. `before` is const, so
    // the draw is made on a temporary copy of it.
    EXPECT_EQ(random.NextUInt(), engine::RandomState(before).NextUInt()) << "nothing drawn";
}

}  // namespace

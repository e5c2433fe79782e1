// Which block a letter hint reveals, on plain block flags.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/tools/BoardTools.h"

namespace {

using BoardTools::BlockFlags;
using BoardTools::ChooseHintLetter;
using BoardTools::HintChoice;
using Kind = HintChoice::Kind;

// The first flag of a block is found, the second is hinted.
constexpr BlockFlags o{false, false};  // hidden
constexpr BlockFlags h{false, true};   // hinted
constexpr BlockFlags f{true, false};   // found

// A value of -1 in wholeWord or completing means there is no such word. An expected nullopt means
// nothing is left to hint.
struct Case {
    std::string name;
    std::vector<std::vector<BlockFlags>> words;
    int wholeWord;
    int completing;
    std::optional<HintChoice> expected;
};

TEST(HintChoiceTest, FollowsTheWordOrderAndNeverSticks) {
    // The fields of an expected choice are the kind, the word index, the block index, and whether
    // this block is the last hidden one. For example, {h, o, o} as word 2 gives block 1 with
    // false, since block 2 stays hidden, while {h, o} gives block 1 with true. Complete has no
    // block to reveal, hence its -1. The order of preference is a fully hinted word, a partly
    // hinted one, the word shown whole, then the first with a hidden block.
    const std::vector<Case> cases = {
        {"first hidden word", {{o, o, o}, {o, o}}, -1, -1, HintChoice{Kind::Reveal, 0, 0, false}},
        {"found words are skipped",
         {{f, f, f}, {o, o}},
         -1,
         -1,
         HintChoice{Kind::Reveal, 1, 0, false}},
        {"the hinted word first, whatever its index",
         {{o, o, o}, {o, o}, {h, o, o}},
         -1,
         -1,
         HintChoice{Kind::Reveal, 2, 1, false}},
        {"then the word shown whole",
         {{o, o, o}, {o, o, o}},
         1,
         -1,
         HintChoice{Kind::Reveal, 1, 0, false}},
        {"the hinted word before the word shown whole",
         {{o, o}, {o, o}, {h, o}},
         1,
         -1,
         HintChoice{Kind::Reveal, 2, 1, true}},
        {"the last hidden block completes",
         {{h, h, o}},
         -1,
         -1,
         HintChoice{Kind::Reveal, 0, 2, true}},
        {"a found word shown whole gives way",
         {{o, o}, {f, f}},
         1,
         -1,
         HintChoice{Kind::Reveal, 0, 0, false}},
        {"a fully hinted word is completed free",
         {{o, o}, {h, h}},
         -1,
         -1,
         HintChoice{Kind::Complete, 1, -1, false}},
        {"a word being completed is left alone",
         {{o, o}, {h, h}},
         -1,
         1,
         HintChoice{Kind::Reveal, 0, 0, false}},
        {"a whole word out of range is ignored",
         {{o}},
         7,
         -1,
         HintChoice{Kind::Reveal, 0, 0, true}},
        {"every word found", {{f, f}, {f, f, f}}, -1, -1, std::nullopt},
        {"no words", {}, -1, -1, std::nullopt},
    };
    for (const Case& c : cases) {
        // The case name is printed on failure, because the loop runs all cases inside one test.
        EXPECT_EQ(ChooseHintLetter(c.words, c.wholeWord, c.completing), c.expected) << c.name;
    }
}

}  // namespace

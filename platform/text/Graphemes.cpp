/*
 * Cuts text into user-perceived letters with ICU's character break iterator, or into code points
 * when ICU is not available. The text is first rebuilt as well-formed UTF-8, and the work is done
 * on the byte offsets where its letters end, so those offsets belong to the rebuilt copy and not
 * to the caller's text. First is a Substring of one letter, and Code builds on First and keeps a
 * process-wide table of numbers under a mutex.
 */
#include "platform/text/Graphemes.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <map>
#include <memory>
#include <mutex>

#include "platform/engine/Log.h"
#include "platform/text/Utf8.h"

namespace engine {
namespace {

struct BreakIteratorClose {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

// One character break iterator per thread; ICU iterators are not shared.
UBreakIterator* CharacterBreaks() {
    // The initializer runs once per thread, so a failed open is logged once there and the null
    // stays; LetterEnds then uses its fallback.
    thread_local std::unique_ptr<UBreakIterator, BreakIteratorClose> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        UBreakIterator* made = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status);
        if (U_FAILURE(status)) {
            Log::Error(std::string("Text: no letter breaks from ICU: ") + u_errorName(status));
            made = nullptr;
        }
        return std::unique_ptr<UBreakIterator, BreakIteratorClose>(made);
    }();
    return iterator.get();
}

// Byte offsets where letters of well-formed `text` end, in order.
std::vector<size_t> LetterEnds(const std::string& text) {
    std::vector<size_t> ends;
    if (text.empty()) return ends;
    UBreakIterator* breaks = CharacterBreaks();
    UErrorCode status = U_ZERO_ERROR;
    UText* utext = breaks ? utext_openUTF8(nullptr, text.data(),
                                           static_cast<int64_t>(text.size()), &status)
                          : nullptr;
    if (utext && U_SUCCESS(status)) ubrk_setUText(breaks, utext, &status);
    if (!utext || U_FAILURE(status)) {
        // Without ICU every code point is a letter of its own.
        size_t pos = 0;
        while (pos < text.size()) {
            Utf8::DecodeNext(text, pos);
            ends.push_back(pos);
        }
    } else {
        // Setting the text puts the iterator at offset 0, so the first ubrk_next gives the end of
        // the first letter.
        for (int32_t end = ubrk_next(breaks); end != UBRK_DONE; end = ubrk_next(breaks))
            ends.push_back(static_cast<size_t>(end));
    }
    if (utext) utext_close(utext);
    return ends;
}

std::string WellFormed(std::string_view text) {
    return Utf8::Encode(Utf8::Decode(text));
}

}  // namespace

std::vector<std::string> Graphemes::Split(std::string_view text) {
    const std::string clean = WellFormed(text);
    std::vector<std::string> letters;
    size_t start = 0;
    for (size_t end : LetterEnds(clean)) {
        letters.push_back(clean.substr(start, end - start));
        start = end;
    }
    return letters;
}

size_t Graphemes::Count(std::string_view text) {
    return LetterEnds(WellFormed(text)).size();
}

std::string Graphemes::Substring(std::string_view text, size_t start, size_t length) {
    const std::string clean = WellFormed(text);
    const std::vector<size_t> ends = LetterEnds(clean);
    if (start >= ends.size() || length == 0) return {};
    const size_t from = start == 0 ? 0 : ends[start - 1];
    // Comparing with the letters left avoids start + length, which could wrap for npos. With 5
    // letters, start 3 and length npos give last = 4; start 1 and length 2 give last = 2.
    const size_t last = length >= ends.size() - start ? ends.size() - 1 : start + length - 1;
    return clean.substr(from, ends[last] - from);
}

std::string Graphemes::First(std::string_view text) {
    return Substring(text, 0, 1);
}

char32_t Graphemes::Code(std::string_view letter) {
    const std::string first = First(letter);
    if (first.empty()) return 0;
    size_t pos = 0;
    const char32_t codePoint = Utf8::DecodeNext(first, pos);
    if (pos == first.size()) return codePoint;
    // Kept for the life of the process so that a number never changes its letter.
    static std::mutex mutex;
    static std::map<std::string, char32_t, std::less<>> numbers;
    std::lock_guard<std::mutex> lock(mutex);
    auto found = numbers.find(first);
    if (found != numbers.end()) return found->second;
    // Starts just above the last code point, 0x10FFFF, and grows by one per new letter. The
    // numbers follow the order of first use, so they can differ between runs. The lock covers size
    // and insertion together; otherwise two threads could hand out the same number.
    const char32_t number = 0x110000 + static_cast<char32_t>(numbers.size());
    numbers.emplace(first, number);
    return number;
}

}  // namespace engine

/*
 * Upper-cases UTF-8 text with ICU under the locale that a language stem stands for. The text is
 * first rebuilt as well-formed UTF-8, and that copy is what ToUpper returns, with a warning
 * logged, when ICU fails.
 */
#include "platform/text/TextCase.h"

#include <unicode/ucasemap.h>

#include <memory>

#include "platform/engine/Log.h"
#include "platform/text/Utf8.h"

namespace engine {
namespace {

struct CaseMapClose {
    void operator()(UCaseMap* map) const { ucasemap_close(map); }
};

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string TextCase::LocaleOf(std::string_view stem) {
    if (!stem.empty() && stem.back() == '_') stem.remove_suffix(1);
    std::string locale;
    for (char c : stem) {
        const char lower = Lower(c);
        // One character that is not a letter drops the whole stem: "pt_" gives "pt", but "pt_br"
        // gives "en" because of its inner "_".
        if (lower < 'a' || lower > 'z') return "en";
        locale += lower;
    }
    return locale.empty() || locale == "us" ? "en" : locale;
}

std::string TextCase::ToUpper(std::string_view text, std::string_view languageStem) {
    const std::string clean = Utf8::Encode(Utf8::Decode(text));
    if (clean.empty()) return clean;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCaseMap, CaseMapClose> map(
        ucasemap_open(LocaleOf(languageStem).c_str(), 0, &status));
    if (U_FAILURE(status)) {
        Log::Warning(std::string("Text: no case mapping from ICU: ") + u_errorName(status));
        return clean;
    }
    std::string out(clean.size() + 16, '\0');
    // Upper case can need more bytes than the input. The first try has 16 to spare; on overflow
    // ICU returns the length needed, and the second try uses exactly that.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // ICU functions do nothing when status already holds a failure, so the overflow must be
        // cleared.
        status = U_ZERO_ERROR;
        const int32_t length =
            ucasemap_utf8ToUpper(map.get(), out.data(), static_cast<int32_t>(out.size()),
                                 clean.data(), static_cast<int32_t>(clean.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.assign(static_cast<size_t>(length), '\0');
            continue;
        }
        if (U_FAILURE(status)) break;
        out.resize(static_cast<size_t>(length));
        return out;
    }
    Log::Warning(std::string("Text: upper case failed: ") + u_errorName(status));
    return clean;
}

}  // namespace engine

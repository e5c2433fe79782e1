/*
 * Decides which words of a given set the installed word list of a language knows. WordListOf finds
 * the source for a stem, Unavailable tells whether it can be used on this machine, and KnownWords
 * then picks the method by the kind of list: reading the file and comparing entries, or asking
 * Hunspell or Voikko. Unavailable has to be asked first, because KnownWords reports an unusable
 * source as an empty set, just as if no word were known. Results are the caller's own words in the
 * caller's spelling, which is expected in upper case.
 */
#include "DebianWordList.h"

#include <unicode/ucnv.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#ifdef TESSALY_HAVE_HUNSPELL
#include <hunspell.h>
#endif
#ifdef TESSALY_HAVE_VOIKKO
#include <libvoikko/voikko.h>
#endif

#include "platform/text/Graphemes.h"
#include "platform/text/TextCase.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// For Voikko the third field is a language code, not a path. The encoding field is read for Plain
// lists alone; Stems and Affixed sources get theirs from the dictionary. WordListOf hands out
// pointers into this table.
const WordListSource kSources[] = {
    {"us", ListKind::Plain, "/usr/share/dict/american-english"},
    {"fr", ListKind::Plain, "/usr/share/dict/french"},
    {"de", ListKind::Plain, "/usr/share/dict/ngerman"},
    {"es", ListKind::Plain, "/usr/share/dict/spanish"},
    {"it", ListKind::Plain, "/usr/share/dict/italian"},
    {"pt", ListKind::Plain, "/usr/share/dict/portuguese"},
    {"nl", ListKind::Plain, "/usr/share/dict/dutch"},
    {"sv", ListKind::Plain, "/usr/share/dict/swedish", "ISO-8859-1"},
    {"pl", ListKind::Plain, "/usr/share/dict/polish"},
    {"uk", ListKind::Plain, "/usr/share/dict/ukrainian"},
    {"da", ListKind::Plain, "/usr/share/dict/danish"},
    {"no", ListKind::Plain, "/usr/share/dict/bokmaal", "ISO-8859-1"},
    {"bg", ListKind::Plain, "/usr/share/dict/bulgarian"},
    {"ru", ListKind::Stems, "/usr/share/hunspell/ru_RU.dic"},
    {"ar", ListKind::Stems, "/usr/share/hunspell/ar.dic"},
    {"cs", ListKind::Stems, "/usr/share/hunspell/cs_CZ.dic"},
    {"fi", ListKind::Voikko, "fi"},
    {"el", ListKind::Stems, "/usr/share/hunspell/el_GR.dic"},
    {"hu", ListKind::Stems, "/usr/share/hunspell/hu_HU.dic"},
    {"id", ListKind::Stems, "/usr/share/hunspell/id_ID.dic"},
    {"lt", ListKind::Stems, "/usr/share/hunspell/lt_LT.dic"},
    {"ro", ListKind::Stems, "/usr/share/hunspell/ro_RO.dic"},
    {"sk", ListKind::Stems, "/usr/share/hunspell/sk_SK.dic"},
    {"sl", ListKind::Affixed, "/usr/share/hunspell/sl_SI.dic"},
    {"th", ListKind::Stems, "/usr/share/hunspell/th_TH.dic"},
    {"tr", ListKind::Stems, "/usr/share/hunspell/tr_TR.dic"},
    {"hr", ListKind::Stems, "/usr/share/hunspell/hr_HR.dic"},
    {"kk", ListKind::Stems, "/usr/share/hunspell/kk_KZ.dic"},
    {"bn", ListKind::Stems, "/usr/share/hunspell/bn_BD.dic"},
    {"fa", ListKind::Stems, "/usr/share/hunspell/fa_IR.dic"},
    {"hi", ListKind::Stems, "/usr/share/hunspell/hi_IN.dic"},
    {"sr", ListKind::Stems, "/usr/share/hunspell/sr_RS.dic"},
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Text in `encoding` as UTF-8, through ICU's converters.
std::string ToUtf8(const std::string& text, const std::string& encoding) {
    if (encoding == "UTF-8" || text.empty()) return text;
    // Leaves four bytes of output per input byte, plus room for the terminator. If that were too
    // small, ICU would set a failure status and the result would be empty.
    std::string out(text.size() * 4 + 4, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        ucnv_convert("UTF-8", encoding.c_str(), out.data(), static_cast<int32_t>(out.size()),
                     text.data(), static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status)) return {};
    out.resize(static_cast<size_t>(length));
    return out;
}

// The way back, used to put a word into a dictionary's own encoding. A failed conversion gives an
// empty string, which FromAffixRules counts as an unknown word.
std::string FromUtf8(const std::string& text, const std::string& encoding) {
    if (encoding == "UTF-8" || text.empty()) return text;
    std::string out(text.size() * 2 + 4, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        ucnv_convert(encoding.c_str(), "UTF-8", out.data(), static_cast<int32_t>(out.size()),
                     text.data(), static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status)) return {};
    out.resize(static_cast<size_t>(length));
    return out;
}

// Joins a base letter and its combining mark into one character where Unicode has one, so an entry
// stored as e plus accent matches é. Only list entries pass through here, so the wanted words must
// already be composed.
std::string Nfc(const std::string& utf8) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
    // UTF-16 never needs more units than UTF-8 has bytes. The later buffers allow threefold growth
    // in normalizing and three bytes per unit on the way back.
    std::vector<UChar> in(utf8.size() + 1);
    int32_t inLength = 0;
    u_strFromUTF8(in.data(), static_cast<int32_t>(in.size()), &inLength, utf8.data(),
                  static_cast<int32_t>(utf8.size()), &status);
    std::vector<UChar> out(static_cast<size_t>(inLength) * 3 + 4);
    const int32_t outLength = unorm2_normalize(nfc, in.data(), inLength, out.data(),
                                               static_cast<int32_t>(out.size()), &status);
    std::string result(static_cast<size_t>(outLength) * 3 + 4, '\0');
    int32_t resultLength = 0;
    u_strToUTF8(result.data(), static_cast<int32_t>(result.size()), &resultLength, out.data(),
                outLength, &status);
    // One check covers all the calls, since ICU functions do nothing once the status holds a
    // failure. The text is then returned unnormalized.
    if (U_FAILURE(status)) return utf8;
    result.resize(static_cast<size_t>(resultLength));
    return result;
}

// The encoding a hunspell dictionary names in the SET line of its .aff file.
std::string DictionaryEncoding(const std::string& dicPath) {
    // The .aff file is expected beside the .dic file under the same name. If it is missing or has
    // no SET line, UTF-8 is assumed.
    std::ifstream aff(fs::path(dicPath).replace_extension(".aff"));
    std::string line;
    while (std::getline(aff, line)) {
        if (line.rfind("SET ", 0) != 0) continue;
        std::string name = line.substr(4);
        // Removes trailing blanks and the carriage return of Windows line ends, which would
        // otherwise become part of the encoding name.
        name.erase(name.find_last_not_of(" \t\r") + 1);
        return name;
    }
    return "UTF-8";
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would not end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Russian lists write some words with Ё where texts use Е, and the reverse.
std::set<std::string> Spellings(const std::string& word) {
    // Each variant changes all such letters at once, so mixed spellings are not tried. These are
    // Cyrillic letters; words in Latin script come back as a single spelling.
    return {word, Replace(word, "Ё", "Е"), Replace(word, "Е", "Ё")};
}

std::set<std::string> FromEntries(const WordListSource& source, const std::string& stem,
                                  const std::set<std::string>& wanted) {
    const bool stems = source.kind == ListKind::Stems;
    const std::string encoding = stems ? DictionaryEncoding(source.path) : source.encoding;
    std::set<std::string> spellings;
    // The longest spelling in bytes, used below to pass over long entries before the costlier
    // normalizing and upper-casing.
    size_t longest = 0;
    for (const std::string& word : wanted) {
        for (const std::string& spelling : Spellings(word)) {
            spellings.insert(spelling);
            longest = std::max(longest, spelling.size());
        }
    }
    std::vector<std::string> lines = SplitLines(ToUtf8(ReadAll(source.path), encoding));
    std::set<std::string> found;
    // A hunspell .dic file begins with its entry count, which is no word; a plain list begins with
    // a word.
    for (size_t i = stems ? 1 : 0; i < lines.size(); ++i) {
        // Cuts the affix flags off, so "dog/S" leaves "dog". Stems are compared without applying
        // those flags, so an inflected form is found only if it has an entry of its own.
        std::string entry = lines[i].substr(0, lines[i].find('/'));
        if (stems) entry = entry.substr(0, entry.find_first_of(" \t"));
        // Strips a UTF-8 byte order mark, which would keep the first word of a plain list from
        // matching.
        if (entry.rfind("\xEF\xBB\xBF", 0) == 0) entry.erase(0, 3);
        // A capital letter takes at most a few more bytes than its small one.
        if (entry.empty() || entry.size() > longest + 8) continue;
        const std::string upper = engine::TextCase::ToUpper(Nfc(entry), stem);
        if (spellings.count(upper)) found.insert(upper);
    }
    std::set<std::string> known;
    // Leads from the found spelling back to the wanted one: with ЕЛКА wanted and Ёлка in the list,
    // ЁЛКА is found and ЕЛКА is reported as known.
    for (const std::string& word : wanted) {
        for (const std::string& spelling : Spellings(word)) {
            if (found.count(spelling)) known.insert(word);
        }
    }
    return known;
}

#ifdef TESSALY_HAVE_HUNSPELL
// Hunspell applies the affix rules itself, so inflected forms without their own entry can be
// accepted, unlike in FromEntries.
std::set<std::string> FromAffixRules(const WordListSource& source,
                                     const std::set<std::string>& wanted) {
    const std::string dic = source.path;
    const std::string aff = fs::path(dic).replace_extension(".aff").string();
    Hunhandle* handle = Hunspell_create(aff.c_str(), dic.c_str());
    // Hunspell compares bytes in the dictionary's encoding, so each word is converted before the
    // call.
    const std::string encoding = Hunspell_get_dic_encoding(handle);
    std::set<std::string> known;
    for (const std::string& word : wanted) {
        const std::string bytes = FromUtf8(word, encoding);
        if (!bytes.empty() && Hunspell_spell(handle, bytes.c_str()) != 0) known.insert(word);
    }
    Hunspell_destroy(handle);
    return known;
}
#endif

#ifdef TESSALY_HAVE_VOIKKO
// Words go in as UTF-8 without conversion. Any answer other than VOIKKO_SPELL_OK, errors included,
// leaves the word unknown.
std::set<std::string> FromVoikko(const WordListSource& source,
                                 const std::set<std::string>& wanted) {
    const char* error = nullptr;
    VoikkoHandle* handle = voikkoInit(&error, source.path, nullptr);
    std::set<std::string> known;
    if (handle == nullptr) return known;
    for (const std::string& word : wanted) {
        if (voikkoSpellCstr(handle, word.c_str()) == VOIKKO_SPELL_OK) known.insert(word);
    }
    voikkoTerminate(handle);
    return known;
}
#endif

}  // namespace

// Takes LF, CR and CRLF alike and drops empty lines, so "A\r\n\r\nB" gives "A" and "B". A last
// line without a line end is kept.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line.clear();
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Returns null for a language without a source, such as "ms".
const WordListSource* WordListOf(const std::string& stem) {
    for (const WordListSource& source : kSources) {
        if (stem == source.stem) return &source;
    }
    return nullptr;
}

// An empty string means the source can be used; otherwise the text is the reason shown for a
// skipped test.
std::string Unavailable(const WordListSource& source) {
    switch (source.kind) {
        case ListKind::Voikko: {
#ifdef TESSALY_HAVE_VOIKKO
            const char* error = nullptr;
            // Opened only to learn whether the dictionary exists, and closed again at once.
            VoikkoHandle* handle = voikkoInit(&error, source.path, nullptr);
            if (handle == nullptr) return std::string("Voikko has no ") + source.path;
            voikkoTerminate(handle);
            return {};
#else
            return "built without libvoikko";
#endif
        }
        case ListKind::Affixed:
#ifndef TESSALY_HAVE_HUNSPELL
            return "built without libhunspell";
#endif
        // With Hunspell built in, Affixed falls through to here, because it needs its .dic file on
        // disk just like the other two.
        case ListKind::Plain:
        case ListKind::Stems:
            break;
    }
    std::error_code error;
    if (!fs::exists(source.path, error)) return std::string(source.path) + " is not installed";
    return {};
}

std::set<std::string> KnownWords(const WordListSource& source, const std::string& stem,
                                 const std::set<std::string>& wanted) {
    switch (source.kind) {
        case ListKind::Affixed:
#ifdef TESSALY_HAVE_HUNSPELL
            return FromAffixRules(source, wanted);
#else
            return {};
#endif
        case ListKind::Voikko:
#ifdef TESSALY_HAVE_VOIKKO
            return FromVoikko(source, wanted);
#else
            return {};
#endif
        case ListKind::Plain:
        case ListKind::Stems:
            break;
    }
    return FromEntries(source, stem, wanted);
}

}  // namespace content

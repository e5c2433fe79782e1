/*
 * Expands a compact table of UTF-8 strings, one per language code, into alphabets of single
 * letters. The table is expanded once, on the first lookup, and lookups then scan that list in
 * table order. Codes are normalised before comparing, so Has and For agree on which languages have
 * an alphabet.
 */
#include "search_board/layout/CharacterStore.h"

#include <algorithm>
#include <cctype>

#include "platform/text/Utf8.h"

namespace {

struct Entry {
    const char* code;
    const char* letters;
};

// The letters of each alphabet; their order only matters as the range of a
// uniform random index.
constexpr Entry kTable[] = {
    {"us", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {"ar", "ءأآإؤائةبثتحجدخرذسزصشطضعظغفكقملهنىوي"},
    {"az", "ÖƏĞÇACBEDGFIHKJMLONQPSRUTWVYXZÜŞ"},
    {"bg", "БАГВЕДЗЖЙИЛКНМПОСРУТХФЧЦЩШЪЬЯЮ"},
    {"bn", "ঁঃংঅইআউঈঋঊএঐওকঔগখঙঘছচঝজটঞডঠণঢথতধদনফপভবযমরলষশহস়িাুীৃূেৈো্ৌ"},
    {"cs", "ÁMČĎXĚÚŇIACBEDGFÉHKJÍLONQPSRUTWVYŘZÝŠŤÓŮŽ"},
    {"da", "XÅÆÉACBEDGFIHKJMLONQPSRUTWVYØZ"},
    {"de", "ÖÄACBEDGFIHKJMLONQPSRUTWVYXZÜß"},
    {"el", "ΆΉΈΊΌΏΎΑΐΓΒΕΔΗΖΙΘΛΚΝΜΟΞΡΠΣΥΤΧΦΩΨΫΪ"},
    {"es", "ÁÚÉHACBEDGFIÍKJMLONQPÓRUTWVYXZÜÑS"},
    {"fa", "چدژءأآؤائکبثتحجگخرذسزصشطضعظغفكقملهنوًيیِپ"},
    {"fi", "ÖÅÄACBEDGFIHKJMLONQPSRUTWVYXZ"},
    {"fr", "ÂÊÇÉÈKACBEDGFIHËJMLONQPSRUTWVYXÛZÏŒÎÔ"},
    {"hi", "ँंअइआउईऋऊएऑऐओकऔगखघछचझजटञडठणढथतधदनफपभबयमरलवषशहस़िाुीृूेॉैो्ौ"},
    {"hr", "ĆČĐACBEDGFIHKJMLONQPSRUTWVYXZŠŽ"},
    {"hu", "ÁÍÖÚIACBEDGFÉHKJMLONQPSRUTWVYXZÜŐÓŰ"},
    {"id", "ACBEDGFIHKJMLONQPSRUTWVYXZ"},
    {"it", "ÙÌÉÈAÀCBEDGFIHKJMLONQPSRUTWVYXZÒ"},
    {"kk", "ЁІБАГҒЕДЗЖЙИЛКНМПОСРУТХФЧЦЩШЫЪЭЬЯҮҰҺҚҢЮӘӨВ"},
    {"lt", "ĄČĖĘĮACBEDGFIHKJMLONQPSRUTWVYXZŠŪŲŽ"},
    {"ms", "ACBEDGFIHKJMLONQPSRUTWVYXZ"},
    {"nl", "ÖÉËACBEDGFIHKJMLONQPSRUTWVYXZÏÜ"},
    {"no", "XÅÆÉACBEDGFIHKJMLONQPSRUTWVYØZÔ"},
    {"pl", "ŁĄĆŃĘŚACBEDGFIHKJMLONQPSRUTWVYXZÓŹŻ"},
    {"pt", "ÁÍÃÂÊÚGÉACBEDÇFIHKJMLONQPSRUTWVYXZÜÓÕÔ"},
    {"ro", "ĂBȘȚACÂEDGFIHKJMLONQPSRUTWVYXZÎ"},
    {"ru", "ЁБАГВЕДЗЖЙИЛКНМПОСРУТХФЧЦЩШЫЪЭЬЯЮ"},
    {"sk", "ÁÍČĎÄÚGÉĹĽACBEDŇFIHKJMLONQPSRUTWVYXZÝŠŤÓŔŽÔ"},
    {"sl", "ČACBEDGFIHKJMLONQPSRUTWVYXZŠŽ"},
    {"sv", "ÖEÄÉACBÅDGFIHKJMLONQPSRUTWVYXZ"},
    {"th", "กขคงฆฉจซชญฏฎฑฐณฒตดทถนธปบฝผฟพมภรยลฤวษศหสอฬฮัะำาีิืึูุแเใโไ็ๆ้่๋๊ํ์"},
    {"tr", "ÖÂĞÇACBEDGFIHKJMLONQPSRUTWVYXZÜŞİ"},
    {"uk", "ЄЇІБАГВЕДЗЖЙИЛКНМПОСРУТХФЧЦЩШЬЯЮҐ"},
    {"ur", "فچڈڑگژءآؤائکبثتحجدخرذسزصشطضعظںھہقملنویِےغٹپ"},
    {"sr", "ЂЉЈЋЊЏБАГВЕДЗЖИЛКНМПОСРУТХФЧЦШ"},
};

std::vector<CharacterStore::Alphabet> Build() {
    std::vector<CharacterStore::Alphabet> all;
    for (const Entry& entry : kTable) {
        CharacterStore::Alphabet alphabet;
        // The view points at a string literal, so it stays valid for the whole run.
        alphabet.code = entry.code;
        const std::string_view text = entry.letters;
        size_t pos = 0;
        while (pos < text.size()) {
            const size_t from = pos;
            // DecodeNext moves pos past one code point, and the bytes from the old pos to the new
            // one become the letter: "Ö" at the start of a text takes bytes 0 and 1. Both lists
            // grow together, so an index means the same letter in each.
            alphabet.codes.push_back(engine::Utf8::DecodeNext(text, pos));
            alphabet.letters.emplace_back(text.substr(from, pos - from));
        }
        all.push_back(std::move(alphabet));
    }
    return all;
}

std::string Normalised(std::string_view code) {
    std::string out;
    for (char c : code) {
        if (c == '_') continue;
        // tolower is undefined for negative values, so the byte goes through unsigned char first.
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

const std::vector<CharacterStore::Alphabet>& CharacterStore::All() {
    // A function-local static is built on the first call and never changed, so references handed
    // out by All and For stay valid.
    static const std::vector<Alphabet> all = Build();
    return all;
}

bool CharacterStore::Has(std::string_view languageCode) {
    const std::string code = Normalised(languageCode);
    const auto& all = All();
    return std::any_of(all.begin(), all.end(), [&](const Alphabet& a) { return a.code == code; });
}

const CharacterStore::Alphabet& CharacterStore::For(std::string_view languageCode) {
    const std::string code = Normalised(languageCode);
    for (const Alphabet& alphabet : All()) {
        if (alphabet.code == code) return alphabet;
    }
    // The fallback is whichever row comes first in kTable, so "us" must stay there. An empty code
    // matches no row and also ends here.
    return All().front();
}

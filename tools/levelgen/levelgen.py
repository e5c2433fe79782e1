#!/usr/bin/python3
"""Builds the word content of Tessaly from hand-written theme lists.

For every language stem given on the command line (default: all with a theme
file) it reads themes/<stem>.txt and texts/<stem>.json, keeps only words found in
the language's Debian word list, lays the levels out by growing difficulty and
writes:

  assets/levels/<stem>.txt    one level per line: WORD;WORD;WORD---Name
  assets/words/<stem>b.txt    bonus words (real words of the language)
  assets/words/<stem>s.txt    special words (the theme words)
  assets/Language/<stem>t.json interface texts

A letter is one user-perceived character (a grapheme cluster, as ICU finds
it), and upper case follows the language's rules (ICU's case mapping), as in
the game. The output is deterministic: every random choice comes from a
generator seeded per language. Any broken rule stops the tool with a non-zero
exit code.
"""

import argparse
import functools
import json
import math
import os
import random
import sys
import unicodedata

try:
    import icu  # Debian: python3-icu
except ImportError:  # pragma: no cover - reported when the tool starts
    icu = None

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SEED = 20261227
MAX_WORD = 8
BONUS_MIN, BONUS_MAX, BONUS_CAP = 3, 8, 60000

# Word list of each language: (kind, path[, encoding]). "plain" lists hold one
# word a line; "hunspell" dictionaries hold stems before an optional "/flags"
# (their encoding is the SET line of the .aff file beside them) and a word must
# be one of the stems; "affixed" hunspell dictionaries cut their stems short,
# so a word is checked by the hunspell program with the affix rules; "voikko"
# is the Finnish morphology, asked word by word. Plain lists are UTF-8 unless
# an encoding is given.
DICTIONARIES = {
    "us": ("plain", "/usr/share/dict/american-english"),
    "fr": ("plain", "/usr/share/dict/french"),
    "de": ("plain", "/usr/share/dict/ngerman"),
    "es": ("plain", "/usr/share/dict/spanish"),
    "it": ("plain", "/usr/share/dict/italian"),
    "pt": ("plain", "/usr/share/dict/portuguese"),
    "nl": ("plain", "/usr/share/dict/dutch"),
    "sv": ("plain", "/usr/share/dict/swedish", "latin-1"),
    "pl": ("plain", "/usr/share/dict/polish"),
    "uk": ("plain", "/usr/share/dict/ukrainian"),
    "da": ("plain", "/usr/share/dict/danish"),
    "no": ("plain", "/usr/share/dict/bokmaal", "latin-1"),
    "bg": ("plain", "/usr/share/dict/bulgarian"),
    "ru": ("hunspell", "/usr/share/hunspell/ru_RU.dic"),
    "ar": ("hunspell", "/usr/share/hunspell/ar.dic"),
    "cs": ("hunspell", "/usr/share/hunspell/cs_CZ.dic"),
    "fi": ("voikko", "fi"),
    "el": ("hunspell", "/usr/share/hunspell/el_GR.dic"),
    "hu": ("hunspell", "/usr/share/hunspell/hu_HU.dic"),
    "id": ("hunspell", "/usr/share/hunspell/id_ID.dic"),
    "lt": ("hunspell", "/usr/share/hunspell/lt_LT.dic"),
    "ro": ("hunspell", "/usr/share/hunspell/ro_RO.dic"),
    "sk": ("hunspell", "/usr/share/hunspell/sk_SK.dic"),
    "sl": ("affixed", "/usr/share/hunspell/sl_SI.dic"),
    "th": ("hunspell", "/usr/share/hunspell/th_TH.dic"),
    "tr": ("hunspell", "/usr/share/hunspell/tr_TR.dic"),
    "hr": ("hunspell", "/usr/share/hunspell/hr_HR.dic"),
    "kk": ("hunspell", "/usr/share/hunspell/kk_KZ.dic"),
    "bn": ("hunspell", "/usr/share/hunspell/bn_BD.dic"),
    "fa": ("hunspell", "/usr/share/hunspell/fa_IR.dic"),
    "hi": ("hunspell", "/usr/share/hunspell/hi_IN.dic"),
    "sr": ("hunspell", "/usr/share/hunspell/sr_RS.dic"),
}

DEBIAN_PACKAGES = {
    "us": "wamerican", "fr": "wfrench", "de": "wngerman", "es": "wspanish",
    "it": "witalian", "pt": "wportuguese", "ru": "hunspell-ru", "ar": "hunspell-ar",
    "nl": "wdutch", "sv": "wswedish", "pl": "wpolish", "uk": "wukrainian",
    "da": "wdanish", "no": "wnorwegian", "bg": "wbulgarian",
    "cs": "hunspell-cs", "fi": "voikko-fi python3-libvoikko", "el": "hunspell-el",
    "hu": "hunspell-hu", "id": "hunspell-id", "lt": "hunspell-lt", "ro": "hunspell-ro",
    "sk": "hunspell-sk", "sl": "hunspell-sl", "th": "hunspell-th", "tr": "hunspell-tr",
    "hr": "hunspell-hr", "kk": "hunspell-kk", "bn": "hunspell-bn", "fa": "myspell-fa",
    "hi": "hunspell-hi", "sr": "hunspell-sr",
}

# The filler letters of the word-search board, per language. Every code point
# of a level word must be one of them (NFC), so that the board's own letters
# never give a word away; EXTRA_LETTERS names the letters a language's upper
# case makes that its filler alphabet lacks.
ALPHABETS = {
    "us": "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "ar": "ءأآإؤائةبثتحجدخرذسزصشطضعظغفكقملهنىوي",
    "az": "ÖƏĞÇACBEDGFIHKJMLONQPSRUTWVYXZÜŞ",
    "bg": "БАГВЕДЗЖЙИЛКНМПОСРУТХФЧЦЩШЪЬЯЮ",
    "bn": "ঁঃংঅইআউঈঋঊএঐওকঔগখঙঘছচঝজটঞডঠণঢথতধদনফপভবযমরলষশহস়িাুীৃূেৈো্ৌ",
    "cs": "ÁMČĎXĚÚŇIACBEDGFÉHKJÍLONQPSRUTWVYŘZÝŠŤÓŮŽ",
    "da": "XÅÆÉACBEDGFIHKJMLONQPSRUTWVYØZ",
    "de": "ÖÄACBEDGFIHKJMLONQPSRUTWVYXZÜß",
    "el": "ΆΉΈΊΌΏΎΑΐΓΒΕΔΗΖΙΘΛΚΝΜΟΞΡΠΣΥΤΧΦΩΨΫΪ",
    "es": "ÁÚÉHACBEDGFIÍKJMLONQPÓRUTWVYXZÜÑS",
    "fa": "چدژءأآؤائکبثتحجگخرذسزصشطضعظغفكقملهنوًيیِپ",
    "fi": "ÖÅÄACBEDGFIHKJMLONQPSRUTWVYXZ",
    "fr": "ÂÊÇÉÈKACBEDGFIHËJMLONQPSRUTWVYXÛZÏŒÎÔ",
    "hi": "ँंअइआउईऋऊएऑऐओकऔगखघछचझजटञडठणढथतधदनफपभबयमरलवषशहस़िाुीृूेॉैो्ौ",
    "hr": "ĆČĐACBEDGFIHKJMLONQPSRUTWVYXZŠŽ",
    "hu": "ÁÍÖÚIACBEDGFÉHKJMLONQPSRUTWVYXZÜŐÓŰ",
    "id": "ACBEDGFIHKJMLONQPSRUTWVYXZ",
    "it": "ÙÌÉÈAÀCBEDGFIHKJMLONQPSRUTWVYXZÒ",
    "kk": "ЁІБАГҒЕДЗЖЙИЛКНМПОСРУТХФЧЦЩШЫЪЭЬЯҮҰҺҚҢЮӘӨВ",
    "lt": "ĄČĖĘĮACBEDGFIHKJMLONQPSRUTWVYXZŠŪŲŽ",
    "ms": "ACBEDGFIHKJMLONQPSRUTWVYXZ",
    "nl": "ÖÉËACBEDGFIHKJMLONQPSRUTWVYXZÏÜ",
    "no": "XÅÆÉACBEDGFIHKJMLONQPSRUTWVYØZÔ",
    "pl": "ŁĄĆŃĘŚACBEDGFIHKJMLONQPSRUTWVYXZÓŹŻ",
    "pt": "ÁÍÃÂÊÚGÉACBEDÇFIHKJMLONQPSRUTWVYXZÜÓÕÔ",
    "ro": "ĂBȘȚACÂEDGFIHKJMLONQPSRUTWVYXZÎ",
    "ru": "ЁБАГВЕДЗЖЙИЛКНМПОСРУТХФЧЦЩШЫЪЭЬЯЮ",
    "sk": "ÁÍČĎÄÚGÉĹĽACBEDŇFIHKJMLONQPSRUTWVYXZÝŠŤÓŔŽÔ",
    "sl": "ČACBEDGFIHKJMLONQPSRUTWVYXZŠŽ",
    "sv": "ÖEÄÉACBÅDGFIHKJMLONQPSRUTWVYXZ",
    "th": "กขคงฆฉจซชญฏฎฑฐณฒตดทถนธปบฝผฟพมภรยลฤวษศหสอฬฮัะำาีิืึูุแเใโไ็ๆ้่๋๊ํ์",
    "tr": "ÖÂĞÇACBEDGFIHKJMLONQPSRUTWVYXZÜŞ",
    "uk": "ЄЇІБАГВЕДЗЖЙИЛКНМПОСРУТХФЧЦЩШЬЯЮҐ",
    "ur": "فچڈڑگژءآؤائکبثتحجدخرذسزصشطضعظںھہقملنویِےغٹپ",
    "sr": "ЂЉЈЋЊЏБАГВЕДЗЖИЛКНМПОСРУТХФЧЦШ",
}
# Turkish upper case gives the dotted capital İ, which the filler letters lack.
EXTRA_LETTERS = {"tr": "İ"}

MIN_LEVELS = {"us": 1000}
DEFAULT_MIN_LEVELS = 200

# Word lengths of the first level: the fixed tutorial board has three words
# of exactly these lengths for each language prefix.
TUTORIAL_LENGTHS = {
    "th": (4, 4, 4), "no": (4, 4, 4),
    "bg": (4, 3, 4), "ur": (4, 3, 4), "pl": (4, 3, 4), "cs": (4, 3, 4),
    "da": (4, 3, 4), "hi": (4, 3, 4),
    "kk": (5, 3, 5), "hu": (5, 3, 5),
    "bn": (4, 3, 5), "es": (4, 3, 5), "it": (4, 3, 5), "lt": (4, 3, 5), "pt": (4, 3, 5),
    "id": (5, 4, 5), "sl": (5, 4, 5), "sr": (5, 4, 5), "tr": (5, 4, 5), "ru": (5, 4, 5),
    "hr": (5, 4, 5), "ms": (5, 4, 5), "de": (5, 4, 5), "fi": (5, 4, 5),
    "az": (4, 4, 7),
    "ar": (4, 5, 6),
}
DEFAULT_TUTORIAL_LENGTHS = (4, 4, 5)

RIGHT_TO_LEFT = {"ar", "ur", "fa"}
RTL_PLACEHOLDER = "لعبلعبلعبلعب"

TEXT_KEYS = [
    "play", "level_x", "comming_soon", "daily_reward", "pick_your_gift", "congratulation",
    "collect", "brilliance", "settings", "music", "sound", "notifications", "privacy_policy",
    "contact_us", "support", "not_delete", "shop", "more", "hot", "best", "video_coins",
    "watch", "first_word_1", "first_word_2", "next", "notification1", "notification2",
    "notification3", "chapter_complete", "collect_x", "bonus_words_title",
    "bonus_words_content", "wrong_word_length", "bonus_found_guide", "got_it",
    "bonus_word_already_found", "rate_content", "rate_us", "sale", "first_word",
    "second_word", "you_need_more_coins", "play_guide_1", "play_guide_2", "play_guide_3",
    "theme_guide",
]
# Texts the game uses as a format with one argument. Right-to-left languages
# append the argument instead, except where the game replaces a placeholder word.
FORMAT_KEYS = ["level_x", "video_coins", "first_word_2", "notification2", "notification3",
               "collect_x", "play_guide_1", "play_guide_2", "play_guide_3"]
RTL_PLACEHOLDER_KEYS = ["video_coins", "play_guide_3"]


class ContentError(Exception):
    pass


def icu_locale(stem):
    return icu.Locale("en" if stem == "us" else stem)


@functools.lru_cache(maxsize=None)
def case_map(stem):
    return icu_locale(stem)


def upper(word, stem):
    """Upper case by the language's rules, in NFC."""
    text = str(icu.UnicodeString(word).toUpper(case_map(stem)))
    return unicodedata.normalize("NFC", text)


_BREAKS = None


def _plain(word):
    """True when every code point is a letter of its own (no marks or joiners)."""
    for ch in word:
        if ch in "\u200c\u200d" or unicodedata.category(ch)[0] == "M":
            return False
        if "\u1100" <= ch <= "\u11ff":  # Hangul jamo combine too
            return False
    return True


@functools.lru_cache(maxsize=200000)
def letters(word):
    """The word's letters: its grapheme clusters, as the game splits it."""
    global _BREAKS
    if _plain(word):
        return tuple(word)
    if _BREAKS is None:
        _BREAKS = icu.BreakIterator.createCharacterInstance(icu.Locale.getRoot())
    text = icu.UnicodeString(word)
    _BREAKS.setText(text)
    out = []
    start = 0
    for end in _BREAKS:
        out.append(str(text[start:end]))
        start = end
    return tuple(out)


def length(word):
    return len(letters(word))


def is_letters(word):
    """Letters and the marks on them, nothing else (no joiners, digits or dashes)."""
    if not word or unicodedata.category(word[0])[0] != "L":
        return False
    return all(unicodedata.category(ch)[0] in "LM" for ch in word)


def marks_belong(stem, word):
    """True when every mark of the word is a letter of the language's alphabet
    (Thai vowels, Indic vowel signs); optional marks (Arabic vowels) are not."""
    alphabet = ALPHABETS.get(stem, ALPHABETS["us"])
    return all(ch in alphabet for ch in word if unicodedata.category(ch)[0] == "M")


def fits_alphabet(stem, word):
    alphabet = ALPHABETS.get(stem, ALPHABETS["us"]) + EXTRA_LETTERS.get(stem, "")
    return all(ch in alphabet for ch in word)


def hunspell_encoding(path):
    aff = os.path.splitext(path)[0] + ".aff"
    try:
        with open(aff, "rb") as f:
            for raw in f:
                line = raw.decode("latin-1").strip()
                if line.startswith("SET "):
                    name = line.split()[1].lower()
                    return {"microsoft-cp1251": "cp1251", "iso8859-13": "iso8859_13"}.get(
                        name, name)
    except OSError:
        pass
    return "utf-8"


class VoikkoWords:
    """A word list that asks the Finnish morphology about each word."""

    def __init__(self, language):
        try:
            import libvoikko  # Debian: python3-libvoikko
        except ImportError as error:
            raise ContentError(f"libvoikko missing: apt-get install voikko-fi python3-libvoikko"
                               f" ({error})")
        self.voikko = libvoikko.Voikko(language)
        self.known = set()

    def __contains__(self, word):
        if word in self.known:
            return True
        if self.voikko.spell(word):
            self.known.add(word)
            return True
        return False

    def __iter__(self):
        return iter(sorted(self.known))


class AffixedWords:
    """A word list checked by the hunspell program with the dictionary's affix rules.

    Words are asked in their written (lower-case) form and remembered in upper
    case; iterating gives the accepted stems of the dictionary and every word
    accepted so far."""

    def __init__(self, stem, path):
        import shutil
        if shutil.which("hunspell") is None:
            raise ContentError("the hunspell program is missing: apt-get install hunspell")
        self.stem = stem
        self.base = os.path.splitext(path)[0]
        self.known = set()
        self.refused = set()
        encoding = hunspell_encoding(path)
        with open(path, encoding=encoding, errors="replace") as f:
            lines = f.read().lstrip("\ufeff").splitlines()[1:]
        stems = set()
        for line in lines:
            word = line.split("/", 1)[0].split(None, 1)[0] if line.strip() else ""
            word = unicodedata.normalize("NFC", word)
            if (is_letters(word) and marks_belong(stem, word)
                    and BONUS_MIN <= length(word) <= BONUS_MAX):
                stems.add(word)
        self.ask(sorted(stems))

    def ask(self, words):
        import subprocess
        words = [w for w in words if upper(w, self.stem) not in self.known
                 and w not in self.refused]
        if not words:
            return
        result = subprocess.run(["hunspell", "-d", self.base, "-i", "utf-8", "-G"],
                                input="\n".join(words) + "\n", capture_output=True,
                                text=True, encoding="utf-8", check=True)
        accepted = set(result.stdout.split())
        for word in words:
            if word in accepted:
                self.known.add(upper(word, self.stem))
            else:
                self.refused.add(word)

    def check(self, word):
        """True when the written word (any case) is accepted."""
        self.ask([word])
        return upper(word, self.stem) in self.known

    def __contains__(self, word):
        return word in self.known

    def __iter__(self):
        return iter(sorted(self.known))


def load_dictionary(stem):
    kind, path, *encoding = DICTIONARIES[stem]
    if kind == "voikko":
        return VoikkoWords(path)
    if kind == "affixed":
        if not os.path.exists(path):
            raise ContentError(f"{stem}: word list {path} missing: apt-get install "
                               f"{DEBIAN_PACKAGES[stem]}")
        return AffixedWords(stem, path)
    if not os.path.exists(path):
        raise ContentError(f"{stem}: word list {path} missing: apt-get install "
                           f"{DEBIAN_PACKAGES[stem]}")
    if kind == "hunspell":
        encoding = [hunspell_encoding(path)]
    words = set()
    with open(path, encoding=(encoding or ["utf-8"])[0], errors="replace") as f:
        lines = f.read().lstrip("\ufeff").splitlines()
    if kind == "hunspell":
        lines = lines[1:]
    for line in lines:
        word = line.split("/", 1)[0].strip()
        # Hunspell entries may carry data after a blank ("szó/12<TAB>34").
        if kind == "hunspell" and word:
            word = word.split(None, 1)[0]
        word = unicodedata.normalize("NFC", word)
        if not word or not is_letters(word) or not marks_belong(stem, word):
            continue
        # Capitalised English entries are names; other languages capitalise nouns.
        if stem == "us" and word != word.lower():
            continue
        words.add(upper(word, stem))
    return words


def known(word, dictionary):
    if word in dictionary:
        return True
    # Russian lists write some words with Ё where texts use Е, and the reverse.
    return word.replace("Ё", "Е") in dictionary or word.replace("Е", "Ё") in dictionary


def read_themes(stem, dictionary):
    """Returns (tutorial, themes); each theme is (name, [words]) in file order."""
    path = os.path.join(HERE, "themes", f"{stem}.txt")
    tutorial = None
    themes = []
    rejected = []
    if isinstance(dictionary, AffixedWords):
        with open(path, encoding="utf-8") as f:
            written = [unicodedata.normalize("NFC", w)
                       for line in f if "|" in line and not line.lstrip().startswith("#")
                       for w in line.split("|", 1)[1].replace(",", " ").split()]
        dictionary.ask(written)
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            if "|" not in line:
                raise ContentError(f"{path}:{number}: expected 'Name | words'")
            name, words_text = (part.strip() for part in line.split("|", 1))
            first = name.startswith("!")
            name = name.lstrip("!").strip()
            if not name or "---" in name:
                raise ContentError(f"{path}:{number}: bad theme name")
            words = []
            for raw_word in words_text.replace(",", " ").split():
                raw_word = unicodedata.normalize("NFC", raw_word)
                word = upper(raw_word, stem)
                if length(word) != length(raw_word) or not is_letters(word):
                    rejected.append((number, raw_word, "not plain letters"))
                    continue
                if not fits_alphabet(stem, word):
                    rejected.append((number, raw_word, "letters outside the alphabet"))
                    continue
                if isinstance(dictionary, AffixedWords):
                    dictionary.check(raw_word)  # one question; read_themes asked them all
                if not known(word, dictionary):
                    rejected.append((number, raw_word, "not in word list"))
                    continue
                if length(word) < 2 or length(word) > MAX_WORD:
                    rejected.append((number, raw_word, "length"))
                    continue
                if word not in words:
                    words.append(word)
            if first:
                tutorial = (name, words)
            elif len(words) >= 3:
                themes.append((name, words))
            else:
                rejected.append((number, name, "theme keeps fewer than 3 words"))
    for number, word, why in rejected:
        print(f"{stem}: line {number}: dropped {word} ({why})", file=sys.stderr)
    if tutorial is None:
        raise ContentError(f"{path}: no first level (a theme line starting with '!')")
    return tutorial, themes


def chapter_bounds(total):
    """Chapters end at levels 5, 10, 20, 30, 40, 50 and every 20 levels after."""
    ends = [5, 10, 20, 30, 40, 50]
    while ends[-1] < total:
        ends.append(ends[-1] + 20)
    start = 1
    for end in ends:
        yield start, min(end, total)
        start = end + 1
        if start > total:
            break


# Languages whose letters are whole syllables (a consonant with its vowel sign
# or a conjunct is one letter): their words have fewer letters, so the late
# levels also take words of three letters.
SYLLABIC = {"bn", "hi"}


def difficulty_for(stem, level, total):
    fewest, most, shortest, longest, cap = difficulty(level, total)
    if stem in SYLLABIC:
        shortest = min(shortest, 3)
    return fewest, most, shortest, longest, cap


def difficulty(level, total):
    """(fewest words, most words, shortest, longest, most letters) for a level."""
    # Progress through the game from 0 to 1, reached by the last level.
    p = min(1.0, (level - 1) / max(1, total - 1))
    if level <= 5:
        return 3, 3, 3, 4, 12
    if level <= 10:
        return 3, 4, 3, 5, 16
    if level <= 20:
        return 4, 4, 3, 5, 19
    if level <= 50:
        return 4, 5, 3, 6, 26
    if p < 0.25:
        return 5, 6, 3, 7, 34
    if p < 0.5:
        return 5, 7, 3, 8, 40
    if p < 0.75:
        return 6, 7, 4, 8, 46
    return 6, 8, 4, 8, 54


def board_fits(letters, first_level):
    """True when the board sizing needs no more than the 13 x 12 cells."""
    rows = round(math.sqrt(letters))
    cols = rows
    factor = 1.3 if first_level else (1.2 if letters > 49 else 1.1)
    while factor * letters >= rows * cols:
        if rows > cols:
            cols += 1
        else:
            rows += 1
    return rows <= 13 and cols <= 12


def pick_words(rng, words, usage, rule):
    fewest, most, shortest, longest, cap = rule
    pool = [w for w in words if shortest <= length(w) <= longest]
    if len(pool) < fewest:
        return None
    rng.shuffle(pool)
    pool.sort(key=lambda w: usage.get(w, 0))
    count = rng.randint(fewest, most)
    chosen = []
    total = 0
    for word in pool:
        if len(chosen) == count:
            break
        if total + length(word) > cap:
            continue
        chosen.append(word)
        total += length(word)
    if len(chosen) < fewest:
        return None
    return chosen


def build_levels(stem, tutorial, themes, total):
    rng = random.Random(f"{SEED}-{stem}")
    name, words = tutorial
    lengths = TUTORIAL_LENGTHS.get(stem, DEFAULT_TUTORIAL_LENGTHS)
    first = []
    for wanted in lengths:
        match = next((w for w in words if length(w) == wanted and w not in first), None)
        if match is None:
            raise ContentError(f"{stem}: first level needs a word of {wanted} letters")
        first.append(match)
    levels = [(first, name)]
    usage = {}
    seen = {frozenset(first)}
    order = []
    last_theme = None
    for start, end in chapter_bounds(total):
        if start == 1:
            start = 2
        chapter = []
        for level in range(start, end + 1):
            rule = difficulty_for(stem, level, total)
            for _ in range(len(themes) * 3):
                if not order:
                    order = list(range(len(themes)))
                    rng.shuffle(order)
                index = order.pop()
                if index == last_theme and len(themes) > 1:
                    order.insert(0, index)
                    continue
                theme_name, theme_words = themes[index]
                usage_of = usage.setdefault(index, {})
                chosen = pick_words(rng, theme_words, usage_of, rule)
                if chosen is None or frozenset(chosen) in seen:
                    continue
                for word in chosen:
                    usage_of[word] = usage_of.get(word, 0) + 1
                seen.add(frozenset(chosen))
                chapter.append((chosen, theme_name))
                last_theme = index
                break
            else:
                raise ContentError(f"{stem}: no theme can fill level {level}")
        # Inside a chapter the levels grow from the fewest letters to the most.
        chapter.sort(key=lambda lv: (len(lv[0]), sum(length(w) for w in lv[0])))
        levels.extend(chapter)
    return levels


def check_levels(stem, levels, dictionary):
    lengths = TUTORIAL_LENGTHS.get(stem, DEFAULT_TUTORIAL_LENGTHS)
    if tuple(length(w) for w in levels[0][0]) != lengths:
        raise ContentError(f"{stem}: first level does not fit the tutorial board")
    for order, (words, name) in enumerate(levels, 1):
        where = f"{stem} level {order}"
        if len(words) < 2 or len(set(words)) != len(words):
            raise ContentError(f"{where}: needs two or more different words")
        if not name or "---" in name or "\n" in name:
            raise ContentError(f"{where}: bad name")
        for word in words:
            if (length(word) < 2 or ";" in word or not known(word, dictionary)
                    or not fits_alphabet(stem, word)):
                raise ContentError(f"{where}: bad word {word}")
        if not board_fits(sum(length(w) for w in words), order == 1):
            raise ContentError(f"{where}: too many letters for the board")


def bonus_words(stem, dictionary, level_words):
    rng = random.Random(f"{SEED}-{stem}-bonus")
    words = sorted(w for w in dictionary if BONUS_MIN <= length(w) <= BONUS_MAX)
    if len(words) > BONUS_CAP:
        words = rng.sample(words, BONUS_CAP - len(level_words))
    return sorted(set(words) | set(level_words))


def build_texts(stem, levels):
    path = os.path.join(HERE, "texts", f"{stem}.json")
    with open(path, encoding="utf-8") as f:
        texts = json.load(f)
    if not isinstance(texts, dict):
        raise ContentError(f"{path}: not a JSON object")
    # The two tutorial words name real words of the first two levels.
    texts["first_word"] = levels[0][0][0]
    texts["second_word"] = levels[1][0][0]
    missing = [k for k in TEXT_KEYS if not isinstance(texts.get(k), str) or not texts[k]]
    if missing:
        raise ContentError(f"{path}: missing texts {missing}")
    extra = sorted(set(texts) - set(TEXT_KEYS))
    if extra:
        raise ContentError(f"{path}: unknown keys {extra}")
    rtl = stem in RIGHT_TO_LEFT
    for key in FORMAT_KEYS:
        has_format = "{0}" in texts[key]
        if rtl == has_format:
            raise ContentError(f"{path}: {key} must {'not ' if rtl else ''}hold {{0}}")
    if rtl:
        for key in RTL_PLACEHOLDER_KEYS:
            if RTL_PLACEHOLDER not in texts[key]:
                raise ContentError(f"{path}: {key} must hold {RTL_PLACEHOLDER}")
    return {k: texts[k] for k in TEXT_KEYS}


def write_lines(path, lines):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for line in lines:
            f.write(line + "\n")


def build(stem):
    dictionary = load_dictionary(stem)
    tutorial, themes = read_themes(stem, dictionary)
    total = MIN_LEVELS.get(stem, DEFAULT_MIN_LEVELS)
    levels = build_levels(stem, tutorial, themes, total)
    check_levels(stem, levels, dictionary)
    texts = build_texts(stem, levels)
    level_words = sorted({w for words, _ in levels for w in words})
    write_lines(os.path.join(ROOT, "assets", "levels", f"{stem}.txt"),
                [";".join(words) + "---" + name for words, name in levels])
    write_lines(os.path.join(ROOT, "assets", "words", f"{stem}b.txt"),
                bonus_words(stem, dictionary, level_words))
    write_lines(os.path.join(ROOT, "assets", "words", f"{stem}s.txt"), level_words)
    with open(os.path.join(ROOT, "assets", "Language", f"{stem}t.json"), "w",
              encoding="utf-8", newline="\n") as f:
        json.dump(texts, f, ensure_ascii=False, indent=2)
        f.write("\n")
    used = len(level_words)
    print(f"{stem}: {len(levels)} levels, {len(themes)} themes, {used} distinct words")


def main():
    if icu is None:
        print("error: ICU for Python missing: apt-get install python3-icu (and run the tool "
              "with Debian's /usr/bin/python3)", file=sys.stderr)
        return 1
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("stems", nargs="*", help="language stems (default: every theme file)")
    args = parser.parse_args()
    stems = args.stems or sorted(os.path.splitext(name)[0]
                                 for name in os.listdir(os.path.join(HERE, "themes"))
                                 if name.endswith(".txt"))
    try:
        for stem in stems:
            build(stem)
    except ContentError as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

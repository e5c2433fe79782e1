/*
 * Turns the command line into a SoakOptions, or into nothing plus a message on stderr.
 * ParseSoakOptions walks the arguments as name and value pairs over the struct's defaults, and
 * ParseLevel vets the numeric ones. The first bad argument or a help request ends the walk, so a
 * half-read set of options is not returned.
 */
#include "SoakOptions.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace soak {
namespace {

// Accepts only a whole, non-negative decimal number: the end check refuses "12a", and from_chars
// itself refuses an empty text or a leading space or plus. A text such as "-3" is stored before
// the sign check fails, so *out means nothing after false.
bool ParseLevel(std::string_view text, int* out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
    return ec == std::errc() && end == text.data() + text.size() && *out >= 0;
}

}  // namespace

void PrintSoakUsage() {
    std::printf(
        "usage: tessaly_soak [--language STEM] [--from N] [--to N] [--data-dir DIR]\n"
        "                    [--content-dir DIR] [--check PROGRESS_FILE]\n"
        "Plays the shipped levels of one language headless, as a player would, and\n"
        "prints one line per level start, found word and hundred levels, then a summary.\n"
        "  --language STEM   the level file's stem (us, fr, de, ...); default us\n"
        "  --from N, --to N  the levels to play (default: all of the language)\n"
        "  --data-dir DIR    the game's data folder (default: a new temporary one);\n"
        "                    a stored level in the range is resumed where it was left\n"

        "  --check FILE      start the game on the data folder and compare its\n"
        "                    progress with the last found word recorded in FILE\n");
}

std::optional<SoakOptions> ParseSoakOptions(int argc, char** argv, bool* help) {
    SoakOptions options;
    *help = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            *help = true;
            return std::nullopt;
        }
        // This comes before the name is looked up, so an unknown option standing last ends here
        // too.
        if (!hasValue) {
            std::fprintf(stderr, "tessaly_soak: %s needs a value (or is unknown)\n", argv[i]);
            return std::nullopt;
        }
        // Moves i on to the value, so further down argv[i - 1] is the option and argv[i] its
        // value.
        const std::string_view value = argv[++i];
        bool ok = true;
        if (arg == "--language") {
            options.stem = value;
        } else if (arg == "--from") {
            ok = ParseLevel(value, &options.firstLevel) && options.firstLevel >= 1;
        } else if (arg == "--to") {
            // Unlike --from, 0 is allowed: it stands for the last level.
            ok = ParseLevel(value, &options.lastLevel);
        } else if (arg == "--data-dir") {
            options.dataDir = value;
        } else if (arg == "--content-dir") {
            options.contentDir = value;
        } else if (arg == "--check") {
            options.checkAgainst = std::filesystem::path(value);
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "tessaly_soak: bad option %s %s\n", argv[i - 1], argv[i]);
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace soak

/*
 * Turns the program's arguments into an Options value or an error text, and holds the help text.
 * ParseCommandLine goes through the arguments once, left to right, and stops at the first one it
 * cannot take, so options returned with an error hold only what came before it. Nothing here
 * prints, exits or acts on an option: the caller does that.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace app {
namespace {

// Accepts only digits that fill the whole text, and writes *out only on success. "12" gives 12;
// "12x" fails because ptr stops before end, "-1" fails the sign test, and "", "+5" or a number too
// big for long fail through ec.
bool ParseCount(const std::string& text, long* out) {
    long value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < 0) return false;
    *out = value;
    return true;
}

}  // namespace

// The parser does not read this text, so a new flag has to be added both here and in
// ParseCommandLine.
std::string UsageText() {
    return "Usage: tessaly [options]\n"
           "\n"
           "Tessaly, a word puzzle: drag over side-by-side letter blocks to find the words.\n"
           "\n"
           "Options:\n"
           "  --help               show this text and exit\n"
           "  --headless           run without a window or sound device\n"
           "  --frames N           run N frames, then quit (saves as on a normal quit)\n"
           "  --data-dir DIR       keep settings and saved files in DIR\n"
           "                       (default: the user's data folder)\n"
           "  --screenshot FILE    write a PNG of the last frame to FILE\n"
           "  --config-host URL    fetch the remote configuration from URL\n"
           "                       (https, or http on a loopback address)\n"
           "  --sync-host URL      report the player data to the sync server at URL\n"
           "                       (https, or http on a loopback address)\n"
           "  --reminders          print the reminders scheduled when the game was last left\n"
           "                       (those still to come) and exit; works with --data-dir\n"
           "  --content-dir DIR    load the game's resources from DIR\n"
           "  --prototype NAME     start the prototype mini-game NAME instead of the word game\n"
           "                       (--prototype list prints the names); works with --headless,\n"
           "                       --frames, --screenshot and --data-dir\n"
           "  --developer          show the developer panel (free coins, an interstitial,\n"
           "                       unlock every level, next and previous level, wallpaper,\n"
           "                       reveal a word) and turn on the developer keys: Q saves a\n"
           "                       screenshot into the ScreenShot folder of the data folder;\n"
           "                       TESSALY_DEVELOPER=1 in the environment does the same\n"
           "  --verbose            show every log line on the console, not only warnings\n"
           "                       and errors (all of them always go to tessaly.log in\n"
           "                       the data folder)\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the argument after the flag and moves i onto it, so that the loop's own ++i steps
        // past both. With {"--frames", "5"}, i goes from 0 to 1 here and the loop ends at 2. A
        // missing or empty value sets the error and leaves i alone; one that begins with dashes is
        // still taken as the value.
        auto value = [&](std::string* out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                result.error = arg + " needs a value";
                return false;
            }
            *out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--frames") {
            if (!value(&text)) return result;
            long n = 0;
            if (!ParseCount(text, &n)) {
                result.error = "--frames needs a whole number of frames, not '" + text + "'";
                return result;
            }
            // Zero counts as set: the run loops then step no frame, while an absent --frames lets
            // them run until something quits.
            o.frames = n;
        } else if (arg == "--data-dir") {
            if (!value(&o.dataDir)) return result;
        } else if (arg == "--screenshot") {
            if (!value(&o.screenshot)) return result;
        } else if (arg == "--config-host") {
            if (!value(&o.configHost)) return result;
        } else if (arg == "--sync-host") {
            if (!value(&o.syncHost)) return result;
        } else if (arg == "--reminders") {
            o.reminders = true;
        } else if (arg == "--content-dir") {
            if (!value(&o.contentDir)) return result;
        } else if (arg == "--prototype") {
            if (!value(&o.prototype)) return result;
        } else if (arg == "--developer") {
            o.developer = true;
        } else {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
    }
    return result;
}

// Only the exact text "1" switches it on, so "true" or "0" does not. The null test must come
// first, since a std::string cannot be built from a null pointer.
bool DeveloperMode(const Options& options, const char* environmentValue) {
    return options.developer || (environmentValue && std::string(environmentValue) == "1");
}

}  // namespace app

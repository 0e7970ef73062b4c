// LaunchOptions: parsing with a clear message for every bad option or value.
#include "platform/LaunchOptions.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace pellmark {
namespace {

// Accepts `text` only when the whole of it is one number within min and max. from_chars reports
// where it stopped, so "480px" ends at the 'p', short of `end`, and is refused; empty text, a
// leading space or '+', and a value too large for T are refused as well.
template <class T>
T ParseNumber(const std::string& option, const std::string& text, T min, T max) {
    T value{};
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < min || value > max) {
        throw UsageError(option + ": \"" + text + "\" is not a number from " + std::to_string(min) +
                         " to " + std::to_string(max));
    }
    return value;
}

AdsMode ParseAdsMode(const std::string& text) {
    static constexpr std::pair<const char*, AdsMode> kModes[] = {{"ok", AdsMode::Ok},
                                                                 {"slow", AdsMode::Slow},
                                                                 {"fail", AdsMode::Fail},
                                                                 {"off", AdsMode::Off}};
    for (const auto& [name, mode] : kModes) {
        if (text == name) {
            return mode;
        }
    }
    throw UsageError("--ads: \"" + text + "\" is not ok, slow, fail or off");
}

// "A|B|C" with `bar`, "A, B or C" without.
std::string Alternatives(const std::vector<std::string>& names, bool bar) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            // The last name is the one with i + 1 == names.size(): three names get ", " and then "
            // or ", two get only " or ", and a single name gets no separator.
            text += bar ? "|" : (i + 1 == names.size() ? " or " : ", ");
        }
        text += names[i];
    }
    return text;
}

}  // namespace

std::string LaunchOptions::Usage(const std::vector<std::string>& scenes) {
    return "usage: pellmark [--headless] [--screen WxH] [--app-id ID] [--data-dir DIR]\n"
           "                [--assets DIR] [--seed N] [--log FILE] [--scene " +
           Alternatives(scenes, true) +
           "]\n"
           "                [--level N] [--script FILE|-] [--ads ok|slow|fail|off]\n";
}

LaunchOptions LaunchOptions::Parse(const std::vector<std::string>& args,
                                   const std::vector<std::string>& scenes) {
    LaunchOptions o;
    // The first scene in the list is the default; with an empty list the struct's own initial
    // value stands.
    if (!scenes.empty()) {
        o.scene = scenes.front();
    }
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves `i` onto it, so the loop's own ++i then
        // steps past both. The value is taken as it is, even when it looks like an option: "--log
        // --headless" names a log file "--headless". `a` was bound before `i` moves, so messages
        // still name the option.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) {
                throw UsageError(a + " needs a value");
            }
            return args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Only sets a flag: the remaining arguments are still parsed and can still throw.
            o.help = true;
        } else if (a == "--screen") {
            const std::string& v = value();
            // Splits at the first 'x': "480x800" gives "480" and "800", while "480x800x2" leaves
            // "800x2", which ParseNumber refuses.
            const auto x = v.find('x');
            if (x == std::string::npos) {
                throw UsageError("--screen: \"" + v + "\" is not WIDTHxHEIGHT, e.g. 480x800");
            }
            o.screenWidth = ParseNumber("--screen width", v.substr(0, x), 16, 8192);
            o.screenHeight = ParseNumber("--screen height", v.substr(x + 1), 16, 8192);
        } else if (a == "--app-id") {
            o.appId = value();
        } else if (a == "--data-dir") {
            o.dataDir = value();
        } else if (a == "--assets") {
            o.assetsDir = value();
        } else if (a == "--seed") {
            // T is spelled out because 0 and UINT64_MAX have different types, from which it could
            // not be deduced.
            o.seed = ParseNumber<std::uint64_t>("--seed", value(), 0, UINT64_MAX);
        } else if (a == "--log") {
            o.logFile = value();
        } else if (a == "--scene") {
            o.scene = value();
            if (std::find(scenes.begin(), scenes.end(), o.scene) == scenes.end()) {
                throw UsageError("--scene: \"" + o.scene + "\" is not " +
                                 Alternatives(scenes, false));
            }
        } else if (a == "--level") {
            o.level = ParseNumber("--level", value(), 0, 32767);
        } else if (a == "--script") {
            o.script = value();
        } else if (a == "--ads") {
            o.ads = ParseAdsMode(value());
        } else {
            throw UsageError("unknown option \"" + a + "\"");
        }
    }
    // Checked after the loop, so that --headless and --script may come in either order; each is
    // accepted only with the other.
    if (o.headless && !o.script) {
        throw UsageError("--headless needs --script FILE (or --script - for standard input)");
    }
    if (o.script && !o.headless) {
        throw UsageError("--script plays only in a headless run: add --headless");
    }
    return o;
}

}  // namespace pellmark

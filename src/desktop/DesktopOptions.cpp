/*
 * Turns the command line into a ParsedOptions in one pass from left to right, starting from the
 * caller's default paths. Each argument is split into an option and perhaps a joined value,
 * checked against the known options, given its value and stored. The first bad argument ends the
 * pass with a message in error, so callers must look at error before they use the options. Whether
 * the script options clash is decided after the pass, when their order no longer matters.
 */
#include "desktop/DesktopOptions.h"

#include "backends/sdl/SdlDevice.h"
#include "ui/Navigation.h"

#include <charconv>

const char* const kDesktopUsage =
    "usage: stash [--assets DIR] [--data DIR] [--lang CODE] [--frame-log FILE]\n"
    "             [--record FILE | --replay FILE | --solve N] [--version] [--help]\n"
    "  (--option=VALUE is the same as --option VALUE)\n"
    "  --assets DIR  the folder with the game's pictures and sounds\n"
    "  --data DIR    keep the saved game in DIR instead of the user's data folder\n"
    "  --lang CODE   show the pictures of this language (ko, ja; anything else: the default)\n"
    "  --frame-log FILE  write one line per loop pass: FRAME LOGIC_US DRAW_US PRESENT_US DRAWN\n"
    "  --record FILE write the game as it is played as a stash-play script\n"
    "  --replay FILE play a stash-play script in the window (on a fresh saved game\n"
    "                unless --data is given)\n"
    "  --solve N     show how stage N (1 to 25) is solved: its walkthrough plays in\n"
    "                the window up to the results, then the game is yours\n"
    "  keys: F11 full screen, F12 screenshot, F3 touch areas, Escape or Backspace back\n";

ParsedOptions parseDesktopOptions(const std::vector<std::string>& args, const std::filesystem::path& defaultAssets,
                                  const std::filesystem::path& defaultPlaythrough) {
    ParsedOptions parsed;
    parsed.options.assets = defaultAssets;
    parsed.options.playthrough = defaultPlaythrough;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // --lang=ko is --lang ko, as command lines usually allow.
        const std::size_t equals = args[i].rfind("--", 0) == 0 ? args[i].find('=') : std::string::npos;
        // With no "=" equals is npos and substr keeps the whole argument. Only arguments starting
        // with "--" are split, so "-h=1" stays whole and ends as unknown.
        const std::string arg = args[i].substr(0, equals);
        const bool joined = equals != std::string::npos;
        if (arg == "--help" || arg == "-h" || arg == "--version") {
            if (joined) {
                parsed.error = arg + " takes no value";
                return parsed;
            }
            if (arg == "--version")
                parsed.version = true;
            else
                parsed.help = true;
            // Reading goes on after a flag, so "--help --bogus" sets both help and error.
            continue;
        }
        // Unknown names are turned away before a value is looked for, so the message names the
        // argument itself and nothing after it is consumed.
        if (arg != "--assets" && arg != "--data" && arg != "--lang" && arg != "--frame-log" && arg != "--record" &&
            arg != "--replay" && arg != "--solve") {
            parsed.error = "unknown argument " + args[i];
            return parsed;
        }
        // The separate form takes the next argument as it stands and moves i past it. "--data=",
        // "--data" at the very end and "--data" before an empty argument all give an empty value
        // and are refused below.
        const std::string value = joined ? args[i].substr(equals + 1) : i + 1 < args.size() ? args[++i] : "";
        if (value.empty()) {
            parsed.error = arg + " needs a value";
            return parsed;
        }
        // A repeated option overwrites what the earlier one stored.
        if (arg == "--assets") parsed.options.assets = value;
        if (arg == "--data") parsed.options.dataFolder = value;
        if (arg == "--lang") parsed.options.language = languageOfCode(value);
        if (arg == "--frame-log") parsed.options.frameLog = value;
        if (arg == "--record") parsed.options.record = value;
        if (arg == "--replay") parsed.options.replay = value;
        if (arg == "--solve") {
            int stage = 0;
            const auto [end, problem] = std::from_chars(value.data(), value.data() + value.size(), stage);
            // The end check refuses trailing text: "7x" parses as 7 but stops before the x. A
            // number too large for int comes back in problem. Zero must be refused because solve
            // uses it for "no stage".
            if (problem != std::errc() || end != value.data() + value.size() || stage < 1 || stage > stageCount()) {
                parsed.error =
                    "--solve needs a stage number from 1 to " + std::to_string(stageCount()) + ", not " + value;
                return parsed;
            }
            parsed.options.solve = stage;
        }
    }
    // A replay's input is the script's: there would be nothing of the player's to write.
    const int scripted = !parsed.options.record.empty() + !parsed.options.replay.empty() + (parsed.options.solve != 0);
    if (scripted > 1) parsed.error = "--record, --replay and --solve cannot be used together";
    return parsed;
}

#include "desktop/DesktopOptions.h"

#include "platform/sdl/SdlDevice.h"

const char* const kDesktopUsage =
    "usage: stash [--assets DIR] [--data DIR] [--lang CODE] [--frame-log FILE]\n"
    "             [--record FILE | --replay FILE] [--version] [--help]\n"
    "  --assets DIR  the folder with the game's pictures and sounds\n"
    "  --data DIR    keep the saved game in DIR instead of the user's data folder\n"
    "  --lang CODE   show the pictures of this language (ko, ja; anything else: the default)\n"
    "  --frame-log FILE  write one line per loop pass: FRAME LOGIC_US DRAW_US PRESENT_US DRAWN\n"
    "  --record FILE write the game as it is played as a stash-play script\n"
    "  --replay FILE play a stash-play script in the window (on a fresh saved game\n"
    "                unless --data is given)\n"
    "  keys: F11 full screen, F12 screenshot, F3 touch areas, Escape or Backspace back\n";

ParsedOptions parseDesktopOptions(const std::vector<std::string>& args, const std::filesystem::path& defaultAssets) {
    ParsedOptions parsed;
    parsed.options.assets = defaultAssets;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            parsed.help = true;
            continue;
        }
        if (arg == "--version") {
            parsed.version = true;
            continue;
        }
        if (arg != "--assets" && arg != "--data" && arg != "--lang" && arg != "--frame-log" && arg != "--record" &&
            arg != "--replay") {
            parsed.error = "unknown argument " + arg;
            return parsed;
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            parsed.error = arg + " needs a value";
            return parsed;
        }
        const std::string& value = args[++i];
        if (arg == "--assets") parsed.options.assets = value;
        if (arg == "--data") parsed.options.dataFolder = value;
        if (arg == "--lang") parsed.options.language = languageOfCode(value);
        if (arg == "--frame-log") parsed.options.frameLog = value;
        if (arg == "--record") parsed.options.record = value;
        if (arg == "--replay") parsed.options.replay = value;
    }
    // A replay's input is the script's: there would be nothing of the player's to write.
    if (!parsed.options.record.empty() && !parsed.options.replay.empty())
        parsed.error = "--record and --replay cannot be used together";
    return parsed;
}

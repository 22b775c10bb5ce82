// The asset list covers the game: every picture and sound the game names,
// while it is played and in its code, is a line of assets.txt, and every
// picture a stage shows has its drawing.

#include "platform/AssetFolder.h"
#include "platform/Pictures.h"
#include "platform/Platform.h"
#include "script/Script.h"
#include "script/ScriptInput.h"
#include "tests/support/CheckedInAssets.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TapPoints.h"
#include "tools/assetgen/AssetList.h"
#include "tools/assetgen/kit/ArtCall.h"
#include "ui/Navigation.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>

namespace {

using namespace tap;

// Answers as the pack does and remembers every picture the game asked for.
class RecordingPictures final : public Pictures {
public:
    explicit RecordingPictures(Pictures& pack) : m_pack(pack) {}
    Size sizeOf(const std::string& file) override {
        m_asked.insert(file);
        return m_pack.sizeOf(file);
    }
    const std::set<std::string>& asked() const { return m_asked; }

private:
    Pictures& m_pack;
    std::set<std::string> m_asked;
};

// One run of the game on the headless platform that notes every file it
// names: the pictures it loads and the sounds that reach the sound engine.
class RecordedRun {
public:
    explicit RecordedRun(Language language)
        : m_pictures(platform().pictures), m_services{platform().director, platform().store,    platform().audio,
                                                      platform().device,   platform().activity, m_pictures} {
        game.language(language);
    }

    void addFilesTo(std::set<std::string>& files) const {
        files.insert(m_pictures.asked().begin(), m_pictures.asked().end());
        for (const char* kind : {"preload ", "effect ", "music play "})
            for (const std::string& line : game.traceOf(kind)) {
                std::istringstream words(line.substr(line.find(kind) + std::string(kind).size()));
                std::string file;
                words >> file;
                files.insert(file);
            }
    }

    GameHarness game;

private:
    RecordingPictures m_pictures;
    Platform m_services;
    PlatformInstallation m_installation{m_services};
};

constexpr Point kStoryButton{190, 990};
constexpr Point kSettingsButton{440, 990};

Point stageButton(int stage) {
    return {80.0f + 120 * ((stage - 1) % 5), 750.0f - 100 * ((stage - 1) / 5)};
}

void toTheStageGrid(GameHarness& game) {
    game.runUntil("IntroScene", 1300);
    game.frames(120);
    game.tap(kStartButton);
    game.runUntil("SelectScene", 100);
    game.frames(12);
}

// Touches the whole room, drags the carried item everywhere and lets the
// scenes play, the way an impatient player would.
void pokeAround(GameHarness& game) {
    int taps = 0;
    for (int y = 180; y <= 940; y += 95)
        for (int x = 40; x <= 600; x += 80) {
            game.tap({float(x), float(y)});
            game.frames(15);
            game.down({320, 75});
            game.move({float(x), float(y)});
            game.up({float(x), float(y)});
            game.frames(15);
            if (++taps % 12 == 0) game.frames(240);
        }
    game.frames(600);
    game.tap(kMenuButton);
    game.frames(10);
    game.tap({320, 430});  // how to play, from the menu
    game.frames(900);
    game.back();
    game.frames(10);
}

// Every file the game names while it is played: a first launch through the
// story to the stage grid and its popups, then each stage entered from the
// grid and played, in every language.
std::set<std::string> filesOfTheScriptedFlows() {
    std::set<std::string> files;
    for (Language language : {Language::Other, Language::Korean, Language::Japanese}) {
        {
            RecordedRun run(language);
            GameHarness& game = run.game;
            game.boot();
            toTheStageGrid(game);
            game.tap(kSettingsButton);
            game.frames(5);
            for (Point p : {Point{200, 690}, Point{200, 690}, Point{420, 690}, Point{420, 690}, Point{498, 785}}) {
                game.tap(p);
                game.frames(5);
            }
            game.back();  // the quit popup
            game.frames(5);
            game.back();
            game.frames(5);
            game.tap(kStoryButton);
            game.runUntil("StoryScene", 100);
            game.frames(1100);
            run.addFilesTo(files);
        }
        for (int stage = 1; stage <= stageCount(); ++stage) {
            RecordedRun run(language);
            GameHarness& game = run.game;
            game.stored("storycnt", 1);
            game.stored("mystage", stageCount());
            game.boot();
            toTheStageGrid(game);
            game.tap(stageButton(stage));
            game.tap(stageButton(stage));
            game.runUntil("Stage" + std::to_string(stage), 300);
            pokeAround(game);
            run.addFilesTo(files);
        }
    }
    return files;
}

TEST(AssetList, NamesEveryFileTheGameAsksForWhileItIsPlayed) {
    std::set<std::string> asked = filesOfTheScriptedFlows();
    ASSERT_FALSE(asked.empty());
    for (const std::string& file : asked)
        EXPECT_TRUE(checkedInList().find(file)) << file << " is not in assets.txt";
}

// A stage script played as stash-play would, on a run that notes the files.
void play(GameHarness& game, const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    switch (command.kind) {
    case Kind::Lang:
        game.language(scriptLanguage(command.text));
        break;
    case Kind::Set:
        game.stored(command.text, int(command.number));
        break;
    case Kind::Boot:
        game.boot();
        break;
    case Kind::Frames:
        game.frames(int(command.number));
        break;
    case Kind::Wait:
        game.runUntil(command.text, int(command.number));
        break;
    default:
        deliverInput(command, game.director());
    }
}

// Every picture the stages show on the ways their scripts win and lose
// them is listed with a drawing of the catalogue. The head-up
// display's pictures belong to the front end's.
TEST(AssetPack, ThePicturesOfEveryStageAreDrawn) {
    const std::set<std::string> notOfTheRooms{"Stage/iteminventory.png", "Stage/menu.png", "Stage/menucover.png"};
    auto ofTheRooms = [&](const std::string& file) {
        for (const char* folder : {"Stage/", "Action/", "GameOver/", "ItemInven/", "GetItem/Getitems",
                                   "Intro/mousebackground", "Intro/pianobackground"})
            if (file.starts_with(folder)) return !notOfTheRooms.contains(file);
        return false;
    };
    const std::filesystem::path scripts =
        std::filesystem::path(STASH_ASSET_LIST).parent_path() / ".." / ".." / "tests" / "scripts";
    std::set<std::string> shown;
    for (const auto& item : std::filesystem::directory_iterator(scripts)) {
        int stage = 0;
        if (std::sscanf(item.path().filename().c_str(), "stage%d_", &stage) != 1) continue;
        std::ifstream in(item.path());
        const Script script = parseScript(in);
        ASSERT_FALSE(script.error) << item.path();
        RecordedRun run(Language::Other);
        for (const ScriptCommand& command : script.commands)
            play(run.game, command);
        run.addFilesTo(shown);
    }
    int rooms = 0;
    for (const std::string& file : shown) {
        if (!ofTheRooms(file)) continue;
        ++rooms;
        const AssetEntry* entry = checkedInList().find(file);
        ASSERT_NE(entry, nullptr) << file;
        EXPECT_TRUE(findArt(entry->art)) << file << " names no drawing of the catalogue";
    }
    EXPECT_GT(rooms, 100);
}

// A printf pattern such as "Stage/sadari%i.png" as a regular expression.
std::regex patternOf(const std::string& literal) {
    static const std::regex conversion("%[-+ 0#]*[0-9]*[di]");
    std::string escaped = std::regex_replace(literal, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
    return std::regex(std::regex_replace(escaped, conversion, "[0-9]+"));
}

// The code of a file without its line comments (a comment may describe a
// family of names, as in "ingameN.png").
std::string codeOf(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string code, line;
    while (std::getline(in, line)) {
        bool quoted = false;
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            if (line[i] == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
            if (!quoted && line[i] == '/' && line[i + 1] == '/') {
                line.erase(i);
                break;
            }
        }
        code += line + '\n';
    }
    return code;
}

// The flows cannot reach every branch; the names written in the game's code
// must be in the list too (a pattern must match a listed file, a name built
// by appending must start one).
TEST(AssetList, NamesEveryPictureAndSoundWrittenInTheGame) {
    static const std::regex literal(
        R"re("((?:Intro|Button|Stage|Action|ItemInven|Item|GetItem|GameOver|Description|Stageimage|popup|Sound)/[^"\\]*)")re");
    std::filesystem::path sources = std::filesystem::path(STASH_ASSET_LIST).parent_path() / ".." / ".." / "src";
    int literals = 0;
    for (const auto& item : std::filesystem::recursive_directory_iterator(sources)) {
        if (!item.is_regular_file()) continue;
        std::string text = codeOf(item.path());
        for (std::sregex_iterator match(text.begin(), text.end(), literal), end; match != end; ++match) {
            std::string name = (*match)[1];
            ++literals;
            bool complete = name.ends_with(".png") || name.ends_with(".mp3");
            std::regex pattern = patternOf(name);
            bool listed = false;
            for (const AssetEntry& entry : checkedInList().entries)
                listed = listed || (complete ? std::regex_match(entry.file, pattern) : entry.file.starts_with(name));
            EXPECT_TRUE(listed) << name << " in " << item.path().filename() << " names no file of assets.txt";
        }
    }
    EXPECT_GT(literals, 0);
}

}  // namespace

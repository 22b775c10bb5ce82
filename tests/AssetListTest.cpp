#include "platform/AssetFolder.h"
#include "platform/Pictures.h"
#include "platform/Platform.h"
#include "script/Script.h"
#include "script/ScriptInput.h"
#include "stages/ChaseWalls.h"
#include "stages/LadderRungs.h"
#include "tests/support/CheckedInAssets.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TapPoints.h"
#include "tools/assetgen/AssetList.h"
#include "tools/assetgen/Png.h"
#include "tools/assetgen/kit/ArtCall.h"
#include "tools/assetgen/kit/Style.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <set>
#include <span>
#include <sstream>

namespace {

using namespace tap;

const std::filesystem::path kPack = STASH_ASSET_DIR;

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
        for (int stage = 1; stage <= 25; ++stage) {
            RecordedRun run(language);
            GameHarness& game = run.game;
            game.stored("storycnt", 1);
            game.stored("mystage", 25);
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

bool startsLikeAnMp3(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 3> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    bool frameSync = head[0] == 0xFF && (head[1] & 0xE0) == 0xE0 && (head[1] & 0x06) != 0;  // layer set
    bool tag = head[0] == 'I' && head[1] == 'D' && head[2] == '3';
    return frameSync || tag;
}

TEST(AssetPack, HasEveryListedFileAtItsListedSize) {
    ASSERT_TRUE(checkedInList().errors.empty()) << checkedInList().errors.front();
    std::uintmax_t longestEffect = 0, shortestTune = UINTMAX_MAX;
    for (const AssetEntry& entry : checkedInList().entries) {
        std::filesystem::path path = kPack / entry.file;
        ASSERT_TRUE(std::filesystem::exists(path)) << entry.file;
        if (entry.kind == AssetEntry::Kind::Picture) {
            Size size{};
            ASSERT_TRUE(readPngSize(path, size)) << entry.file;
            EXPECT_EQ(size.width, entry.width) << entry.file;
            EXPECT_EQ(size.height, entry.height) << entry.file;
            continue;
        }
        EXPECT_TRUE(startsLikeAnMp3(path)) << entry.file;
        std::uintmax_t bytes = std::filesystem::file_size(path);
        if (entry.kind == AssetEntry::Kind::Effect) longestEffect = std::max(longestEffect, bytes);
        if (entry.kind == AssetEntry::Kind::Tune) shortestTune = std::min(shortestTune, bytes);
    }
    // At one bit rate the size is the length: the tunes outlast every effect.
    EXPECT_GT(shortestTune, 4 * longestEffect);
}

TEST(AssetPack, TheColourBarIsWideEnoughForAFullBar) {
    const AssetEntry* bar = checkedInList().find("Stage/moneycolorbar.png");
    ASSERT_TRUE(bar);
    EXPECT_GE(bar->width, 537);
    EXPECT_GE(bar->height, 6);
}

Image packPicture(const std::string& file) {
    Image image;
    EXPECT_TRUE(readPng(kPack / file, image)) << file;
    return image;
}

bool isWall(const Image& image, int x, int y) {
    auto channel = [](double value) { return static_cast<std::uint8_t>(value * 255 + 0.5); };
    const Colour wall{channel(palette::kTrackWall.r), channel(palette::kTrackWall.g), channel(palette::kTrackWall.b)};
    return image.at(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1)) == wall;
}

struct Maze {
    const char* file;
    std::span<const ChaseWall> walls;
    std::vector<Point> open;  // on the way through, away from every wall
};

TEST(AssetPack, MazePicturesDrawTheWallsTheFaceBumpsInto) {
    const std::vector<Maze> mazes{
        {"Intro/mousebackground1.png",
         kStage2Walls,
         {{300, 250}, {300, 420}, {520, 600}, {560, 760}, {40, 800}, {60, 1060}}},
        {"Intro/mousebackground2.png",
         kStage10Walls,
         {{320, 300}, {300, 420}, {600, 640}, {20, 660}, {30, 800}, {335, 930}, {335, 1030}}},
    };
    for (const Maze& maze : mazes) {
        Image image = packPicture(maze.file);
        for (const ChaseWall& wall : maze.walls) {
            EXPECT_TRUE(isWall(image, wall.x + wall.width / 2, wall.y + wall.height / 2))
                << maze.file << " wall at " << wall.x << "," << wall.y;
            EXPECT_TRUE(isWall(image, wall.x, wall.y) && isWall(image, wall.x + wall.width, wall.y + wall.height))
                << maze.file << " wall corners at " << wall.x << "," << wall.y;
        }
        for (Point p : maze.open)
            EXPECT_FALSE(isWall(image, int(p.x), int(p.y))) << maze.file << " at " << p.x << "," << p.y;
    }
}

TEST(AssetPack, LadderPicturesDrawTheRungsOfTheirVariant) {
    for (std::size_t variant = 0; variant < kLadderVariants.size(); ++variant) {
        std::string file = "Stage/sadari" + std::to_string(variant) + ".png";
        Image image = packPicture(file);
        for (int column : kLadderColumnX)
            EXPECT_TRUE(isWall(image, column - kLadderPictureX, kLadderBottomY - kLadderPictureY)) << file;
        for (std::size_t slot = 0; slot < kLadderRungs.size(); ++slot) {
            const LadderRung& rung = kLadderRungs[slot];
            int middle = (kLadderColumnX[rung.leftColumn - 1] + kLadderColumnX[rung.leftColumn]) / 2;
            EXPECT_EQ(isWall(image, middle - kLadderPictureX, rung.y - kLadderPictureY), kLadderVariants[variant][slot])
                << file << " rung " << slot + 1;
            EXPECT_FALSE(isWall(image, middle - kLadderPictureX, rung.y - kLadderPictureY - 12))
                << file << " below rung " << slot + 1;
        }
    }
}

// Where a face that starts on a column arrives, crossing every rung it meets.
int arrival(const LadderRungSet& present, int column) {
    for (std::size_t slot = 0; slot < kLadderRungs.size(); ++slot) {
        if (!present[slot]) continue;
        if (kLadderRungs[slot].leftColumn == column)
            ++column;
        else if (kLadderRungs[slot].leftColumn == column - 1)
            --column;
    }
    return column;
}

TEST(LadderRungs, EachVariantLeadsTheColumnsWhereTheLotteryExpects) {
    // Column 1, 2, 3 end at ...
    const std::array<std::array<int, 3>, 6> ends{{{3, 2, 1}, {3, 2, 1}, {1, 3, 2}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}}};
    for (std::size_t variant = 0; variant < ends.size(); ++variant)
        for (int column = 1; column <= 3; ++column)
            EXPECT_EQ(arrival(kLadderVariants[variant], column), ends[variant][column - 1])
                << "variant " << variant << " column " << column;
    LadderRungSet smashed{};
    for (int column = 1; column <= 3; ++column)
        EXPECT_EQ(arrival(smashed, column), column);
    for (const LadderRung& rung : kLadderRungs)
        EXPECT_EQ((kLadderTopY - rung.y) % 4, 0) << rung.y;
}

TEST(AssetList, ReadsGoodLinesAndExplainsBadOnes) {
    std::istringstream good(
        "# a comment\n"
        "\n"
        "Stage/money.png 74x74 art money  # the coin\n"
        "Stage/sadari3.png 436x654 art ladderboard 3 | the ladder of variant 3\n"
        "Intro/korselectstage.png 500x100 art heading select.heading ko\n"
        "Sound/hit.mp3 effect\n"
        "Sound/backending.mp3 tune\n");
    AssetList list = parseAssetList(good);
    EXPECT_TRUE(list.errors.empty());
    ASSERT_EQ(list.entries.size(), 5u);
    EXPECT_EQ(list.entries[0].width, 74);
    EXPECT_EQ(list.entries[0].art, "money");
    EXPECT_TRUE(list.entries[0].artArgs.empty());
    EXPECT_EQ(list.entries[1].artArgs, std::vector<std::string>{"3"});
    EXPECT_EQ(list.entries[1].shows, "the ladder of variant 3");
    EXPECT_EQ(list.entries[2].artArgs, (std::vector<std::string>{"select.heading", "ko"}));
    EXPECT_EQ(list.entries[4].kind, AssetEntry::Kind::Tune);
    EXPECT_EQ(list.entries[4].line, 7);

    struct Bad {
        const char* line;
        const char* problem;
    };
    const std::vector<Bad> bad{
        {"Stage/money.png", "needs a size"},
        {"Stage/money.png 74", "is not WIDTHxHEIGHT"},
        {"Stage/money.png 0x74", "is not WIDTHxHEIGHT"},
        {"Stage/money.png 74x99999", "is not WIDTHxHEIGHT"},
        {"Stage/money.png 74x74", "needs its drawing: art NAME"},
        {"Stage/money.png 74x74 sparkly", "unknown drawing 'sparkly'"},
        {"Stage/money.png 74x74 art", "art needs the drawing's name"},
        {"Sound/hit.mp3 74x74", "an effect or a tune"},
        {"Stage/money.gif 74x74", "neither a .png nor an .mp3"},
        {"../outside.png 10x10", "not a relative path inside the pack"},
        {"/etc/passwd.png 10x10", "not a relative path inside the pack"},
        {"Stage//money.png 10x10", "not a relative path inside the pack"},
    };
    for (const Bad& line : bad) {
        std::istringstream in(std::string("Stage/line.png 640x12 art floorline\n") + line.line + "\n");
        AssetList read = parseAssetList(in);
        ASSERT_EQ(read.errors.size(), 1u) << line.line;
        EXPECT_EQ(read.errors[0].rfind("2: ", 0), 0u) << read.errors[0];
        EXPECT_NE(read.errors[0].find(line.problem), std::string::npos) << read.errors[0];
        EXPECT_EQ(read.entries.size(), 1u) << line.line;
    }
    std::istringstream twice("Stage/money.png 74x74 art money\nStage/money.png 74x74 art money\n");
    AssetList repeated = parseAssetList(twice);
    ASSERT_EQ(repeated.errors.size(), 1u);
    EXPECT_NE(repeated.errors[0].find("listed twice"), std::string::npos);
}

}  // namespace

/*
 * Checks the drawing kit against the checked-in asset list and against its own tables. Names and
 * keys are gathered in sets to show that they are unique, listed pictures are looked up and really
 * drawn, and sample texts are fitted into boxes. Drawing and text calls report trouble by throwing
 * ArtError, so the tests catch it and turn it into a failure that names the file, or compare its
 * message with the expected one.
 */
#include "tests/support/CheckedInAssets.h"
#include "tools/assetgen/AssetList.h"
#include "tools/assetgen/kit/ArtCall.h"
#include "tools/assetgen/kit/ArtError.h"
#include "tools/assetgen/kit/Canvas.h"
#include "tools/assetgen/kit/Text.h"
#include "tools/assetgen/kit/Words.h"

#include <gtest/gtest.h>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// A list line names its drawing: two modules giving one name would draw
// one module's picture in the other's place.
TEST(ArtKit, NoTwoDrawingsShareAName) {
    // One set spans the four modules, so a clash between two of them shows as well as one inside a
    // module. It holds views, so the names must outlive it.
    std::set<std::string_view> names;
    for (std::span<const Art> module : {frontEndArt(), characterArt(), earlyRoomArt(), lateRoomArt()})
        for (const Art& art : module)
            EXPECT_TRUE(names.insert(art.name).second) << "two drawings are called " << art.name;
}

TEST(ArtKit, EveryListedDrawingExistsAndDrawsAtItsListedSize) {
    for (const AssetEntry& entry : checkedInList().entries) {
        if (entry.kind != AssetEntry::Kind::Picture) continue;
        // An unknown name ends the test here, before drawArt is asked for it; a wrong size below
        // only marks a failure and goes on.
        ASSERT_NE(findArt(entry.art), nullptr) << entry.file << " names the unknown drawing " << entry.art;
        try {
            const Image picture = drawArt(entry);
            EXPECT_EQ(picture.width(), entry.width) << entry.file;
            EXPECT_EQ(picture.height(), entry.height) << entry.file;
        } catch (const ArtError& error) {
            // Caught inside the loop, so one drawing that throws does not hide the entries after
            // it.
            ADD_FAILURE() << entry.file << ": " << error.what();
        }
    }
}

TEST(ArtKit, ADrawingTheCatalogueLacksIsNamedWithItsLine) {
    std::istringstream in(
        "Stage/money.png 74x74 art money\nStage/glitter.png 74x74 art sparkly\nSound/hit.mp3 effect\n");
    // Parsing alone does not settle whether a drawing exists; this second pass does. Of the three
    // lines only glitter.png is reported, with its line number 2 in front.
    const std::vector<std::string> unknown = unknownDrawings(parseAssetList(in));
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_EQ(unknown[0], "2: Stage/glitter.png: no drawing is called 'sparkly'");
    EXPECT_TRUE(unknownDrawings(checkedInList()).empty());
}

TEST(ArtKit, EveryTextIsWrittenInAllThreeLanguagesUnderOneKey) {
    // Shared by all the tables, so a key repeated in another table fails too.
    std::set<std::string_view> keys;
    for (std::span<const Words> table : allWords())
        for (const Words& text : table) {
            EXPECT_TRUE(keys.insert(text.key).second) << text.key << " is used twice";
            EXPECT_FALSE(text.en.empty() || text.ko.empty() || text.ja.empty()) << text.key << " lacks a language";
        }
}

struct TextCase {
    const char* what;
    Lang lang;
    const char* text;
    double boxWidth;
    const char* problem;  // nullptr: it fits
};

class TextFitting : public testing::TestWithParam<TextCase> {};

TEST_P(TextFitting, FitsOrSaysWhy) {
    const TextCase& c = GetParam();
    Canvas canvas(400, 100);
    TextStyle style;
    style.size = 40;
    // Gives the fitting room to shrink from 40; the case with the 60-wide box expects failure even
    // at 20.
    style.smallest = 20;
    try {
        drawText(canvas.cr(), c.lang, c.text, {0, 0, c.boxWidth, 60}, style);
        // Reached only when nothing was thrown, which is right just for the cases without a
        // problem.
        EXPECT_EQ(c.problem, nullptr) << c.what << " was drawn";
    } catch (const ArtError& error) {
        // Must stop the test here: a null problem passed to find below would be undefined
        // behaviour.
        ASSERT_NE(c.problem, nullptr) << c.what << ": " << error.what();
        EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(c.text), std::string::npos) << "the message names the text";
    }
}

INSTANTIATE_TEST_SUITE_P(ArtKit, TextFitting,
                         testing::Values(TextCase{"a short English word", Lang::En, "Start", 300, nullptr},
                                         TextCase{"Korean letters", Lang::Ko, "시작하기", 300, nullptr},
                                         TextCase{"Japanese kana and kanji", Lang::Ja, "はじめる", 300, nullptr},
                                         TextCase{"a word wider than its box at the smallest size", Lang::En,
                                                  "Unbelievably", 60, "does not fit"},
                                         TextCase{"a letter no font has", Lang::En, "\xee\x80\x80", 300, "no glyph"}));

}  // namespace

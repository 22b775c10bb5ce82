/*
 * Holds the generator's drawings and texts against the checked-in asset list. The first tests walk
 * the drawing modules, the list's entries and the text tables, looking for names used twice,
 * unknown drawings, wrong sizes, name cards and missing languages. The last one draws single texts
 * into boxes of a given width. Drawing code reports trouble by throwing ArtError, so the tests
 * that draw catch it and turn it into a failure or an expected result.
 */
#include "tests/support/CheckedInAssets.h"
#include "tools/assetgen/AssetList.h"
#include "tools/assetgen/Painter.h"
#include "tools/assetgen/kit/ArtCall.h"
#include "tools/assetgen/kit/ArtError.h"
#include "tools/assetgen/kit/Canvas.h"
#include "tools/assetgen/kit/Text.h"
#include "tools/assetgen/kit/Words.h"

#include <gtest/gtest.h>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace {

// A list line names its drawing: two modules giving one name would draw
// one module's picture in the other's place.
TEST(ArtKit, NoTwoDrawingsShareAName) {
    std::set<std::string_view> names;
    for (std::span<const Art> module : {frontEndArt(), characterArt(), earlyRoomArt(), lateRoomArt()})
        for (const Art& art : module)
            EXPECT_TRUE(names.insert(art.name).second) << "two drawings are called " << art.name;
}

// Entries with another kind of drawing, such as the safe code, are passed over. An unknown name
// ends the test at once, while an ArtError is noted and the loop goes on to the next entry.
TEST(ArtKit, EveryListedDrawingExistsAndDrawsAtItsListedSize) {
    for (const AssetEntry& entry : checkedInList().entries) {
        if (entry.drawing != AssetEntry::Drawing::Art) continue;
        ASSERT_NE(findArt(entry.art), nullptr) << entry.file << " names the unknown drawing " << entry.art;
        try {
            const Image picture = paintPicture(entry);
            EXPECT_EQ(picture.width(), entry.width) << entry.file;
            EXPECT_EQ(picture.height(), entry.height) << entry.file;
        } catch (const ArtError& error) {
            ADD_FAILURE() << entry.file << ": " << error.what();
        }
    }
}

// The name card is the generator's fallback for a picture not drawn yet;
// the pack has none left, and a new picture must come with its drawing.
TEST(ArtKit, NoListedPictureFallsBackToTheNameCard) {
    for (const AssetEntry& entry : checkedInList().entries) {
        if (entry.kind != AssetEntry::Kind::Picture) continue;
        EXPECT_NE(entry.drawing, AssetEntry::Drawing::Plain) << entry.file << " is a name card";
    }
}

TEST(ArtKit, EveryTextIsWrittenInAllThreeLanguagesUnderOneKey) {
    // One set serves the tables together, so a key used in two different tables is caught too.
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
    // In a box 60 wide the twelve letters of "Unbelievably" get 5 units each, too few even at the
    // smallest size of 20, so that case has to throw.
    style.size = 40;
    style.smallest = 20;
    try {
        drawText(canvas.cr(), c.lang, c.text, {0, 0, c.boxWidth, 60}, style);
        EXPECT_EQ(c.problem, nullptr) << c.what << " was drawn";
    } catch (const ArtError& error) {
        // A null problem must stop here, because the next line hands it to find, which needs a
        // real string.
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

// Reading assets.txt: the lines it takes, and what it says of the others.

#include "tools/assetgen/AssetList.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Parses one good list, then each bad line in a list of its own, then a repeated file, so that an
// error can be traced to a single cause.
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
    // Seven lines make five entries, since the comment and the blank line add none.
    ASSERT_EQ(list.entries.size(), 5u);
    EXPECT_EQ(list.entries[0].width, 74);
    EXPECT_EQ(list.entries[0].art, "money");
    EXPECT_TRUE(list.entries[0].artArgs.empty());
    EXPECT_EQ(list.entries[1].artArgs, std::vector<std::string>{"3"});
    // The text after the bar goes here without its leading space, and stays out of artArgs, which
    // holds just "3".
    EXPECT_EQ(list.entries[1].shows, "the ladder of variant 3");
    EXPECT_EQ(list.entries[2].artArgs, (std::vector<std::string>{"select.heading", "ko"}));
    EXPECT_EQ(list.entries[4].kind, AssetEntry::Kind::Tune);
    EXPECT_EQ(list.entries[4].line, 7);

    struct Bad {
        const char* line;
        const char* problem;
    };
    // Each problem is only a part of the expected message. A zero width and a height of 99999 must
    // be refused with the same words as a missing height.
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
        // Searching back from position 0 can match only at the very start, so this means "begins
        // with 2:".
        EXPECT_EQ(read.errors[0].rfind("2: ", 0), 0u) << read.errors[0];
        EXPECT_NE(read.errors[0].find(line.problem), std::string::npos) << read.errors[0];
        // The good line is kept and the bad one leaves no entry behind.
        EXPECT_EQ(read.entries.size(), 1u) << line.line;
    }
    // Even an identical repeat is an error, reported once for the pair.
    std::istringstream twice("Stage/money.png 74x74 art money\nStage/money.png 74x74 art money\n");
    AssetList repeated = parseAssetList(twice);
    ASSERT_EQ(repeated.errors.size(), 1u);
    EXPECT_NE(repeated.errors[0].find("listed twice"), std::string::npos);
}

}  // namespace

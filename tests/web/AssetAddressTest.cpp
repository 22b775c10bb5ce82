/*
 * Checks a table of file names against the addresses assetAddress must give for them.
 */
#include "web/AssetAddress.h"

#include <gtest/gtest.h>

TEST(AssetAddress, AnyFileNameMakesAWellFormedAddressUnderAssets) {
    struct Case {
        const char* file;
        const char* address;
    };
    // Escapes stand for bytes, not characters: the é in the last row is C3 A9 in UTF-8 and becomes
    // %C3%A9.
    const Case cases[] = {
        {"Sound/hit.mp3", "assets/Sound/hit.mp3"},
        {"Sound/a-b_c.~1.mp3", "assets/Sound/a-b_c.~1.mp3"},
        {"Sound/two words.mp3", "assets/Sound/two%20words.mp3"},
        {"Sound/#1?.mp3", "assets/Sound/%231%3F.mp3"},
        {"Sound/100%.mp3", "assets/Sound/100%25.mp3"},
        {"Sound/\xC3\xA9t\xC3\xA9.mp3", "assets/Sound/%C3%A9t%C3%A9.mp3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(assetAddress(c.file), c.address) << c.file;
}

/*
 * The first call loads the list and later calls share it; a failed load leaves an empty list.
 */
#include "tests/support/CheckedInAssets.h"

#include <gtest/gtest.h>
#include <string>

const AssetList& checkedInList() {
    static const AssetList list = [] {
        std::string problem;
        auto loaded = loadAssetList(STASH_ASSET_LIST, problem);
        EXPECT_TRUE(loaded) << problem;
        return loaded ? *loaded : AssetList{};
    }();
    return list;
}

/*
 * Checks LocalStorageStore against an in-memory storage that can be told to refuse writes. Tests
 * seed or inspect the raw text entries directly and go through the store for the game's integers,
 * so both sides of the conversion are seen. Opening a second store over the same storage plays the
 * next visit. Losses are counted in the fixture by the callback handed to the store, and the one
 * from open() also keeps the cause.
 */
#include "web/LocalStorageStore.h"

#include <climits>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// The page's storage as a map; it can refuse writes, as a full or blocked
// one does.
struct FakeStorage final : TextStorage {
    std::map<std::string, std::string> entries;
    // What each write gives while it is not Kept.
    Written writes = Written::Kept;
    std::optional<std::string> get(const std::string& key) override {
        auto it = entries.find(key);
        if (it == entries.end()) return std::nullopt;
        return it->second;
    }
    Written set(const std::string& key, const std::string& value) override {
        // A refused write leaves the map as it was, so an older value under the same key survives.
        if (writes != Written::Kept) return writes;
        entries[key] = value;
        return Written::Kept;
    }
};

struct BrowserStore : ::testing::Test {
    FakeStorage storage;
    int lostReports = 0;
    std::optional<Written> lostFor;
    LocalStorageStore open() {
        // The callback holds the fixture's address, so a store must not outlive its test; each one
        // here is a local of a test body.
        return LocalStorageStore(&storage, [this](Written why) {
            ++lostReports;
            lostFor = why;
        });
    }
};

}  // namespace

TEST_F(BrowserStore, EachWriteIsKeptAtOnceUnderThePrefixAndReadBackNextVisit) {
    {
        LocalStorageStore store = open();
        store.write("storycnt", 1);
        EXPECT_EQ(storage.entries["stash.storycnt"], "1");
        store.write("gameovercnt", -17);
        EXPECT_EQ(store.add("mystage", 1), 1);
        EXPECT_EQ(store.add("mystage", 2), 3);
        EXPECT_EQ(storage.entries["stash.mystage"], "3");
    }
    // The first store is gone by now, so these values can only come from the text left in storage.
    LocalStorageStore next = open();
    EXPECT_EQ(next.read("storycnt"), 1);
    EXPECT_EQ(next.read("gameovercnt"), -17);
    EXPECT_EQ(next.read("mystage"), 3);
    EXPECT_EQ(next.read("never written"), 0);
    EXPECT_EQ(lostReports, 0);
}

TEST_F(BrowserStore, ReplacingAndAddingFollowTheGamesRules) {
    LocalStorageStore store = open();
    store.write("selectstage", 3);
    store.write("selectstage", 7);
    EXPECT_EQ(store.read("selectstage"), 7);
    store.write("mystage", 3);
    EXPECT_EQ(store.add("mystage", 1), 4);
    store.write("backbuttoncnt", 3);
    // Adding the negated current value brings a counter back to zero: 3 + -3.
    store.add("backbuttoncnt", -store.read("backbuttoncnt"));
    EXPECT_EQ(store.read("backbuttoncnt"), 0);
    store.write("lv15plus", INT_MAX);
    // The sum wraps as 32-bit arithmetic: INT_MAX + 1 is INT_MIN, and one more gives INT_MIN + 1.
    EXPECT_EQ(store.add("lv15plus", 2), INT_MIN + 1);
    EXPECT_EQ(storage.entries["stash.lv15plus"], std::to_string(INT_MIN + 1));
}

TEST_F(BrowserStore, AnEntryThatIsNotA32BitIntegerReadsZeroAndTheNextWriteReplacesIt) {
    struct Case {
        const char* text;
        int value;
    };
    // Only an optional minus and digits within the int range count; 2147483648 is one past INT_MAX
    // and reads 0 rather than being clamped.
    const Case cases[] = {
        {"7", 7},
        {"-3", -3},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"007", 7},
        {"2147483648", 0},
        {"", 0},
        {"abc", 0},
        {" 5", 0},
        {"5 ", 0},
        {"+5", 0},
        {"1e3", 0},
        {"0x10", 0},
        {"2.5", 0},
        {"-", 0},
        {"99999999999", 0},
        {"true", 0},
    };
    for (const Case& c : cases) {
        storage.entries["stash.mystage"] = c.text;
        LocalStorageStore store = open();
        EXPECT_EQ(store.read("mystage"), c.value) << '"' << c.text << '"';
        // In the INT_MAX row a plain + 1 would be undefined behaviour; wrappingAdd is there so the
        // expected value can wrap.
        const int next = wrappingAdd(c.value, 1);
        EXPECT_EQ(store.add("mystage", 1), next) << '"' << c.text << '"';
        EXPECT_EQ(storage.entries["stash.mystage"], std::to_string(next)) << '"' << c.text << '"';
    }
    EXPECT_EQ(lostReports, 0);
}

TEST_F(BrowserStore, EntriesOutsideThePrefixAreNotTheGames) {
    storage.entries["mystage"] = "9";
    storage.entries["other.mystage"] = "9";
    LocalStorageStore store = open();
    EXPECT_EQ(store.read("mystage"), 0);
    store.write("mystage", 2);
    EXPECT_EQ(storage.entries["mystage"], "9");
    EXPECT_EQ(storage.entries["other.mystage"], "9");
}

TEST_F(BrowserStore, WithoutStorageTheValuesLastTheRunAndTheLossIsReportedOnce) {
    LocalStorageStore store(nullptr, [this](Written) { ++lostReports; });
    // The report comes from the constructor, before any read or write.
    EXPECT_EQ(lostReports, 1);
    EXPECT_EQ(store.read("menuonoff"), 0);
    store.write("menuonoff", 1);
    EXPECT_EQ(store.add("mystage", 1), 1);
    EXPECT_EQ(store.read("menuonoff"), 1);
    EXPECT_EQ(store.read("mystage"), 1);
    EXPECT_EQ(lostReports, 1);
}

TEST_F(BrowserStore, RefusedWritesStillReachTheScreensAndAreReportedOnceWithWhy) {
    for (const Written refusal : {Written::Refused, Written::Full}) {
        // Assigning keeps the object's address, and the store opened below is new on each pass, so
        // its single report is due again.
        storage = FakeStorage{};
        lostReports = 0;
        LocalStorageStore store = open();
        store.write("storycnt", 1);
        storage.writes = refusal;
        store.write("okonoff", 1);
        store.write("okonoff", 2);
        store.add("mystage", 1);
        EXPECT_EQ(store.read("okonoff"), 2);
        EXPECT_EQ(store.read("mystage"), 1);
        EXPECT_EQ(lostReports, 1);
        EXPECT_EQ(lostFor, refusal);
        // What was kept before the refusal is still there for the next visit.
        EXPECT_EQ(storage.entries["stash.storycnt"], "1");
        // Looking the key up with [] would insert it, so count() is used to show it is absent.
        EXPECT_EQ(storage.entries.count("stash.okonoff"), 0u);
    }
}

// A storage filled to its quota by anything at all: the progress in it is
// read as ever, and only the first write that fails is news.
TEST_F(BrowserStore, AFullStorageStillGivesTheProgressKeptInIt) {
    storage.entries = {{"stash.mystage", "4"}, {"stash.storycnt", "1"}};
    storage.writes = Written::Full;
    LocalStorageStore store = open();
    EXPECT_EQ(store.read("mystage"), 4);
    EXPECT_EQ(store.read("storycnt"), 1);
    EXPECT_EQ(lostReports, 0);
    // The sum is 5 for this run although the write fails; storage still holds 4, which is what a
    // next visit would read.
    EXPECT_EQ(store.add("mystage", 1), 5);
    EXPECT_EQ(lostFor, Written::Full);
    EXPECT_EQ(storage.entries["stash.mystage"], "4");
}

/*
 * Drives the save-data and sound facades on a headless platform and checks what reaches its
 * key-value store and its event trace. A test seeds raw store keys where it needs a starting
 * state, calls a facade, then reads the value back or compares the audio lines in order. The sound
 * switches are ordinary store keys, so the store steers what the sound calls put in the trace. The
 * catalogue test at the end needs no platform and holds the sound names against the checked-in
 * asset list.
 */
#include "audio/Sound.h"
#include "backends/headless/HeadlessPlatform.h"
#include "state/SaveData.h"
#include "tests/support/CheckedInAssets.h"

#include <climits>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// The platform comes first because members are built top to bottom and destroyed in reverse.
// Neither facade is handed it, yet their calls land in its store and trace.
struct Facades : ::testing::Test {
    HeadlessPlatform headless{"/nonexistent"};
    SaveData save;
    Sound sound;
    // Store writes share the trace with the audio events. Lines containing " store " are dropped
    // and the rest keep their order, so switch settings do not disturb the comparisons.
    std::vector<std::string> audioLines() {
        std::vector<std::string> lines;
        for (const std::string& line : headless.trace().lines())
            if (line.find(" store ") == std::string::npos) lines.push_back(line);
        return lines;
    }
};

}  // namespace

TEST_F(Facades, AnEmptyStoreReadsZeroEverywhere) {
    EXPECT_EQ(save.getMystage(), 0);
    EXPECT_EQ(save.getgetitemscnt(), 0);
    EXPECT_EQ(save.getbackbuttoncnt(), 0);
    EXPECT_EQ(save.getlv15plus(), 0);
}

TEST_F(Facades, OnlyTheLockAndTheHighestStageAddToTheStoredValue) {
    // Seeding the raw store goes round the setter. setMystage(1) then turns 3 into 4 by adding,
    // while setselectstage(7) below replaces its 3 outright.
    headless.rawStore().write("mystage", 3);
    save.setMystage(1);
    EXPECT_EQ(save.getMystage(), 4);

    headless.rawStore().write("selectstage", 3);
    save.setselectstage(7);
    EXPECT_EQ(save.getselectstage(), 7);

    // Changes add up: 0 + 3 - 1 leaves 2. Passing the negated current value is therefore how the
    // counter gets back to zero.
    save.setbackbuttoncnt(3);
    save.setbackbuttoncnt(-1);
    EXPECT_EQ(save.getbackbuttoncnt(), 2);
    save.setbackbuttoncnt(-save.getbackbuttoncnt());
    EXPECT_EQ(save.getbackbuttoncnt(), 0);

    save.setitemscnt(12);
    EXPECT_EQ(headless.rawStore().read("getitemscnt"), 12);
}

TEST_F(Facades, AddingToADamagedHugeValueWrapsInsteadOfOverflowing) {
    headless.rawStore().write("mystage", INT_MAX);
    // Signed overflow is undefined in C++, so a plain int addition will not do here: 2147483647 +
    // 1 has to come out as -2147483648.
    save.setMystage(1);
    EXPECT_EQ(save.getMystage(), INT_MIN);
}

TEST_F(Facades, EffectsAndMusicSoundOnlyWhileTheirSwitchIsOne) {
    struct Case {
        int effects, music;
        std::vector<std::string> heard;
    };
    // Each row lists the complete trace in call order. The row with 2 shows that a switch counts
    // as on only at exactly 1, not at any nonzero value.
    const std::vector<Case> cases{
        {1,
         1,
         {"0 effect Sound/hit.mp3", "0 music play Sound/backmainandroid.mp3 loop", "0 music pause", "0 music resume",
          "0 effects stop", "0 music stop"}},
        {0, 1, {"0 music play Sound/backmainandroid.mp3 loop", "0 music pause", "0 music resume", "0 music stop"}},
        {1, 0, {"0 effect Sound/hit.mp3", "0 effects stop", "0 music stop"}},
        {2, 2, {"0 music stop"}},
    };
    for (const Case& c : cases) {
        // All rows share one fixture, so lines left from the row before would otherwise be
        // compared again.
        headless.trace().clear();
        headless.rawStore().write("effectsoundonoff", c.effects);
        headless.rawStore().write("backgroundsoundonoff", c.music);
        sound.hitsound();
        sound.backmainanroidsound();
        sound.pauseBackground();
        sound.resumeBackground();
        sound.Stopeffect();
        sound.StopBackground();  // stops even with the music switched off
        EXPECT_EQ(audioLines(), c.heard) << "effects " << c.effects << " music " << c.music;
    }
}

TEST_F(Facades, TheEndingTunePlaysOnceAndEveryEffectPlaysItsOwnFile) {
    headless.rawStore().write("effectsoundonoff", 1);
    headless.rawStore().write("backgroundsoundonoff", 1);
    sound.backendingsound();
    sound.voiceaaasound();
    sound.piano6sound();
    sound.charsound();
    EXPECT_EQ(audioLines(),
              (std::vector<std::string>{"0 music play Sound/backending.mp3 once", "0 effect Sound/voiceaaa.mp3",
                                        "0 effect Sound/piano6.mp3", "0 effect Sound/char.mp3"}));
}

TEST_F(Facades, PreloadingLoadsBothTunesThenTheEffectsButTheLateVoices) {
    sound.soundload();  // switches are off: preloading ignores them
    const std::vector<std::string> lines = audioLines();
    // An assertion that stops the test, because the indexes below reach 85 and would run past a
    // shorter list.
    ASSERT_EQ(lines.size(), 86u);
    EXPECT_EQ(lines[0], "0 preload Sound/backending.mp3");
    EXPECT_EQ(lines[1], "0 preload Sound/backmainandroid.mp3");
    EXPECT_EQ(lines[2], "0 preload Sound/allpipebreak.mp3");
    EXPECT_EQ(lines[85], "0 preload Sound/xbutton.mp3");
    for (const std::string& line : lines) {
        bool lateVoice = line.find("Sound/voice") != std::string::npos && line != "0 preload Sound/voicesansin.mp3";
        EXPECT_FALSE(lateVoice) << line;
    }
}

// The game names each sound's file once, in its catalogue; the pack's list
// makes exactly those sounds, each of its kind.
TEST(SoundCatalogue, NamesEverySoundOfThePackListOnceAndOfItsKind) {
    // The check runs both ways: catalogue names must be in the list with the right kind, then the
    // listed sounds must be among the names gathered here.
    std::set<std::string> named;
    for (const Sound::EffectFile& effect : Sound::kEffects) {
        EXPECT_TRUE(named.insert(effect.file).second) << effect.file << " is named twice";
        const AssetEntry* entry = checkedInList().find(effect.file);
        // Stops before entry is dereferenced when the list does not hold the file.
        ASSERT_TRUE(entry) << effect.file << " is not in the pack's list";
        EXPECT_EQ(entry->kind, AssetEntry::Kind::Effect) << effect.file;
    }
    for (const char* track : {Sound::kTitleTrack, Sound::kEndingTrack}) {
        named.insert(track);
        const AssetEntry* entry = checkedInList().find(track);
        ASSERT_TRUE(entry) << track << " is not in the pack's list";
        EXPECT_EQ(entry->kind, AssetEntry::Kind::Tune) << track;
    }
    for (const AssetEntry& entry : checkedInList().entries) {
        if (entry.kind != AssetEntry::Kind::Picture) {
            EXPECT_TRUE(named.contains(entry.file)) << entry.file << " is never played";
        }
    }
}

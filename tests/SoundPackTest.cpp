/*
 * Synthesizes the pack's sounds from the recipe table and measures the samples before encoding:
 * loudness, centring, brightness, length, clicks, pitch and the seam of the loop. The table and
 * the samples are built once, on first use, and shared read-only by the tests, so a test that
 * wants altered samples takes a copy. Further tests feed short texts to the recipe and list
 * parsers and small scores to the score checker, and match the problems they report. One more
 * compares the recipe file's own written head with the settings the synthesizer knows.
 */
#include "tests/support/CheckedInAssets.h"
#include "tools/assetgen/AssetList.h"
#include "tools/assetgen/SoundRecipes.h"
#include "tools/assetgen/Tone.h"
#include "tools/assetgen/synth/Families.h"
#include "tools/assetgen/synth/Filter.h"
#include "tools/assetgen/synth/Level.h"
#include "tools/assetgen/synth/Scores.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <regex>
#include <set>
#include <span>
#include <sstream>

namespace {

// Loaded on the first call and kept. If loading fails, the test that called first reports the
// problem and everyone gets an empty table, so nothing dereferences a missing result.
const SoundRecipes& recipeTable() {
    static const SoundRecipes table = [] {
        std::string problem;
        auto loaded = loadSoundRecipes(STASH_SOUND_RECIPES, problem);
        EXPECT_TRUE(loaded) << problem;
        return loaded ? *loaded : SoundRecipes{};
    }();
    return table;
}

// Every sound of the pack as the generator makes it, before encoding.
const std::map<std::string, std::vector<std::int16_t>>& packSounds() {
    // Synthesis happens once, on the first call. Callers get a reference to the shared map, which
    // is ordered by file name and not by the table's lines.
    static const auto sounds = [] {
        std::map<std::string, std::vector<std::int16_t>> made;
        for (const Recipe& recipe : recipeTable().recipes)
            made[recipe.file] = synthesize(recipe);
        return made;
    }();
    return sounds;
}

// A file missing from the list counts as not music and would be measured against the effects'
// loudness.
bool isMusic(const std::string& file) {
    const AssetEntry* entry = checkedInList().find(file);
    return entry && entry->kind == AssetEntry::Kind::Tune;
}

Level levelOf(std::span<const std::int16_t> samples) {
    return measure(samples);
}

TEST(SoundRecipes, EveryListedSoundHasARecipeOfItsOwn) {
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list. The same holds for unmatched below.
    ASSERT_TRUE(recipeTable().errors.empty()) << recipeTable().errors.front();
    std::vector<std::string> unmatched = unmatchedRecipes(checkedInList(), recipeTable());
    EXPECT_TRUE(unmatched.empty()) << unmatched.front();
    // Made by its own recipe: no two sounds of the pack are the same.
    std::set<std::vector<std::int16_t>> distinct;
    // insert reports false when an equal vector is already there. The comparison is sample for
    // sample, so a single differing sample makes two sounds distinct.
    for (const auto& [file, samples] : packSounds())
        EXPECT_TRUE(distinct.insert(samples).second) << file << " sounds exactly like another sound";
}

TEST(SoundPack, EverySoundIsHeardAtThePacksLoudnessUnderTheCeiling) {
    for (const auto& [file, samples] : packSounds()) {
        ASSERT_FALSE(samples.empty()) << file;
        Level level = levelOf(samples);
        double target = isMusic(file) ? kMusicLoudness : kEffectLoudness;
        EXPECT_NEAR(level.loudness, target, kLoudnessTolerance) << file;
        EXPECT_LE(level.truePeak, kCeiling + 0.05) << file << " clips";
    }
    // The loop holds the sounds to the two targets; this holds the targets to each other, so that
    // changing one constant alone cannot bring the music up to the effects.
    EXPECT_LE(kMusicLoudness, kEffectLoudness - 3.0) << "the music sits a few LU below the effects";
}

// A sound's centre, what of it moves slower than 5 Hz (below any tone: a
// plain mean over 50 ms would count part of every low tone's cycle), stays
// within 1.5 % of its RMS over every 50 ms that is heard (above -40 dBFS):
// a blow's short low body, a sine burst that dies within a few cycles, is
// the most a sound comes off centre now (hit, stagepung: 1.2-1.3 %); the
// plucked strings were at 50-97 %.
double worstOffsetOf(std::span<const std::int16_t> samples) {
    // A copy that the filter overwrites in place; the untouched samples are still needed for the
    // RMS.
    Wave centre(samples.begin(), samples.end());
    Biquad section;
    section.lowpass(5.0, std::numbers::sqrt2 / 2);
    // Filtering in both directions cancels the delay a single pass would add, so centre[i] still
    // belongs to the same moment as samples[i].
    filterBothWays(centre, section);
    const std::size_t window = samplesIn(0.05), hop = samplesIn(0.005);
    double worst = 0;
    // Windows of 50 ms advance by 5 ms and so overlap by 45 ms. A sound shorter than one window
    // never enters the loop and gives 0.
    for (std::size_t at = 0; at + window <= samples.size(); at += hop) {
        double offset = 0, squares = 0;
        for (std::size_t i = at; i < at + window; ++i)
            offset += centre[i], squares += double(samples[i]) * samples[i];
        const double rms = std::sqrt(squares / double(window));
        // 0.01 of full scale is -40 dBFS, an RMS of about 328. Skipping quieter windows also keeps
        // the division away from an RMS of zero.
        if (rms > 0.01 * 32767) worst = std::max(worst, std::abs(offset / double(window)) / rms);
    }
    return worst;
}

TEST(SoundPack, EverySoundIsCentred) {
    for (const auto& [file, samples] : packSounds())
        EXPECT_LT(worstOffsetOf(samples), 0.015) << file;
    // A plucked string held off centre from its first sample is found.
    std::vector<std::int16_t> offCentre = packSounds().at("Sound/piano1.mp3");
    // The sum is made in int and clamped before narrowing; without that a peak of 32000 + 1500
    // would not fit 16 bits and would wrap to a negative sample.
    for (std::int16_t& sample : offCentre)
        sample = std::int16_t(std::clamp(sample + 1500, -32767, 32767));
    // Proves that the measure can fail a sound: this one must come out well above the 0.015
    // allowed to the pack.
    EXPECT_GT(worstOffsetOf(offCentre), 0.1);
}

// The share of a sound's energy above 2 kHz (a fourth-order high-pass).
double shareAbove2kHz(std::span<const std::int16_t> samples) {
    Biquad first, second;
    // 0.5412 and 1.3066 are the Q values of the two second-order sections that in series form a
    // fourth-order Butterworth filter. They belong together, so change neither alone.
    first.highpass(2000, 0.5412);
    second.highpass(2000, 1.3066);
    double all = 0, above = 0;
    // Each section carries state from one sample to the next, so the samples must go through in
    // order and each call starts with new sections.
    for (std::int16_t sample : samples) {
        const double high = second.next(first.next(sample));
        all += double(sample) * sample, above += high * high;
    }
    // The sound must hold some energy: pure silence would make this 0 / 0, and the resulting NaN
    // fails either comparison below.
    return above / all;
}

TEST(SoundPack, TheScreamCutsThroughWithItsEnergyHigh) {
    EXPECT_GE(shareAbove2kHz(packSounds().at("Sound/scream.mp3")), 0.2);
    // The husband's low "aaah" is not bright: the measure tells them apart.
    EXPECT_LT(shareAbove2kHz(packSounds().at("Sound/voiceaaa.mp3")), 0.05);
}

TEST(SoundPack, SoundsStartAndEndWithoutAClick) {
    for (const auto& [file, samples] : packSounds()) {
        // find cannot come back empty here, since the sounds were made from this same table.
        if (loops(*recipeTable().find(file))) continue;  // a loop runs on into its start
        // 64 of 32767 is about 0.2 % of full scale, near -54 dBFS, so the jump from or to silence
        // stays tiny.
        EXPECT_LE(std::abs(samples.front()), 64) << file;
        EXPECT_LE(std::abs(samples.back()), 64) << file;
    }
}

// The moments the game gives a sound: it plays it again, or the scene goes on
// to its next sound, this many frames after it.
struct Moment {
    const char* file;
    int frames;
    const char* when;
};

// Frames run at 60 a second, so a row allows frames / 60 seconds: 7 frames give char.mp3 about
// 0.117 s, 90 frames give warning.mp3 1.5 s. The numbers are written by hand, so a change to the
// game's timing needs its row changed too.
const std::vector<Moment> kMoments{
    {"Sound/char.mp3", 7, "a letter of the ending typed every 7 frames"},
    {"Sound/gumgobudle.mp3", 5, "the wardrobe's two rattles 5 frames apart"},
    {"Sound/sonicgong.mp3", 7, "the flight's fastest beat"},
    {"Sound/hick.mp3", 10, "the wife's sobs at frames 100 and 110 of the story"},
    {"Sound/hit.mp3", 14, "the face hits the wall, the husband cries out 14 frames later"},
    {"Sound/dut.mp3", 15, "the trap snaps, the husband cries out 15 frames later"},
    {"Sound/animalmouse.mp3", 20, "the mouse squeaks at frames 70 and 90"},
    {"Sound/walk.mp3", 25, "a step every 25 frames"},
    {"Sound/scream.mp3", 25, "the ending's scream, the husband's cry 25 frames later"},
    {"Sound/glassbreak.mp3", 30, "the hammer's blows 30 frames apart"},
    {"Sound/doggi.mp3", 30, "the axe's chops 30 frames apart"},
    {"Sound/moneyon.mp3", 31, "the money shows for 31 frames"},
    {"Sound/scene.mp3", 37, "the fade to the next screen"},
    {"Sound/binil.mp3", 40, "the bag rustles every 40 frames"},
    {"Sound/sab.mp3", 40, "a shovel stroke every 40 frames"},
    {"Sound/clear.mp3", 40, "the husband's yes 40 frames after the clear"},
    {"Sound/gumgoerror.mp3", 40, "the keypad takes a new code 40 frames later"},
    {"Sound/eat.mp3", 44, "the cat chews once a 44-frame loop"},
    {"Sound/stagepung.mp3", 50, "the stage card fades 50 frames after the number lands"},
    {"Sound/wardrobemove.mp3", 50, "the bee comes out 50 frames after the wardrobe moves"},
    {"Sound/countdown.mp3", 60, "the countdown beeps every 60 frames"},
    {"Sound/gumgopassok.mp3", 60, "the safe opens 60 frames after the right code"},
    {"Sound/buttonup.mp3", 61, "the rolling stone every 61 frames"},
    {"Sound/warning.mp3", 90, "the bell rings every 90 frames"},
};

TEST(SoundPack, EverySoundFitsTheMomentItIsPlayedIn) {
    for (const Recipe& recipe : recipeTable().recipes) {
        const std::vector<std::int16_t>& samples = packSounds().at(recipe.file);
        // Only in a timed family does the recipe's length fix the sample count exactly; the others
        // are held by the limits further down.
        if (findFamily(recipe.family)->timed) {
            EXPECT_EQ(samples.size(), samplesIn(recipe.seconds)) << recipe.file;
        }
        if (!isMusic(recipe.file)) {
            EXPECT_LE(secondsOf(samples.size()), 2.0) << recipe.file << " is long for an effect";
        }
    }
    for (const Moment& moment : kMoments) {
        ASSERT_TRUE(packSounds().contains(moment.file)) << moment.file;
        // The 1e-9 absorbs floating-point rounding when a sound fills its moment to the last
        // sample.
        EXPECT_LE(secondsOf(packSounds().at(moment.file).size()), moment.frames / 60.0 + 1e-9)
            << moment.file << ": " << moment.when;
    }
    // The ending tune plays out while the last room waits, fades and types its text.
    EXPECT_LE(secondsOf(packSounds().at("Sound/backending.mp3").size()), (70 + 1350 + 51 + 110) / 60.0);
    // The title tune loops, so it gets a lower bound, while the ending tune above must fit into
    // 1581 / 60 = 26.35 s.
    EXPECT_GE(secondsOf(packSounds().at("Sound/backmainandroid.mp3").size()), 10.0);
}

// Summed in double because a third full-scale square would already overflow an int. The span must
// not be empty, as its size is the divisor.
double rmsOf(std::span<const std::int16_t> samples) {
    double sum = 0;
    for (std::int16_t sample : samples)
        sum += double(sample) * sample;
    return std::sqrt(sum / samples.size());
}

TEST(TitleTune, LoopsWithoutAJumpAtTheSeam) {
    const std::vector<std::int16_t>& tune = packSounds().at("Sound/backmainandroid.mp3");
    // A tune of over a second leaves room for the 0.2 s stretches at both ends and the 0.05 s tail
    // read below.
    ASSERT_GT(tune.size(), samplesIn(1.0));
    ASSERT_TRUE(loops(*recipeTable().find("Sound/backmainandroid.mp3")));
    // The step from the last sample to the first is no bigger than the tune's
    // own steps around it.
    std::size_t near = samplesIn(0.2);
    // Taking the limit from the tune's own steps, in the first and the last 0.2 s, lets the check
    // hold at any volume. A fixed number would have to follow every change of loudness.
    int largestStep = 0;
    for (std::size_t i = 1; i < near; ++i) {
        largestStep = std::max(largestStep, std::abs(tune[i] - tune[i - 1]));
        // Walks backwards from the end: i = 1 gives the last sample less the one before it.
        largestStep = std::max(largestStep, std::abs(tune[tune.size() - i] - tune[tune.size() - i - 1]));
    }
    EXPECT_LE(std::abs(tune.front() - tune.back()), largestStep);
    // And it is not faded out there: the last bar's notes still ring as the
    // first bar comes in.
    double end = rmsOf(std::span(tune).last(samplesIn(0.05)));
    // 0.003 of full scale is an RMS of about 98, near -50 dBFS: quiet, but not a fade to nothing.
    EXPECT_GT(end, 0.003 * 32767);
}

// The strongest period of a note, from where its autocorrelation peaks.
double pitchOf(std::span<const std::int16_t> samples) {
    // Starts 50 ms in, past the onset, and correlates 200 ms. There is no bounds check, so the
    // note must last a little over 255 ms: these two plus the longest lag of 5 ms and one sample.
    std::size_t from = samplesIn(0.05), length = samplesIn(0.2);
    double bestScore = -1, bestLag = 0;
    // A lag is a period in samples, so this searches from 2000 Hz down to 200 Hz; a note outside
    // that range would get a wrong pitch. On equal scores the shorter lag stays.
    for (std::size_t lag = kSampleRate / 2000; lag <= kSampleRate / 200; ++lag) {
        double score = 0;
        for (std::size_t i = from; i < from + length; ++i)
            score += double(samples[i]) * samples[i + lag];
        if (score > bestScore) bestScore = score, bestLag = static_cast<double>(lag);
    }
    // A parabola through the peak and its neighbours finds the period between samples.
    auto at = [&](double lag) {
        double score = 0;
        for (std::size_t i = from; i < from + length; ++i)
            score += double(samples[i]) * samples[i + static_cast<std::size_t>(lag)];
        return score;
    };
    double left = at(bestLag - 1), right = at(bestLag + 1);
    // The vertex of the parabola, as a fraction of a sample. With left 8, peak 10 and right 9 it
    // is 0.5 * (8 - 9) / (8 - 20 + 9) = 0.17, a shift towards the higher neighbour.
    double shift = 0.5 * (left - right) / (left - 2 * bestScore + right);
    return kSampleRate / (bestLag + shift);
}

TEST(Piano, TheSixNotesAreTheFirstStepsOfOneMajorScaleInTune) {
    // Semitones above the first note; the steps 2, 2, 1, 2, 2 are those that begin a major scale.
    const std::array<double, 6> kSteps{0, 2, 4, 5, 7, 9};
    double key = pitchOf(packSounds().at("Sound/piano1.mp3"));
    EXPECT_NEAR(key, 523.25, 523.25 * 0.01);  // C5
    for (int note = 1; note <= 6; ++note) {
        std::string file = "Sound/piano" + std::to_string(note) + ".mp3";
        // An octave is 1200 cents and a semitone 100, so note 5 must lie within 15 cents of 700, a
        // frequency ratio near 1.498. Measuring against piano1 itself checks the intervals apart
        // from the absolute pitch tested above.
        double cents = 1200 * std::log2(pitchOf(packSounds().at(file)) / key);
        EXPECT_NEAR(cents, 100 * kSteps[note - 1], 15) << file;
    }
}

TEST(SoundRecipes, ReadsGoodLinesAndExplainsBadOnes) {
    std::istringstream good(
        "# a comment\n"
        "\n"
        "Sound/hit.mp3 thump 170 0.22 to=0.35 click=0.6  # a bump\n"
        "Sound/piano1.mp3 piano C5 1.0\n"
        "Sound/yes.mp3 voice 140 0.5 vowels=eea contour=1,1.5\n"
        "Sound/title.mp3 tune - - score=title\n");
    SoundRecipes table = parseSoundRecipes(good);
    EXPECT_TRUE(table.errors.empty()) << table.errors.front();
    ASSERT_EQ(table.recipes.size(), 4u);
    EXPECT_EQ(table.recipes[0].number("click", 0), 0.6);
    // decay is not written in the recipe, so the fallback passed in comes back; click above was
    // written and ignores its fallback of 0.
    EXPECT_EQ(table.recipes[0].number("decay", 0.05), 0.05);
    EXPECT_NEAR(table.recipes[1].pitch, 523.25, 0.01);
    EXPECT_EQ(table.recipes[2].numbers("contour", {}), (std::vector<double>{1, 1.5}));
    EXPECT_EQ(table.recipes[3].line, 6);

    struct Bad {
        const char* line;
        const char* problem;
    };
    const std::vector<Bad> bad{
        {"Sound/hit.mp3", "needs FAMILY PITCH LENGTH"},
        {"Sound/hit.mp3 boing 170 0.2", "unknown family 'boing'"},
        {"Sound/hit.mp3 thump 170 0.2 wobble=3", "no setting 'wobble'"},
        {"Sound/hit.mp3 thump 170 0.2 to=far", "'far' is not a number"},
        {"Sound/hit.mp3 thump 170 0.2 to=-1", "to: '-1' is outside 0.05..20"},
        {"Sound/yes.mp3 voice 140 0.5 contour=1,100", "contour: '1,100' is outside 0.05..20"},
        {"Sound/hit.mp3 thump 170 0.2 to", "is not NAME=VALUE"},
        {"Sound/hit.mp3 thump 170 0.2 to=1 to=2", "set twice"},
        {"Sound/hit.mp3 thump H5 0.2", "neither Hz nor a note"},
        {"Sound/hit.mp3 thump 20000 0.2", "neither Hz nor a note"},
        {"Sound/hit.mp3 thump 170 0", "is not seconds"},
        {"Sound/hit.mp3 thump 170 600", "is not seconds"},
        {"Sound/yes.mp3 voice 140 0.5 vowels=ax", "not a row of the vowels"},
        {"Sound/yes.mp3 sweep 140 0.5 shape=round", "not sine, triangle, square or saw"},
        {"Sound/yes.mp3 voice 140 0.5 contour=1,,2", "not a list of numbers"},
        {"Sound/title.mp3 tune 440 16 score=title", "write '- -'"},
        {"Sound/title.mp3 tune - - score=waltz", "'waltz' is no score"},
        {"Sound/title.mp3 tune - -", "needs score=NAME"},
        {"Stage/money.png click 100 0.1", "not a sound file"},
    };
    for (const Bad& line : bad) {
        std::istringstream in(std::string("Sound/ok.mp3 click 1000 0.1\n") + line.line + "\n");
        SoundRecipes read = parseSoundRecipes(in);
        ASSERT_EQ(read.errors.size(), 1u) << line.line;
        EXPECT_EQ(read.errors[0].rfind("2: ", 0), 0u) << read.errors[0];
        EXPECT_NE(read.errors[0].find(line.problem), std::string::npos) << read.errors[0];
        EXPECT_EQ(read.recipes.size(), 1u) << line.line;
    }
    std::istringstream twice("Sound/ok.mp3 click 1000 0.1\nSound/ok.mp3 click 900 0.1\n");
    EXPECT_NE(parseSoundRecipes(twice).errors.at(0).find("two recipes"), std::string::npos);
}

TEST(SoundRecipes, AListedSoundWithoutItsRecipeIsNamed) {
    // Three mismatches are planted: walk has no recipe, gone is not listed, and title is a tune
    // with an effect's family. The matching hit and the picture must add no problem, hence exactly
    // 3.
    std::istringstream listed("Sound/hit.mp3 effect\nSound/title.mp3 tune\nSound/walk.mp3 effect\nStage/a.png 4x4\n");
    AssetList list = parseAssetList(listed);
    std::istringstream recipes(
        "Sound/hit.mp3 thump 170 0.2\n"
        "Sound/title.mp3 click 1000 0.1\n"
        "Sound/gone.mp3 click 1000 0.1\n");
    std::vector<std::string> problems = unmatchedRecipes(list, parseSoundRecipes(recipes));
    std::string all;
    for (const std::string& problem : problems)
        all += problem + "\n";
    EXPECT_EQ(problems.size(), 3u) << all;
    EXPECT_NE(all.find("Sound/walk.mp3 has no recipe"), std::string::npos) << all;
    EXPECT_NE(all.find("3: Sound/gone.mp3 is not a sound of the asset list"), std::string::npos) << all;
    EXPECT_NE(all.find("2: Sound/title.mp3 is listed as a tune but its family is click"), std::string::npos) << all;
}

// The head of sounds.txt tells a recipe's writer each family's settings with
// their defaults, "name [default]"; the family rows are what the synthesizer
// uses. Every row is there with its default, and nothing else is.
TEST(SoundRecipes, TheTablesHeadNamesEverySettingWithItsDefault) {
    std::ifstream in(STASH_SOUND_RECIPES);
    std::map<std::string, std::set<std::pair<std::string, std::string>>> told;
    std::string family;
    // A section line is '#', exactly three spaces, a word and then more text. A setting is a word,
    // one space and a bracketed default, so "name [0.5]" gives the pair name and 0.5.
    const std::regex section(R"(^#   (\w+) +\S)"), setting(R"((\w+) \[([^\]]+)\])");
    // Only the unbroken run of '#' lines at the top is read; the first other line, even a blank
    // one, ends the head.
    for (std::string line; std::getline(in, line) && line.rfind('#', 0) == 0;) {
        std::smatch match;
        // A matching word that is no family leaves the current one in place, so settings on
        // continuation lines go to the family named last.
        if (std::regex_search(line, match, section) && findFamily(match[1])) family = match[1];
        if (family.empty()) continue;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), setting); it != std::sregex_iterator(); ++it)
            told[family].emplace((*it)[1], (*it)[2]);
    }
    for (const Family& each : allFamilies()) {
        std::set<std::pair<std::string, std::string>> rows;
        // A row without a fallback has no default to tell and is left out of the comparison.
        for (const Setting& row : each.settings)
            if (row.fallback) rows.emplace(row.name, row.fallback);
        // Defaults are compared as text, so 1 and 1.0 count as different. A family the head does
        // not mention yields an empty set here and fails if it has any defaults.
        EXPECT_EQ(told[each.name], rows) << each.name;
    }
}

TEST(Scores, AScoreWithAWrongWordOrUnevenTracksIsRefused) {
    for (const char* name : {"title", "ending"}) {
        ASSERT_TRUE(findScore(name)) << name;
        EXPECT_EQ(checkScore(*findScore(name)), "") << name;
    }
    // The good score the bad rows start from: '+' joins notes into one step and '-' holds the note
    // before it, which is why a '-' in first place is refused below.
    Score score{"test", 120, 2, false, {{Instrument::Keys, 1, "C4 - E4 . | G4+C5 - - ."}}};
    EXPECT_EQ(checkScore(score), "");
    const std::vector<std::pair<std::string, const char*>> bad{
        {"C4 - H4 . | G4 - - .", "'H4' is not a note"},
        {"- C4 E4 . | G4 - - .", "'-' holds no note"},
        {"C4 - E4 . | G4+ - - .", "'G4+' is not a note"},
        {"C4 - E4 . | G4 - -", "not all as long"},
    };
    for (const auto& [steps, problem] : bad) {
        Score wrong = score;
        // A valid second track of eight steps, needed for the last row: there the first track has
        // only seven, and uneven length shows only against another track.
        wrong.tracks.push_back({Instrument::Bass, 1, "C2 . . . | C2 . . ."});
        wrong.tracks.front().steps = steps;
        EXPECT_NE(checkScore(wrong).find(problem), std::string::npos) << steps << ": " << checkScore(wrong);
    }
    // A drum track is written in hits such as 'x', so a note that would be fine for the keys is
    // refused here.
    Score drums{"drums", 120, 2, false, {{Instrument::Kick, 1, "x . C4 ."}}};
    EXPECT_NE(checkScore(drums).find("a drum step"), std::string::npos);
}

}  // namespace

/*
 * Holds the file name of each effect and of the two music tracks, and makes the compiler check the
 * effects' order. The rows are written once as a constexpr table private to this file, checked
 * there, and then copied into Sound::kEffects, which Sound.cpp reads for playing and preloading.
 * Because a row is found by position alone, a row in the wrong place would play another effect's
 * file; the check turns that into a build error.
 */
#include "audio/Sound.h"

#include <cstddef>

namespace {

// Every effect's file, in the order they preload at the logo; the voices
// other than the mountain spirit's load on first play.
constexpr std::array<Sound::EffectFile, 92> kEffectFiles{{
    {Effect::allpipebreak, "Sound/allpipebreak.mp3", true},
    {Effect::angryherry, "Sound/angryherry.mp3", true},
    {Effect::angrysnake1, "Sound/angrysnake1.mp3", true},
    {Effect::angrysnake2, "Sound/angrysnake2.mp3", true},
    {Effect::animalcat, "Sound/animalcat.mp3", true},
    {Effect::animalmouse, "Sound/animalmouse.mp3", true},
    {Effect::apple, "Sound/apple.mp3", true},
    {Effect::bee, "Sound/bee.mp3", true},
    {Effect::blood, "Sound/blood.mp3", true},
    {Effect::beeotpung, "Sound/beeotpung.mp3", true},
    {Effect::birdwing, "Sound/birdwing.mp3", true},
    {Effect::bomb, "Sound/bomb.mp3", true},
    {Effect::buttontouch, "Sound/buttontouch.mp3", true},
    {Effect::buttonup, "Sound/buttonup.mp3", true},
    {Effect::canddagi, "Sound/canddagi.mp3", true},
    {Effect::typedLetter, "Sound/char.mp3", true},
    {Effect::cleangi, "Sound/cleangi.mp3", true},
    {Effect::cleanopen, "Sound/cleanopen.mp3", true},
    {Effect::clear, "Sound/clear.mp3", true},
    {Effect::countdown, "Sound/countdown.mp3", true},
    {Effect::doggi, "Sound/doggi.mp3", true},
    {Effect::doggiwater, "Sound/doggiwater.mp3", true},
    {Effect::dut, "Sound/dut.mp3", true},
    {Effect::eat, "Sound/eat.mp3", true},
    {Effect::ebul, "Sound/ebul.mp3", true},
    {Effect::gameover, "Sound/gameover.mp3", true},
    {Effect::getitem, "Sound/getitem.mp3", true},
    {Effect::getitembutton, "Sound/getitembutton.mp3", true},
    {Effect::glassbreak, "Sound/glassbreak.mp3", true},
    {Effect::gumgo, "Sound/gumgo.mp3", true},
    {Effect::gumgobudle, "Sound/gumgobudle.mp3", true},
    {Effect::gumgoerror, "Sound/gumgoerror.mp3", true},
    {Effect::gumgopassok, "Sound/gumgopassok.mp3", true},
    {Effect::gumgotouch, "Sound/gumgotouch.mp3", true},
    {Effect::hairtrimmer, "Sound/hairtrimmer.mp3", true},
    {Effect::hammerbbob, "Sound/hammerbbob.mp3", true},
    {Effect::hick, "Sound/hick.mp3", true},
    {Effect::hit, "Sound/hit.mp3", true},
    {Effect::itemtouch, "Sound/itemtouch.mp3", true},
    {Effect::jump, "Sound/jump.mp3", true},
    {Effect::manyu, "Sound/manyu.mp3", true},
    {Effect::menuclick, "Sound/menuclick.mp3", true},
    {Effect::menuitem, "Sound/menuitem.mp3", true},
    {Effect::moneyon, "Sound/moneyon.mp3", true},
    {Effect::nock, "Sound/nock.mp3", true},
    {Effect::nuclesmove, "Sound/nuclesmove.mp3", true},
    {Effect::nuclesmove2, "Sound/nuclesmove2.mp3", true},
    {Effect::piano1, "Sound/piano1.mp3", true},
    {Effect::piano2, "Sound/piano2.mp3", true},
    {Effect::piano3, "Sound/piano3.mp3", true},
    {Effect::piano4, "Sound/piano4.mp3", true},
    {Effect::piano5, "Sound/piano5.mp3", true},
    {Effect::piano6, "Sound/piano6.mp3", true},
    {Effect::remoconbutton, "Sound/remoconbutton.mp3", true},
    {Effect::sab, "Sound/sab.mp3", true},
    {Effect::sansin, "Sound/sansin.mp3", true},
    {Effect::scene, "Sound/scene.mp3", true},
    {Effect::scream, "Sound/scream.mp3", true},
    {Effect::snore, "Sound/snore.mp3", true},
    {Effect::soniceat, "Sound/soniceat.mp3", true},
    {Effect::sonicgong, "Sound/sonicgong.mp3", true},
    {Effect::sonichair, "Sound/sonichair.mp3", true},
    {Effect::sonichairhosu, "Sound/sonichairhosu.mp3", true},
    {Effect::spider, "Sound/spider.mp3", true},
    {Effect::spidersil, "Sound/spidersil.mp3", true},
    {Effect::stagebutton, "Sound/stagebutton.mp3", true},
    {Effect::stagepung, "Sound/stagepung.mp3", true},
    {Effect::startbutton, "Sound/startbutton.mp3", true},
    {Effect::stonebreak, "Sound/stonebreak.mp3", true},
    {Effect::teleport, "Sound/teleport.mp3", true},
    {Effect::title, "Sound/title.mp3", true},
    {Effect::treebreak, "Sound/treebreak.mp3", true},
    {Effect::treeitem, "Sound/treeitem.mp3", true},
    {Effect::treetouch, "Sound/treetouch.mp3", true},
    {Effect::binil, "Sound/binil.mp3", true},
    {Effect::ggiik, "Sound/ggiik.mp3", true},
    {Effect::doorhandle, "Sound/doorhandle.mp3", true},
    {Effect::hunai, "Sound/hunai.mp3", true},
    {Effect::voicesansin, "Sound/voicesansin.mp3", true},
    {Effect::walk, "Sound/walk.mp3", true},
    {Effect::wardrobemove, "Sound/wardrobemove.mp3", true},
    {Effect::warning, "Sound/warning.mp3", true},
    {Effect::wh, "Sound/wh.mp3", true},
    {Effect::xbutton, "Sound/xbutton.mp3", true},
    {Effect::voiceaaa, "Sound/voiceaaa.mp3", false},
    {Effect::voicebyuck, "Sound/voicebyuck.mp3", false},
    {Effect::voicegomugomu, "Sound/voicegomugomu.mp3", false},
    {Effect::voicenolam, "Sound/voicenolam.mp3", false},
    {Effect::voicestonemove, "Sound/voicestonemove.mp3", false},
    {Effect::voicestonenolam, "Sound/voicestonenolam.mp3", false},
    {Effect::voicetemptation, "Sound/voicetemptation.mp3", false},
    {Effect::voiceyes, "Sound/voiceyes.mp3", false},
}};

// Compares each row's effect with the row's own position. Row 15 holds typedLetter, which is
// number 15, so it passes. If the rows of apple (6) and bee (7) were swapped, the loop would find
// number 7 at position 6 and return false. Only the order is checked: a misspelt file name or a
// wrong atLogo still compiles.
constexpr bool eachRowInItsPlace() {
    // Also catches a table made larger without a new row. With the size at 93 and 92 rows, the
    // last element is filled with zeros, so its effect is number 0 at position 92 and the
    // comparison fails.
    for (std::size_t i = 0; i < kEffectFiles.size(); ++i)
        if (kEffectFiles[i].effect != Effect(i)) return false;
    return true;
}
// Evaluated while compiling, so it costs nothing at run time. It walks the rows, not the
// enumerators, so an effect added at the end of the enum needs its row and the larger size added
// by hand.
static_assert(eachRowInItsPlace(), "the rows follow the effects' order, so an effect finds its file by its number");

}  // namespace

// The source is constexpr, so this copy is made as constant initialisation, before any code runs,
// and doesn't depend on the order in which files set up their static objects.
const std::array<Sound::EffectFile, 92> Sound::kEffects = kEffectFiles;
// The file name spells android in full, while the method that plays it is backmainanroidsound().
const char* const Sound::kTitleTrack = "Sound/backmainandroid.mp3";
// Tracks have no atLogo flag: soundload() preloads both, this one first.
const char* const Sound::kEndingTrack = "Sound/backending.mp3";

/*
 * Gives screens a stateless way to ask for sounds, tied to a table of files by the order of the
 * enum. A call such as bombsound() passes its Effect to the private effect(), which checks the
 * setting, takes the table row with the effect's number and hands that row's file to the
 * platform's audio engine. Music skips the table and uses the two track constants. soundload()
 * walks the same table, so the enum, the rows and the preloading share one order and must change
 * together.
 */
#pragma once

#include <array>
#include <string>

// Every effect of the game, in the order they preload at the logo (the
// voices the game loads on first play last). Each one's file is named once,
// in SoundCatalogue.cpp.
enum class Effect {
    // Numbering starts at 0 here and ends at 91 with voiceyes, with no value set by hand, because
    // effect() uses the number as an index into kEffects. A new effect in the middle shifts the
    // ones after it, so its row has to go to the same place in SoundCatalogue.cpp.
    allpipebreak,
    angryherry,
    angrysnake1,
    angrysnake2,
    animalcat,
    animalmouse,
    apple,
    bee,
    blood,
    beeotpung,
    birdwing,
    bomb,
    buttontouch,
    buttonup,
    canddagi,
    // Number 15. char is a C++ keyword and can't be an enumerator, so this name differs from its
    // file, Sound/char.mp3, and its method, charsound().
    typedLetter,
    cleangi,
    cleanopen,
    clear,
    countdown,
    doggi,
    doggiwater,
    dut,
    eat,
    ebul,
    gameover,
    getitem,
    getitembutton,
    glassbreak,
    gumgo,
    gumgobudle,
    gumgoerror,
    gumgopassok,
    gumgotouch,
    hairtrimmer,
    hammerbbob,
    hick,
    hit,
    itemtouch,
    jump,
    manyu,
    menuclick,
    menuitem,
    moneyon,
    nock,
    nuclesmove,
    nuclesmove2,
    piano1,
    piano2,
    piano3,
    piano4,
    piano5,
    piano6,
    remoconbutton,
    sab,
    sansin,
    scene,
    scream,
    snore,
    soniceat,
    sonicgong,
    sonichair,
    sonichairhosu,
    spider,
    spidersil,
    stagebutton,
    stagepung,
    startbutton,
    stonebreak,
    teleport,
    title,
    treebreak,
    treeitem,
    treetouch,
    binil,
    ggiik,
    doorhandle,
    hunai,
    // Number 78. Its row has atLogo true, unlike the voices that start at number 84.
    voicesansin,
    walk,
    wardrobemove,
    warning,
    wh,
    xbutton,
    // The rows from here to the end, numbers 84 to 91, have atLogo false, so soundload() passes
    // over them.
    voiceaaa,
    voicebyuck,
    voicegomugomu,
    voicenolam,
    voicestonemove,
    voicestonenolam,
    voicetemptation,
    voiceyes,
};

// One method per sound, so screens never name sound files. Effects play only
// while "effectsoundonoff" is 1, music only while "backgroundsoundonoff" is 1.
// Holds nothing itself; every instance is the same.
class Sound {
public:
    // These methods differ only in the Effect they pass on. None tells the caller whether anything
    // was played: with effects switched off the call just returns.
    void voiceaaasound() const { effect(Effect::voiceaaa); }
    void voicebyucksound() const { effect(Effect::voicebyuck); }
    void voicegomugomusound() const { effect(Effect::voicegomugomu); }
    void voicenolamsound() const { effect(Effect::voicenolam); }
    void voicestonemovesound() const { effect(Effect::voicestonemove); }
    void voicestonenolamsound() const { effect(Effect::voicestonenolam); }
    void voicetemptationsound() const { effect(Effect::voicetemptation); }
    void voiceyessound() const { effect(Effect::voiceyes); }
    void voicesansinsound() const { effect(Effect::voicesansin); }
    void titlesound() const { effect(Effect::title); }
    void buttonupsound() const { effect(Effect::buttonup); }
    void scenesound() const { effect(Effect::scene); }
    void startbuttonsound() const { effect(Effect::startbutton); }
    void buttontouchsound() const { effect(Effect::buttontouch); }
    void menuclicksound() const { effect(Effect::menuclick); }
    void stagebuttonsound() const { effect(Effect::stagebutton); }
    void stagepungsound() const { effect(Effect::stagepung); }
    void birdwingsound() const { effect(Effect::birdwing); }
    void hitsound() const { effect(Effect::hit); }
    void gameoversound() const { effect(Effect::gameover); }
    void clearsound() const { effect(Effect::clear); }
    void xbuttonsound() const { effect(Effect::xbutton); }
    void getitemsound() const { effect(Effect::getitem); }
    void getitembuttonsound() const { effect(Effect::getitembutton); }
    void itemtouchsound() const { effect(Effect::itemtouch); }
    void jumpsound() const { effect(Effect::jump); }
    void sansinsound() const { effect(Effect::sansin); }
    void doggiwatersound() const { effect(Effect::doggiwater); }
    void doggisound() const { effect(Effect::doggi); }
    void bombsound() const { effect(Effect::bomb); }
    void countdownsound() const { effect(Effect::countdown); }
    void treebreaksound() const { effect(Effect::treebreak); }
    void glassbreaksound() const { effect(Effect::glassbreak); }
    void gumgosound() const { effect(Effect::gumgo); }
    void gumgopassoksound() const { effect(Effect::gumgopassok); }
    void gumgoerrorsound() const { effect(Effect::gumgoerror); }
    void gumgotouchsound() const { effect(Effect::gumgotouch); }
    void remoconbuttonsound() const { effect(Effect::remoconbutton); }
    void ebulsound() const { effect(Effect::ebul); }
    void nocksound() const { effect(Effect::nock); }
    void wardrobemovesound() const { effect(Effect::wardrobemove); }
    void gumgobudlesound() const { effect(Effect::gumgobudle); }
    void menuitemsound() const { effect(Effect::menuitem); }
    void beeotpungsound() const { effect(Effect::beeotpung); }
    void sonichairsound() const { effect(Effect::sonichair); }
    void sonichairhosusound() const { effect(Effect::sonichairhosu); }
    void soniceatsound() const { effect(Effect::soniceat); }
    void sonicgongsound() const { effect(Effect::sonicgong); }
    void allpipebreaksound() const { effect(Effect::allpipebreak); }
    void nuclesmovesound() const { effect(Effect::nuclesmove); }
    void nuclesmove2sound() const { effect(Effect::nuclesmove2); }
    void hicksound() const { effect(Effect::hick); }
    void spidersound() const { effect(Effect::spider); }
    void spidersilsound() const { effect(Effect::spidersil); }
    void eatsound() const { effect(Effect::eat); }
    void teleportsound() const { effect(Effect::teleport); }
    void dutsound() const { effect(Effect::dut); }
    void treetouchsound() const { effect(Effect::treetouch); }
    void treeitemsound() const { effect(Effect::treeitem); }
    void cleanopensound() const { effect(Effect::cleanopen); }
    void canddagisound() const { effect(Effect::canddagi); }
    void moneyonsound() const { effect(Effect::moneyon); }
    void hammerbbobsound() const { effect(Effect::hammerbbob); }
    void animalcatsound() const { effect(Effect::animalcat); }
    void animalmousesound() const { effect(Effect::animalmouse); }
    void warningsound() const { effect(Effect::warning); }
    void stonebreaksound() const { effect(Effect::stonebreak); }
    void walksound() const { effect(Effect::walk); }
    void sabsound() const { effect(Effect::sab); }
    void angryherrysound() const { effect(Effect::angryherry); }
    void angrysnake1sound() const { effect(Effect::angrysnake1); }
    void angrysnake2sound() const { effect(Effect::angrysnake2); }
    void manyusound() const { effect(Effect::manyu); }
    void applesound() const { effect(Effect::apple); }
    void cleangisound() const { effect(Effect::cleangi); }
    void snoresound() const { effect(Effect::snore); }
    void hairtrimmersound() const { effect(Effect::hairtrimmer); }
    void screamsound() const { effect(Effect::scream); }
    void piano1sound() const { effect(Effect::piano1); }
    void piano2sound() const { effect(Effect::piano2); }
    void piano3sound() const { effect(Effect::piano3); }
    void piano4sound() const { effect(Effect::piano4); }
    void piano5sound() const { effect(Effect::piano5); }
    void piano6sound() const { effect(Effect::piano6); }
    void beesound() const { effect(Effect::bee); }
    void bloodsound() const { effect(Effect::blood); }
    void binilsound() const { effect(Effect::binil); }
    void ggiiksound() const { effect(Effect::ggiik); }
    void doorhandlesound() const { effect(Effect::doorhandle); }
    void whsound() const { effect(Effect::wh); }
    void hunaisound() const { effect(Effect::hunai); }
    // The one method of this group whose name doesn't match its enumerator.
    void charsound() const { effect(Effect::typedLetter); }

    // The title track, looped: it runs from the stage grid through the stages.
    void backmainanroidsound() const;
    // The ending tune, played once.
    void backendingsound() const;

    // Works whatever the music setting says, so a track started earlier can still be stopped once
    // the setting is off.
    void StopBackground() const;
    // Pausing and resuming each look at the music setting at the moment of the call; while it is
    // off, the engine gets neither request.
    void pauseBackground() const;
    void resumeBackground() const;
    // Stops all effects together, not a chosen one, and reaches the engine only while effects are
    // on.
    void Stopeffect() const;
    // Preloads both tunes and every effect but the late-loading voices.
    void soundload() const;

    // One row of the table. Playing and preloading use only file and atLogo; effect is there for
    // the compile-time check in SoundCatalogue.cpp, which compares it with the row's position. The
    // type is public because that table is built outside the class.
    struct EffectFile {
        Effect effect;
        const char* file;
        bool atLogo;  // preloaded there, else loaded on first play
    };
    // Indexed by the effect's number without a range check, so every enumerator needs a row. The
    // size, 92, is written here and again in SoundCatalogue.cpp; adding an effect means raising
    // both to 93.
    static const std::array<EffectFile, 92> kEffects;
    static const char* const kTitleTrack;
    static const char* const kEndingTrack;

private:
    // The single way from the methods above to the engine. It is static because it needs no
    // instance, which also lets the const methods call it.
    static void effect(Effect effect);
};

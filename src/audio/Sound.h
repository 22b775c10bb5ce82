/*
 * Gives screens a named call for each sound and keeps the file paths behind it. An effect method
 * hands its path to the private effect(), which checks the effects switch and then asks the audio
 * engine to play it. Music goes through separate methods that start, pause, resume or stop a
 * track, and a call made while its switch is off is dropped, not queued for later. Calling
 * soundload() beforehand preloads what kPreloadedEffects lists, but playing does not check that
 * this was done.
 */
#pragma once

#include <array>
#include <string>

// One method per sound, so screens never name sound files. Effects play only
// while "effectsoundonoff" is 1, music only while "backgroundsoundonoff" is 1.
// Holds nothing itself; every instance is the same.
class Sound {
public:
    // The class has 92 effect methods and kPreloadedEffects has 84 entries; the difference is the
    // eight voices from here to voiceyessound, whose files soundload() does not touch.
    void voiceaaasound() const { effect("Sound/voiceaaa.mp3"); }
    void voicebyucksound() const { effect("Sound/voicebyuck.mp3"); }
    void voicegomugomusound() const { effect("Sound/voicegomugomu.mp3"); }
    void voicenolamsound() const { effect("Sound/voicenolam.mp3"); }
    void voicestonemovesound() const { effect("Sound/voicestonemove.mp3"); }
    void voicestonenolamsound() const { effect("Sound/voicestonenolam.mp3"); }
    void voicetemptationsound() const { effect("Sound/voicetemptation.mp3"); }
    void voiceyessound() const { effect("Sound/voiceyes.mp3"); }
    // The one voice that is also in kPreloadedEffects.
    void voicesansinsound() const { effect("Sound/voicesansin.mp3"); }
    // The path is written twice, here and in kPreloadedEffects, and nothing ties the two together.
    // When renaming a file, change both: otherwise soundload() preloads one path while this method
    // plays another, and the compiler does not notice.
    void titlesound() const { effect("Sound/title.mp3"); }
    void buttonupsound() const { effect("Sound/buttonup.mp3"); }
    void scenesound() const { effect("Sound/scene.mp3"); }
    void startbuttonsound() const { effect("Sound/startbutton.mp3"); }
    void buttontouchsound() const { effect("Sound/buttontouch.mp3"); }
    void menuclicksound() const { effect("Sound/menuclick.mp3"); }
    void stagebuttonsound() const { effect("Sound/stagebutton.mp3"); }
    void stagepungsound() const { effect("Sound/stagepung.mp3"); }
    void birdwingsound() const { effect("Sound/birdwing.mp3"); }
    void hitsound() const { effect("Sound/hit.mp3"); }
    void gameoversound() const { effect("Sound/gameover.mp3"); }
    void clearsound() const { effect("Sound/clear.mp3"); }
    void xbuttonsound() const { effect("Sound/xbutton.mp3"); }
    void getitemsound() const { effect("Sound/getitem.mp3"); }
    void getitembuttonsound() const { effect("Sound/getitembutton.mp3"); }
    void itemtouchsound() const { effect("Sound/itemtouch.mp3"); }
    void jumpsound() const { effect("Sound/jump.mp3"); }
    void sansinsound() const { effect("Sound/sansin.mp3"); }
    void doggiwatersound() const { effect("Sound/doggiwater.mp3"); }
    void doggisound() const { effect("Sound/doggi.mp3"); }
    void bombsound() const { effect("Sound/bomb.mp3"); }
    void countdownsound() const { effect("Sound/countdown.mp3"); }
    void treebreaksound() const { effect("Sound/treebreak.mp3"); }
    void glassbreaksound() const { effect("Sound/glassbreak.mp3"); }
    void gumgosound() const { effect("Sound/gumgo.mp3"); }
    void gumgopassoksound() const { effect("Sound/gumgopassok.mp3"); }
    void gumgoerrorsound() const { effect("Sound/gumgoerror.mp3"); }
    void gumgotouchsound() const { effect("Sound/gumgotouch.mp3"); }
    void remoconbuttonsound() const { effect("Sound/remoconbutton.mp3"); }
    void ebulsound() const { effect("Sound/ebul.mp3"); }
    void nocksound() const { effect("Sound/nock.mp3"); }
    void wardrobemovesound() const { effect("Sound/wardrobemove.mp3"); }
    void gumgobudlesound() const { effect("Sound/gumgobudle.mp3"); }
    void menuitemsound() const { effect("Sound/menuitem.mp3"); }
    void beeotpungsound() const { effect("Sound/beeotpung.mp3"); }
    void sonichairsound() const { effect("Sound/sonichair.mp3"); }
    void sonichairhosusound() const { effect("Sound/sonichairhosu.mp3"); }
    void soniceatsound() const { effect("Sound/soniceat.mp3"); }
    void sonicgongsound() const { effect("Sound/sonicgong.mp3"); }
    void allpipebreaksound() const { effect("Sound/allpipebreak.mp3"); }
    void nuclesmovesound() const { effect("Sound/nuclesmove.mp3"); }
    void nuclesmove2sound() const { effect("Sound/nuclesmove2.mp3"); }
    void hicksound() const { effect("Sound/hick.mp3"); }
    void spidersound() const { effect("Sound/spider.mp3"); }
    void spidersilsound() const { effect("Sound/spidersil.mp3"); }
    void eatsound() const { effect("Sound/eat.mp3"); }
    void teleportsound() const { effect("Sound/teleport.mp3"); }
    void dutsound() const { effect("Sound/dut.mp3"); }
    void treetouchsound() const { effect("Sound/treetouch.mp3"); }
    void treeitemsound() const { effect("Sound/treeitem.mp3"); }
    void cleanopensound() const { effect("Sound/cleanopen.mp3"); }
    void canddagisound() const { effect("Sound/canddagi.mp3"); }
    void moneyonsound() const { effect("Sound/moneyon.mp3"); }
    void hammerbbobsound() const { effect("Sound/hammerbbob.mp3"); }
    void animalcatsound() const { effect("Sound/animalcat.mp3"); }
    void animalmousesound() const { effect("Sound/animalmouse.mp3"); }
    void warningsound() const { effect("Sound/warning.mp3"); }
    void stonebreaksound() const { effect("Sound/stonebreak.mp3"); }
    void walksound() const { effect("Sound/walk.mp3"); }
    void sabsound() const { effect("Sound/sab.mp3"); }
    void angryherrysound() const { effect("Sound/angryherry.mp3"); }
    void angrysnake1sound() const { effect("Sound/angrysnake1.mp3"); }
    void angrysnake2sound() const { effect("Sound/angrysnake2.mp3"); }
    void manyusound() const { effect("Sound/manyu.mp3"); }
    void applesound() const { effect("Sound/apple.mp3"); }
    void cleangisound() const { effect("Sound/cleangi.mp3"); }
    void snoresound() const { effect("Sound/snore.mp3"); }
    void hairtrimmersound() const { effect("Sound/hairtrimmer.mp3"); }
    void screamsound() const { effect("Sound/scream.mp3"); }
    // Each of the six piano sounds has its own method and file, so a caller that holds a note
    // number has to pick the method itself.
    void piano1sound() const { effect("Sound/piano1.mp3"); }
    void piano2sound() const { effect("Sound/piano2.mp3"); }
    void piano3sound() const { effect("Sound/piano3.mp3"); }
    void piano4sound() const { effect("Sound/piano4.mp3"); }
    void piano5sound() const { effect("Sound/piano5.mp3"); }
    void piano6sound() const { effect("Sound/piano6.mp3"); }
    void beesound() const { effect("Sound/bee.mp3"); }
    void bloodsound() const { effect("Sound/blood.mp3"); }
    void binilsound() const { effect("Sound/binil.mp3"); }
    void ggiiksound() const { effect("Sound/ggiik.mp3"); }
    void doorhandlesound() const { effect("Sound/doorhandle.mp3"); }
    void whsound() const { effect("Sound/wh.mp3"); }
    void hunaisound() const { effect("Sound/hunai.mp3"); }
    void charsound() const { effect("Sound/char.mp3"); }

    // The title track, looped: it runs from the stage grid through the stages.
    void backmainanroidsound() const;
    // The ending tune, played once.
    void backendingsound() const;

    // The one music control that works whatever backgroundsoundonoff says; the calls that start,
    // pause or resume music do nothing while it is not 1.
    void StopBackground() const;
    // Does nothing once the switch is off. To silence music after saving the switch as 0, use
    // StopBackground() instead.
    void pauseBackground() const;
    // Checks the switch again and does not look at whether pauseBackground() ran: if music was
    // switched off in between, the call is dropped. It names no track; only backmainanroidsound()
    // and backendingsound() choose one.
    void resumeBackground() const;
    // Reaches the engine only while effectsoundonoff is still 1. A caller that turns effects off
    // has to call this before saving the new value, or effects already playing are not stopped by
    // it.
    void Stopeffect() const;
    // Preloads both tunes and every effect but the late-loading voices.
    void soundload() const;

    // The size is fixed by hand and has to change together with the list in SoundCatalogue.cpp. An
    // 85th name does not compile, but with 83 names the last entry is silently a null pointer,
    // which the loop in soundload() would pass to preloadEffect().
    static const std::array<const char*, 84> kPreloadedEffects;

private:
    // Static because it needs no instance state, and private so that other code cannot play a file
    // by its path. The switch is read at the moment of the call, so turning effects off later does
    // not by itself stop a sound that has started.
    static void effect(const char* file);
};

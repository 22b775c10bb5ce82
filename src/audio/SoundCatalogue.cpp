#include "audio/Sound.h"

// Preloaded at the logo, in this order; the voices other than the mountain
// spirit's load on first play.
const std::array<const char*, 84> Sound::kPreloadedEffects = {
    "Sound/allpipebreak.mp3",  "Sound/angryherry.mp3",  "Sound/angrysnake1.mp3",
    "Sound/angrysnake2.mp3",   "Sound/animalcat.mp3",   "Sound/animalmouse.mp3",
    "Sound/apple.mp3",         "Sound/bee.mp3",         "Sound/blood.mp3",
    "Sound/beeotpung.mp3",     "Sound/birdwing.mp3",    "Sound/bomb.mp3",
    "Sound/buttontouch.mp3",   "Sound/buttonup.mp3",    "Sound/canddagi.mp3",
    "Sound/char.mp3",          "Sound/cleangi.mp3",     "Sound/cleanopen.mp3",
    "Sound/clear.mp3",         "Sound/countdown.mp3",   "Sound/doggi.mp3",
    "Sound/doggiwater.mp3",    "Sound/dut.mp3",         "Sound/eat.mp3",
    "Sound/ebul.mp3",          "Sound/gameover.mp3",    "Sound/getitem.mp3",
    "Sound/getitembutton.mp3", "Sound/glassbreak.mp3",  "Sound/gumgo.mp3",
    "Sound/gumgobudle.mp3",    "Sound/gumgoerror.mp3",  "Sound/gumgopassok.mp3",
    "Sound/gumgotouch.mp3",    "Sound/hairtrimmer.mp3", "Sound/hammerbbob.mp3",
    "Sound/hick.mp3",          "Sound/hit.mp3",         "Sound/itemtouch.mp3",
    "Sound/jump.mp3",          "Sound/manyu.mp3",       "Sound/menuclick.mp3",
    "Sound/menuitem.mp3",      "Sound/moneyon.mp3",     "Sound/nock.mp3",
    "Sound/nuclesmove.mp3",    "Sound/nuclesmove2.mp3", "Sound/piano1.mp3",
    "Sound/piano2.mp3",        "Sound/piano3.mp3",      "Sound/piano4.mp3",
    "Sound/piano5.mp3",        "Sound/piano6.mp3",      "Sound/remoconbutton.mp3",
    "Sound/sab.mp3",           "Sound/sansin.mp3",      "Sound/scene.mp3",
    "Sound/scream.mp3",        "Sound/snore.mp3",       "Sound/soniceat.mp3",
    "Sound/sonicgong.mp3",     "Sound/sonichair.mp3",   "Sound/sonichairhosu.mp3",
    "Sound/spider.mp3",        "Sound/spidersil.mp3",   "Sound/stagebutton.mp3",
    "Sound/stagepung.mp3",     "Sound/startbutton.mp3", "Sound/stonebreak.mp3",
    "Sound/teleport.mp3",      "Sound/title.mp3",       "Sound/treebreak.mp3",
    "Sound/treeitem.mp3",      "Sound/treetouch.mp3",   "Sound/binil.mp3",
    "Sound/ggiik.mp3",         "Sound/doorhandle.mp3",  "Sound/hunai.mp3",
    "Sound/voicesansin.mp3",   "Sound/walk.mp3",        "Sound/wardrobemove.mp3",
    "Sound/warning.mp3",       "Sound/wh.mp3",          "Sound/xbutton.mp3",
};

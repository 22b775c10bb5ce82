// The rooms of stages 1 to 12: furniture, items, figures' poses, game-over
// scenes. The drawings live in art/rooms and art/items.

#include "tools/assetgen/art/rooms/Rooms.h"
#include "tools/assetgen/kit/ArtCall.h"
#include "tools/assetgen/kit/Words.h"

namespace {

// Each row is a key, then its English, Korean and Japanese text, told apart by position alone. A
// comma lost between two texts would make the compiler join them into one string and move the next
// text up a language. The line breaks in the Korean and Japanese "piano.howto" are placed by hand;
// the English has none.
constexpr Words kWords[] = {
    {"piano.start", "START", "시작", "スタート"},
    {"piano.howto", "Then tap the falling tiles in turn before they hit the bottom!",
     "떨어지는\n타일을 바닥에\n닿기 전에\n차례로 터치!", "落ちてくる\nタイルを\n下に着く前に\n順番にタッチ！"},
    {"menu.next", "NEXT STAGE", "다음 스테이지", "次のステージ"},
};

// Pairs the word that opens a picture's call with the function that paints it; the words after it
// reach that function as arguments. The rooms:: prefix matters: drawWardrobe and drawPressShade
// are also names of front-end functions, listed there as "wardrobe" and "shade", here as
// "bigwardrobe" and "pressshade".
constexpr Art kArt[] = {
    {"item", rooms::drawItemPicture},
    {"floorline", rooms::drawFloorLine},
    {"getmoney", rooms::drawGetMoney},
    {"bigwardrobe", rooms::drawWardrobe},
    {"blanket", rooms::drawBlanket},
    {"catfood", rooms::drawCan},
    {"canopener", rooms::drawCanOpener},
    {"cat", rooms::drawCat},
    {"mouse", rooms::drawMouse},
    {"husbandface", rooms::drawFace},
    {"movebuttons", rooms::drawMoveButtons},
    {"pressshade", rooms::drawPressShade},
    {"moneymouse", rooms::drawMoneyMouse},
    {"crazywife", rooms::drawCrazyWife},
    {"maze", rooms::drawMaze},
    {"money", rooms::drawMoney},
    {"ladderboard", rooms::drawLadder},
    {"tacks", rooms::drawTacks},
    {"cleaner", rooms::drawCleaner},
    {"tongs", rooms::drawTongs},
    {"columnsign", rooms::drawColumnSign},
    {"columnbuttons", rooms::drawColumnButtons},
    {"wifeface", rooms::drawWifeFace},
    {"explosion", rooms::drawExplosion},
    {"tree", rooms::drawTree},
    {"treespirit", rooms::drawTreeSpirit},
    {"apple", rooms::drawApple},
    {"trap", rooms::drawTrap},
    {"moneybar", rooms::drawMoneyBar},
    {"colourbar", rooms::drawColourBar},
    {"heart", rooms::drawHeart},
    {"heartminus", rooms::drawHeartMinus},
    {"stone", rooms::drawStone},
    {"bell", rooms::drawBell},
    {"hole", rooms::drawHole},
    {"shovel", rooms::drawShovel},
    {"snake", rooms::drawSnake},
    {"flute", rooms::drawFlute},
    {"pianobackground", rooms::drawPianoBackground},
    {"pianotile", rooms::drawPianoTile},
    {"pipe", rooms::drawPipe},
    {"tapsign", rooms::drawTapSign},
    {"hive", rooms::drawHive},
    {"bee", rooms::drawBee},
    {"mantle", rooms::drawMantle},
    {"beesuit", rooms::drawBeeSuit},
    {"cloaked", rooms::drawCloakedFigure},
    {"magichand", rooms::drawMagicHand},
    {"poof", rooms::drawPoof},
    {"action", rooms::drawAction},
    {"gameover", rooms::drawGameOver},
    {"nextbutton", rooms::drawNextButton},
};

}  // namespace

// The span only points at the table and takes its length from the array, so a new row needs no
// count changed. The table has static storage, so the span stays valid for the whole run.
std::span<const Art> earlyRoomArt() {
    return kArt;
}

// A view of the table as well, with nothing copied.
std::span<const Words> earlyRoomWords() {
    return kWords;
}

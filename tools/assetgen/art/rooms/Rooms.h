#pragma once

#include "tools/assetgen/kit/ArtCall.h"

// The drawings of the rooms of stages 1 to 12, one function per picture kind;
// the asset list's arguments pick the state or frame. Listed by name in
// art/EarlyRooms.cpp.
namespace rooms {

void drawItemPicture(Canvas&, const ArtCall&);  // item N: the slot and the card
void drawFloorLine(Canvas&, const ArtCall&);
void drawGetMoney(Canvas&, const ArtCall&);
// stage 1
void drawWardrobe(Canvas&, const ArtCall&);
void drawBlanket(Canvas&, const ArtCall&);
void drawCan(Canvas&, const ArtCall&);
void drawCanOpener(Canvas&, const ArtCall&);
void drawCat(Canvas&, const ArtCall&);
void drawMouse(Canvas&, const ArtCall&);
// the chase and pipe faces, the move buttons, the jump-scare
void drawFace(Canvas&, const ArtCall&);
void drawMoveButtons(Canvas&, const ArtCall&);
void drawPressShade(Canvas&, const ArtCall&);
void drawMoneyMouse(Canvas&, const ArtCall&);
void drawCrazyWife(Canvas&, const ArtCall&);
void drawMaze(Canvas&, const ArtCall&);  // maze 2|10: the walls of that stage
void drawMoney(Canvas&, const ArtCall&);
// stage 3
void drawTacks(Canvas&, const ArtCall&);
void drawCleaner(Canvas&, const ArtCall&);
void drawTongs(Canvas&, const ArtCall&);
// the ladder
void drawLadder(Canvas&, const ArtCall&);  // ladder V: the rungs of variant V
void drawColumnSign(Canvas&, const ArtCall&);
void drawColumnButtons(Canvas&, const ArtCall&);
void drawWifeFace(Canvas&, const ArtCall&);
void drawExplosion(Canvas&, const ArtCall&);
// stage 5 and the snake's tree
void drawTree(Canvas&, const ArtCall&);
void drawTreeSpirit(Canvas&, const ArtCall&);
void drawApple(Canvas&, const ArtCall&);
void drawTrap(Canvas&, const ArtCall&);
// the money bar
void drawMoneyBar(Canvas&, const ArtCall&);
void drawColourBar(Canvas&, const ArtCall&);  // the money bar's filling
void drawHeart(Canvas&, const ArtCall&);
void drawHeartMinus(Canvas&, const ArtCall&);
// the stone run
void drawStone(Canvas&, const ArtCall&);
void drawBell(Canvas&, const ArtCall&);
void drawHole(Canvas&, const ArtCall&);
void drawShovel(Canvas&, const ArtCall&);
// the snake and the piano
void drawSnake(Canvas&, const ArtCall&);
void drawFlute(Canvas&, const ArtCall&);
void drawPianoBackground(Canvas&, const ArtCall&);
void drawPianoTile(Canvas&, const ArtCall&);
// the pipes
void drawPipe(Canvas&, const ArtCall&);
void drawTapSign(Canvas&, const ArtCall&);
// stage 12
void drawHive(Canvas&, const ArtCall&);
void drawBee(Canvas&, const ArtCall&);
void drawMantle(Canvas&, const ArtCall&);
void drawBeeSuit(Canvas&, const ArtCall&);
void drawCloakedFigure(Canvas&, const ArtCall&);
void drawMagicHand(Canvas&, const ArtCall&);
void drawPoof(Canvas&, const ArtCall&);
// stage 9's menu card: its retry button turned into the next stage's
void drawNextButton(Canvas&, const ArtCall&);
// the husband's scenes and the endings
void drawAction(Canvas&, const ArtCall&);
void drawGameOver(Canvas&, const ArtCall&);

}  // namespace rooms

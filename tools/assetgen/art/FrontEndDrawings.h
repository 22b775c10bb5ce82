#pragma once

#include "tools/assetgen/kit/ArtCall.h"
#include "tools/assetgen/kit/Style.h"
#include "tools/assetgen/kit/Text.h"

#include <string>

// The front end's drawings, one function per kind of picture (the asset list
// names them); the table in FrontEnd.cpp collects them.

// Screens.cpp: the logo, the title screen, the grid's header, the entry card,
// the wall behind the screens and rooms, the stage preview cards.
void drawLogo(Canvas& canvas, const ArtCall& call);
void drawTitle(Canvas& canvas, const ArtCall& call);
void drawIntro(Canvas& canvas, const ArtCall& call);
void drawWallPicture(Canvas& canvas, const ArtCall& call);
void drawBlack(Canvas& canvas, const ArtCall& call);
void drawHeading(Canvas& canvas, const ArtCall& call);
void drawEntryCard(Canvas& canvas, const ArtCall& call);
void drawStagePreview(Canvas& canvas, const ArtCall& call);
void drawGoldCoin(Canvas& canvas, const ArtCall& call);

// Buttons.cpp: labelled buttons and their pressed states, the grid's stage
// buttons and highlight, the HUD's numbers, the countdown's digits.
void drawLabelButton(Canvas& canvas, const ArtCall& call);
void drawPressShade(Canvas& canvas, const ArtCall& call);
void drawStageButton(Canvas& canvas, const ArtCall& call);
void drawStageHighlight(Canvas& canvas, const ArtCall& call);
void drawHudNumber(Canvas& canvas, const ArtCall& call);
void drawHudStageWord(Canvas& canvas, const ArtCall& call);
void drawSegmentDigit(Canvas& canvas, const ArtCall& call);
void drawTimerPlate(Canvas& canvas, const ArtCall& call);
// Every stage's menu button, blue with three bars over the word; stage 9's
// fallen one and its item are the same button.
void drawMenuButton(cairo_t* cr, Lang lang, Box box, Press press);
void drawHudMenuButton(Canvas& canvas, const ArtCall& call);
void drawMenuPatch(Canvas& canvas, const ArtCall& call);
void drawInventoryBar(Canvas& canvas, const ArtCall& call);
// The inventory bar's wooden shelf without its item slot, on a w x h picture.
void drawShelfWood(cairo_t* cr, double w, double h);
void drawFruit(Canvas& canvas, const ArtCall& call);

// Results.cpp: the results overlay's label, its button bar and their covers,
// the link buttons.
void drawResultLabel(Canvas& canvas, const ArtCall& call);
void drawResultBar(Canvas& canvas, const ArtCall& call);
void drawNextLock(Canvas& canvas, const ArtCall& call);
void drawResultCover(Canvas& canvas, const ArtCall& call);
void drawLinkButton(Canvas& canvas, const ArtCall& call);
void drawGameListButton(Canvas& canvas, const ArtCall& call);

// Popups.cpp: settings, in-stage menu, quit, item cards, ad notice, switches.
void drawSettingsPanel(Canvas& canvas, const ArtCall& call);
void drawMenuCard(Canvas& canvas, const ArtCall& call);
void drawSwitch(Canvas& canvas, const ArtCall& call);
void drawCloseCover(Canvas& canvas, const ArtCall& call);
void drawCloseLock(Canvas& canvas, const ArtCall& call);
void drawQuitPanel(Canvas& canvas, const ArtCall& call);
void drawQuitText(Canvas& canvas, const ArtCall& call);
void drawItemCard(Canvas& canvas, const ArtCall& call);
void drawAdNotice(Canvas& canvas, const ArtCall& call);

// HowToPlay.cpp: the how-to-play popup's panel, texts and little room.
void drawHowToPlayPanel(Canvas& canvas, const ArtCall& call);
void drawHowToPlayTitle(Canvas& canvas, const ArtCall& call);
void drawHowToPlayText(Canvas& canvas, const ArtCall& call);
void drawHowToPlayRoom(Canvas& canvas, const ArtCall& call);
void drawWardrobe(Canvas& canvas, const ArtCall& call);
void drawTowel(Canvas& canvas, const ArtCall& call);
void drawShelf(Canvas& canvas, const ArtCall& call);
void drawFlowerPot(Canvas& canvas, const ArtCall& call);

// Shared pieces (FrontEndPieces.cpp).

// A box given as the game gives it (x, y from the picture's bottom left).
Box gameBox(const Canvas& canvas, double x, double y, double width, double height);
// The wall of the screens and rooms over `area`, drawn as if the whole
// 640 x 1136 wall lay with its corner at (-originX, -originY) of the canvas.
void drawWall(cairo_t* cr, Box area, double originX, double originY);
// A button with a centred label in the text style of every button.
void drawLabelledButton(cairo_t* cr, Lang lang, Box box, Rgb colour, Press press, const std::string& label);
// A button of a panel: an icon on the left, the label beside it.
enum class Icon { Note, Speaker, Star, Heart, Grid, Restart, Next, Question, Door, Play };
void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size, Rgb colour);
void drawIconButton(cairo_t* cr, Lang lang, Box box, Rgb colour, Press press, Icon icon, const std::string& label);
// The dark film a single-language pressed picture lays over its button's face.
void drawShade(cairo_t* cr, Box box);
// A banner over `box` with its ends folded back, in `colour`; returns the
// band in front, where its words go.
Box drawRibbon(cairo_t* cr, Box box, Rgb colour);
// A popup panel's header text.
void drawPanelTitle(cairo_t* cr, Lang lang, Box box, const std::string& text);
// The close button of the panels, centred on (x, y).
void drawCloseButton(cairo_t* cr, double x, double y, double radius);
// Body text on paper.
TextStyle bodyText(double size);

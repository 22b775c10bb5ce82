#pragma once

#include "tools/assetgen/kit/Paths.h"

#include <cairo.h>

// The one look of the pack (README, "The picture pack"): flat shapes in a
// warm palette, each closed by a dark plum outline, lit from the top left
// (a lighter band along the top of every filled shape, a soft shadow to the
// bottom right). Everything a player may touch is brighter and more
// saturated than the room behind it.

struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

constexpr Rgb hex(unsigned value) {
    return {((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0};
}

namespace palette {
// lines and text
inline constexpr Rgb kInk = hex(0x2b2238);
inline constexpr Rgb kPaper = hex(0xfff4dc);
inline constexpr Rgb kWhite = hex(0xffffff);
// rooms: quiet, so what can be tried stands out
inline constexpr Rgb kWall = hex(0xf1dcc0);
inline constexpr Rgb kWallShade = hex(0xe2c6a4);
inline constexpr Rgb kFloor = hex(0xb88a62);
inline constexpr Rgb kWood = hex(0xa8683c);
inline constexpr Rgb kWoodDark = hex(0x7a4526);
inline constexpr Rgb kSky = hex(0xa6d8f2);
inline constexpr Rgb kGrass = hex(0x7cc46a);
inline constexpr Rgb kLeaf = hex(0x4f9e4a);
inline constexpr Rgb kStone = hex(0x9a9aa6);
inline constexpr Rgb kMetal = hex(0xb9c3cc);
inline constexpr Rgb kNight = hex(0x1d1a2e);
// the mazes' walls and the ladders' columns and rungs: the stages' tables,
// painted pixel for pixel
inline constexpr Rgb kTrackWall = hex(0x342c40);
// what the player wants and what hurts
inline constexpr Rgb kGold = hex(0xf5c02e);
inline constexpr Rgb kGoldDark = hex(0xc48a12);
inline constexpr Rgb kDanger = hex(0xe04848);
inline constexpr Rgb kGo = hex(0x4cb860);
// buttons
inline constexpr Rgb kButton = hex(0xffb43c);
inline constexpr Rgb kButtonBlue = hex(0x4d9be0);
inline constexpr Rgb kLocked = hex(0x9aa3b4);
// people
inline constexpr Rgb kSkin = hex(0xf7cda6);
inline constexpr Rgb kSkinShade = hex(0xe8ab84);
inline constexpr Rgb kHusbandShirt = hex(0x4d8fd6);
inline constexpr Rgb kHusbandTrousers = hex(0x3d4a66);
inline constexpr Rgb kHusbandHair = hex(0x3b2a20);
inline constexpr Rgb kWifeDress = hex(0xe0506a);
inline constexpr Rgb kWifeApron = hex(0xfbe7ec);
inline constexpr Rgb kWifeHair = hex(0x6b3424);
// the others' outfits
inline constexpr Rgb kRunnerVest = hex(0x3fae5a);
inline constexpr Rgb kRunnerSkin = hex(0xe2aa80);
inline constexpr Rgb kSpiritRobe = hex(0xdcecf7);
inline constexpr Rgb kSpiritSkin = hex(0xf6e2d0);
inline constexpr Rgb kMantle = hex(0x6b3f8e);
inline constexpr Rgb kMantleHeap = hex(0x5a3a78);  // the mantle flung off, lying in the shade
inline constexpr Rgb kBeeSuit = hex(0xf2ead2);
inline constexpr Rgb kBeeGlove = hex(0xf0b83a);
// animals
inline constexpr Rgb kCatFur = hex(0xf0a04b);
inline constexpr Rgb kCatStripe = hex(0xc46e28);
inline constexpr Rgb kCatEye = hex(0x8fd14f);
inline constexpr Rgb kPink = hex(0xf29bb0);  // noses, ears, a piggy's snout
inline constexpr Rgb kMouseFur = hex(0xa9a4b4);
inline constexpr Rgb kSnake = hex(0x6cbf4f);
inline constexpr Rgb kSnakeDark = hex(0x3f8a36);
inline constexpr Rgb kSnakeBelly = hex(0xf1e08a);
inline constexpr Rgb kBeeYellow = hex(0xffcc33);
inline constexpr Rgb kSpider = hex(0x3a3046);
// the rooms' earth (their tacks are the red of danger)
inline constexpr Rgb kDirt = hex(0x8a5a36);
inline constexpr Rgb kDirtDark = hex(0x5e3a22);
}  // namespace palette

// The outline every shape is closed with, for a picture of this many pixels
// on its shorter side: 3 pixels on a 100-pixel item, never under 1.5.
double outlineFor(double shorterSide);

Rgb lighter(Rgb colour, double amount = 0.25);
Rgb darker(Rgb colour, double amount = 0.25);
void setColour(cairo_t* cr, Rgb colour, double alpha = 1.0);

// Rectangles are in Cairo's frame (top left, y down).
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

void roundedRect(cairo_t* cr, Box box, double radius);

// Fills the current path in the house style (a lighter band at the top, as
// the light falls) and strokes it with the ink outline of `weight`; the path
// is consumed.
void fillShape(cairo_t* cr, Rgb colour, double weight);
// The same without the light: for small details and flat marks.
void fillFlat(cairo_t* cr, Rgb colour, double weight);
// Strokes the current path as an inked band: the ink `outer` wide, then
// `colour` `inner` wide along its middle; the path is consumed.
void strokeInked(cairo_t* cr, Rgb colour, double outer, double inner);
// A straight line `width` wide in `colour`, with the line cap already set;
// the colour and the width stay set after it. Every line of the pack is this
// one, or it saved and changed the cap first.
void strokeSegment(cairo_t* cr, Point2 from, Point2 to, double width, Rgb colour);
// The gold disc every coin is: filled in the house style with an outline of
// `weight`, and a darker ring of `rimWidth` at `rimRadius` inside it. The
// coins differ in what shines on top (a sparkle, a dot, a star, a glint).
void drawGoldDisc(cairo_t* cr, double cx, double cy, double radius, double weight, double rimRadius, double rimWidth);
// A soft shadow under a box, down and to the right of it.
void dropShadow(cairo_t* cr, Box box, double radius, double offset);

// A button face over `box`. Released: raised on a darker lip, lit from the top.
// Pressed: sunk onto its lip (moved down by the lip's height), darker, no
// highlight, so the picture reads as pushed in.
enum class Press { Released, Pressed };
// The face's box after the lip (where a label goes).
Box buttonFace(Box box, Press press);
void drawButton(cairo_t* cr, Box box, Rgb colour, Press press);

// A paper panel with an ink border and a shadow: popups and cards.
void drawPanel(cairo_t* cr, Box box, Rgb colour = palette::kPaper);

// A padlock of the given height centred on (x, y): locked stages and buttons.
void drawPadlock(cairo_t* cr, double x, double y, double height);
// A round close button's cross on a red disc, centred on (x, y).
void drawCloseMark(cairo_t* cr, double x, double y, double radius, Press press);

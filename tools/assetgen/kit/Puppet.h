#pragma once

#include "tools/assetgen/kit/ArtCall.h"
#include "tools/assetgen/kit/Paths.h"
#include "tools/assetgen/kit/Style.h"

#include <cairo.h>
#include <span>
#include <string_view>

// The one puppet every person of the game is drawn with: a jointed body
// (head, torso, two arms and two legs with elbows and knees, hands, feet)
// dressed as one of the figures, posed by a row of angles, with a face,
// marks around the head and, in the hands, whatever a picture needs. The
// same figure in two poses is recognisably the same person.
//
// Using it
// - One figure: `drawFigure(cr, Who::Husband, pose, {x, y, height})` stands
//   the figure with its feet at (x, y) (Cairo's frame) and returns where its
//   head and hands ended up, for props drawn after it.
// - Only the face (the chase stages' face boxes, 25 to 85 pixels):
//   `drawFace(cr, Who::Husband, Face::Scared, {cx, cy}, size)`.
// - A picture that is just one posed figure is one row of a table in the
//   module that owns the picture, and one art entry that reads the table:
//
//     constexpr PoseRow kPoses[] = {
//         {"action1-1", Who::Husband,
//          {.facing = Facing::Right, .face = Face::Sly, .nearArm = {70, 40}, .nearHeld = drawCanOpener}},
//         {"action14", Who::Husband, {.face = Face::Pain, .squash = 0.35}, {.x = 0.5, .y = 0.95, .height = 0.8}},
//     };
//     void drawEarlyPose(Canvas& canvas, const ArtCall& call) { drawPoseCall(canvas, call, kPoses); }
//     constexpr Art kArt[] = {{"earlypose", drawEarlyPose}, ...};
//
//   and in assets.txt: `Action/action1-1.png 220x320 art earlypose action1-1 | the husband ...`.
//   A row can add a scene drawing (`.behind`, `.after`) for what is not the figure.
//
// Angles are in degrees. A limb's `upper` is its upper part's swing from
// hanging straight down, positive towards where the figure faces (180: held
// straight up); `lower` bends the elbow or knee from there, positive on
// the same side (an elbow bends forwards with positive values, a knee
// backwards with negative ones). For a figure facing the viewer "towards
// where it faces" means outwards, away from the body on that arm's side.

enum class Who {
    Husband,  // short, round face, a tuft of dark hair, blue shirt: the player's hero
    Wife,     // taller, red dress with a white apron, hair in a bun: strict
    Runner,   // stage 18's sprinter: lean, green vest with a number, red headband
    Spirit,   // the old mountain spirit: white beard, pale robe, floats on a wisp
};

// How tall each figure stands next to the husband (1): for scenes with two.
double standingHeight(Who who);

enum class Facing { Left, Front, Right };

enum class Face {
    Calm,
    Happy,
    Sly,  // tempted, scheming: narrowed eyes, one-sided grin
    Surprised,
    Pain,  // eyes shut tight, mouth wide
    Angry,
    Scared,
    Sleepy,
    Crying,
    Shout,
};

// What the figure wears over its own clothes.
enum class Costume {
    Own,
    Mantle,   // wrapped in a long hooded cape, arms inside it
    BeeSuit,  // a pale keeper's suit, gloves, a wide hat with a veil over the face
};

enum class Hair {
    Own,     // the figure's own hair
    Bald,    // shaved clean
    Spikes,  // a crest of long spikes swept back
    Afro,    // a big round cloud of curls
};

// Marks drawn around the head to say what the figure feels; combine with |.
enum Mark : unsigned {
    NoMark = 0,
    Sweat = 1 << 0,     // a drop at the temple: nervous, caught
    Anger = 1 << 1,     // the red cross vein: cross
    Exclaim = 1 << 2,   // "!" over the head: noticed something
    Question = 1 << 3,  // "?" over the head: puzzled
    Dizzy = 1 << 4,     // stars circling the head: knocked out
    Zzz = 1 << 5,       // sleeping
    Shock = 1 << 6,     // short lines bursting from the head
    Hearts = 1 << 7,    // little hearts rising: delighted, in love with something
};
constexpr Mark operator|(Mark a, Mark b) {
    return Mark(unsigned(a) | unsigned(b));
}

struct Limb {
    double upper = 0;
    double lower = 0;
};

// Where a hand is, for a prop: in the caller's frame, with the forearm's
// direction (degrees, 0 = pointing down, 90 = pointing right) and the
// figure's height, which props scale with.
struct Hand {
    Point2 at;
    double angle = 0;
    double figureHeight = 0;
};
// A prop held in a hand, drawn in the caller's frame before the hand's
// fingers close over it (so it reads as gripped).
using HeldProp = void (*)(cairo_t* cr, const Hand& hand);
// The one prop every stage needs: a gold coin held between the fingers.
void holdCoin(cairo_t* cr, const Hand& hand);

struct Pose {
    Facing facing = Facing::Front;
    Face face = Face::Calm;
    double lean = 0;      // the torso, positive towards where the figure faces
    double headTilt = 0;  // positive towards where the figure faces
    Limb nearArm;         // the arm on the viewer's side (for Front: the one on the viewer's right)
    Limb farArm;
    Limb nearLeg;
    Limb farLeg;
    double squash = 1.0;    // below 1: pressed flat (the stone), above: stretched tall
    double armStretch = 1;  // above 1: the near arm's forearm stretched like rubber
    double lift = 0;        // the body raised off its feet point, in heights (a jump, floating)
    bool lookBack = false;  // turned to the side, the head looks back over the shoulder
    Costume costume = Costume::Own;
    Hair hair = Hair::Own;
    Mark marks = NoMark;
    HeldProp nearHeld = nullptr;
    HeldProp farHeld = nullptr;
};

// Where a figure stands: the point between its feet, in the canvas's frame,
// and its height standing upright.
struct Placement {
    double x = 0;
    double y = 0;
    double height = 0;
};

// Where the figure's parts ended up, in the caller's frame.
struct FigureJoints {
    Point2 head;  // centre of the head
    double headRadius = 0;
    Hand nearHand;
    Hand farHand;
    Point2 nearFoot;
    Point2 farFoot;
};

FigureJoints drawFigure(cairo_t* cr, Who who, const Pose& pose, Placement at);

// The figure's head alone, facing the viewer, fitted in a square of `size`
// (hair and bun included) centred on `centre`: it reads down to 25 pixels.
void drawFace(cairo_t* cr, Who who, Face face, Point2 centre, double size);

// A picture that is one posed figure, maybe with some scene drawn around it.
struct Spot {
    double x = 0.5;       // the feet's point, as parts of the picture's width
    double y = 0.97;      // and height (from the top)
    double height = 0.9;  // the figure's standing height, as a part of the picture's height
};
using SceneDrawing = void (*)(cairo_t* cr, const Canvas& canvas, const FigureJoints& joints);

struct PoseRow {
    std::string_view name;
    Who who = Who::Husband;
    Pose pose;
    Spot spot;
    SceneDrawing behind = nullptr;  // drawn first (joints are those the figure will have)
    SceneDrawing after = nullptr;   // drawn over the figure
};

void drawPoseRow(Canvas& canvas, const PoseRow& row);
// Draws the row named by the call's first argument; throws ArtError when
// the table has no such row.
void drawPoseCall(Canvas& canvas, const ArtCall& call, std::span<const PoseRow> rows);

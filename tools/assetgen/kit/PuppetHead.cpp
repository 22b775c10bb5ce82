// The puppet's heads: each figure's hair and face, and the expressions they
// share, drawn so a face still reads in a 25-pixel box.

#include "tools/assetgen/kit/PuppetParts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace puppet {
namespace {

// Draws a head as a stack of Cairo paths around an origin at the head's centre, with y growing
// downwards and nearly all sizes given as parts of the head radius, so one drawing serves every
// scale. An expression is first looked up as a choice of eyes, mouth and brows, and the feature
// code then places those parts for a front view or one turned towards +x. The head is painted from
// back to front, so the order of calls decides what hides what. The helpers share the context's
// current path and drawing state: a shape is built, then painted, before the next one starts. The
// marks around the head work differently, taking a centre and a direction in the frame they are
// called in.
enum class Eyes { Dot, Wide, Tiny, Closed, Shut, Half, Sleep, Weep };
enum class Mouth { Smile, Flat, Grin, Smirk, O, Wide, Frown, Wavy, Teeth, Shout };
enum class Brows { Normal, Raised, Angry, Worried, Sly };

// The two flags default to off so that a table row can leave them out. The rows fill the fields by
// position, which is why the crying row has to spell out a false blush to reach tears.
struct Look {
    Eyes eyes;
    Mouth mouth;
    Brows brows;
    bool blush = false;
    bool tears = false;
};

struct FaceLook {
    Face face;
    Look look;
};

// The first row doubles as the fallback in lookOf, so Calm has to stay on top; the other rows may
// stand in any order because they are found by their face.
constexpr FaceLook kFaces[] = {
    {Face::Calm, {Eyes::Dot, Mouth::Smile, Brows::Normal}},
    {Face::Happy, {Eyes::Closed, Mouth::Grin, Brows::Raised, true}},
    {Face::Sly, {Eyes::Half, Mouth::Smirk, Brows::Sly}},
    {Face::Surprised, {Eyes::Wide, Mouth::O, Brows::Raised}},
    {Face::Pain, {Eyes::Shut, Mouth::Wide, Brows::Worried}},
    {Face::Angry, {Eyes::Dot, Mouth::Teeth, Brows::Angry, true}},
    {Face::Scared, {Eyes::Tiny, Mouth::Wavy, Brows::Worried}},
    {Face::Sleepy, {Eyes::Sleep, Mouth::O, Brows::Normal}},
    {Face::Crying, {Eyes::Weep, Mouth::Wide, Brows::Worried, false, true}},
    {Face::Shout, {Eyes::Dot, Mouth::Shout, Brows::Angry}},
};

// Starts from the calm row and replaces it when a row matches, so a face with no row is drawn
// calm. Exceptions for one figure are applied after the search: the wife's Calm comes out as Dot,
// Flat, Normal.
Look lookOf(Who who, Face face) {
    Look look = kFaces[0].look;
    for (const FaceLook& row : kFaces)
        if (row.face == face) look = row.look;
    // The wife's resting face is strict: a straight mouth.
    if (who == Who::Wife && face == Face::Calm) look.mouth = Mouth::Flat;
    return look;
}

// Strokes the current path and empties it. The colour, width, round caps and round joins stay set
// on the context afterwards, so a later bare cairo_stroke inherits whatever it does not set
// itself.
void strokeInk(cairo_t* cr, double width) {
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// The new sub-path stops cairo_arc from drawing a line from the current point to the start of the
// circle. That lets several discs, or a disc and another shape, be gathered in one path and
// painted together.
void disc(cairo_t* cr, double x, double y, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * std::numbers::pi);
}

// One eye centred on (x, y); `inward` is the direction towards the nose.
void drawEye(cairo_t* cr, Eyes eyes, double x, double y, double size, double inward, double line, bool lashes) {
    // The size is a unit rather than a bound: a dot eye has half-axes of 0.85 and 1.1 sizes, while
    // a wide one reaches 1.45 and 1.65.
    switch (eyes) {
    case Eyes::Dot:
        ellipsePath(cr, x, y, size * 0.85, size * 1.1);
        setColour(cr, palette::kInk);
        cairo_fill(cr);
        // The glint goes to the upper left in both eyes, without regard to inward, so that both
        // seem lit from the same side.
        disc(cr, x - size * 0.3, y - size * 0.4, size * 0.3);
        setColour(cr, palette::kWhite);
        cairo_fill(cr);
        break;
    case Eyes::Wide:
    case Eyes::Tiny:
        ellipsePath(cr, x, y, size * 1.45, size * 1.65);
        fillFlat(cr, palette::kWhite, line * 0.8);
        // The two staring eyes share the same white and differ in the pupil alone. At size 10 the
        // white has half-axes 14.5 and 16.5, with a pupil of radius 7.5 for Wide and 3.8 for Tiny.
        disc(cr, x, y, size * (eyes == Eyes::Wide ? 0.75 : 0.38));
        setColour(cr, palette::kInk);
        cairo_fill(cr);
        break;
    case Eyes::Closed:  // the happy arch
        cairo_move_to(cr, x - size * 1.2, y + size * 0.4);
        // Both control points lie above the ends, which bows the line upwards. Sleep and Weep put
        // theirs below the ends, so the sign of these offsets is what separates a happy eye from a
        // sleeping or weeping one.
        cairo_curve_to(cr, x - size * 0.6, y - size * 1.0, x + size * 0.6, y - size * 1.0, x + size * 1.2,
                       y + size * 0.4);
        strokeInk(cr, line);
        break;
    case Eyes::Shut:  // squeezed: > <
        // The tip points at the nose: with inward 1 the left eye becomes ">", and with -1 the
        // right eye becomes "<".
        cairo_move_to(cr, x - inward * size * 1.1, y - size * 0.9);
        cairo_line_to(cr, x + inward * size * 0.9, y);
        cairo_line_to(cr, x - inward * size * 1.1, y + size * 0.9);
        strokeInk(cr, line);
        break;
    case Eyes::Half:  // the lid drawn halfway down over the eye
        cairo_move_to(cr, x - size * 1.0, y);
        // Cairo's angles grow from +x towards +y, so going backwards from pi to 0 passes through
        // the bottom of the circle. This leaves the lower half of the eye, with its flat edge
        // under the lid.
        cairo_arc_negative(cr, x, y, size * 1.0, std::numbers::pi, 0);
        cairo_close_path(cr);
        setColour(cr, palette::kInk);
        cairo_fill(cr);
        cairo_move_to(cr, x - size * 1.3, y - size * 0.05);
        // The lid's right end is the nose end on the left eye and the outer end on the right eye.
        // Multiplying by inward raises it on the first and lowers it on the second, so both lids
        // slope down away from the nose.
        cairo_line_to(cr, x + size * 1.3, y - size * 0.25 * inward);
        strokeInk(cr, line);
        break;
    case Eyes::Sleep:
        cairo_move_to(cr, x - size * 1.1, y);
        cairo_curve_to(cr, x - size * 0.5, y + size * 0.8, x + size * 0.5, y + size * 0.8, x + size * 1.1, y);
        strokeInk(cr, line);
        break;
    case Eyes::Weep:  // shut and wet: the arch upside down
        cairo_move_to(cr, x - size * 1.2, y - size * 0.3);
        cairo_curve_to(cr, x - size * 0.6, y + size * 0.9, x + size * 0.6, y + size * 0.9, x + size * 1.2,
                       y - size * 0.3);
        strokeInk(cr, line);
        break;
    }
    // The lash springs from the outer upper corner of the eye. A shut eye already has the open end
    // of its own stroke there, so the lash is left out.
    if (lashes && eyes != Eyes::Shut) {
        const double outward = -inward;
        cairo_move_to(cr, x + outward * size * 0.8, y - size * 0.9);
        cairo_line_to(cr, x + outward * size * 1.6, y - size * 1.5);
        strokeInk(cr, line * 0.8);
    }
}

// The lifts count upwards and are subtracted from y; inner is the end at the nose. For Angry at
// size 10 the inner end drops 9 below y and the outer end rises 5 above it, which gives the
// scowling V. Worried reverses the signs.
void drawBrow(cairo_t* cr, Brows brows, double x, double y, double size, double inward, double width, bool left) {
    double innerLift = 0, outerLift = 0, raise = 0;
    switch (brows) {
    case Brows::Normal:
        break;
    case Brows::Raised:
        raise = size * 0.9;
        break;
    case Brows::Angry:
        innerLift = -size * 0.9;
        outerLift = size * 0.5;
        break;
    case Brows::Worried:
        innerLift = size * 0.9;
        outerLift = -size * 0.3;
        break;
    case Brows::Sly:
        // The one expression that is not symmetrical: the left brow goes up by 0.9 sizes and the
        // other comes down by 0.2, so this case needs to know which brow it is drawing.
        raise = left ? size * 0.9 : -size * 0.2;
        break;
    }
    const double inner = x + inward * size * 1.3, outer = x - inward * size * 1.3;
    cairo_move_to(cr, outer, y - raise - outerLift);
    // The extra 0.6 and 0.5 sizes on the control points keep an arch in the brow even when raise
    // and both lifts are zero.
    cairo_curve_to(cr, x - inward * size * 0.4, y - raise - size * 0.6 - (innerLift + outerLift) * 0.5,
                   x + inward * size * 0.4, y - raise - size * 0.5 - innerLift, inner, y - raise - innerLift);
    strokeInk(cr, width);
}

// Heights are measured in h, half the width, so a mouth keeps its proportions when it is narrowed.
// The direction in towards matters to Smirk alone, where it picks the corner that climbs; both
// calls in drawFeatures pass 1, which raises the +x corner.
void drawMouth(cairo_t* cr, Mouth mouth, double x, double y, double width, double towards, double line) {
    const double w = width, h = width * 0.5;
    const Rgb inside = hex(0x8a2f3c), tongue = hex(0xef7d8a);
    switch (mouth) {
    case Mouth::Smile:
        cairo_move_to(cr, x - w * 0.5, y - h * 0.2);
        cairo_curve_to(cr, x - w * 0.2, y + h * 0.6, x + w * 0.2, y + h * 0.6, x + w * 0.5, y - h * 0.2);
        strokeInk(cr, line);
        break;
    case Mouth::Flat:
        cairo_move_to(cr, x - w * 0.35, y);
        cairo_line_to(cr, x + w * 0.35, y);
        strokeInk(cr, line);
        break;
    case Mouth::Grin:
        cairo_move_to(cr, x - w * 0.55, y - h * 0.3);
        cairo_line_to(cr, x + w * 0.55, y - h * 0.3);
        // With its control points at 1.3 h the lower lip bottoms out at 0.9 h. The tongue below
        // ends at 0.55 + 0.25 = 0.8 h and so stays inside the mouth; move the two together.
        cairo_curve_to(cr, x + w * 0.5, y + h * 1.3, x - w * 0.5, y + h * 1.3, x - w * 0.55, y - h * 0.3);
        cairo_close_path(cr);
        fillFlat(cr, inside, line * 0.8);
        ellipsePath(cr, x, y + h * 0.55, w * 0.25, h * 0.25);
        setColour(cr, tongue);
        cairo_fill(cr);
        break;
    case Mouth::Smirk:
        cairo_move_to(cr, x - towards * w * 0.45, y + h * 0.1);
        cairo_curve_to(cr, x - towards * w * 0.1, y + h * 0.45, x + towards * w * 0.3, y + h * 0.25,
                       x + towards * w * 0.55, y - h * 0.45);
        strokeInk(cr, line);
        break;
    case Mouth::O:
        ellipsePath(cr, x, y + h * 0.2, w * 0.2, h * 0.42);
        fillFlat(cr, inside, line * 0.8);
        break;
    case Mouth::Wide:
        ellipsePath(cr, x, y + h * 0.35, w * 0.42, h * 0.8);
        fillFlat(cr, inside, line * 0.8);
        ellipsePath(cr, x, y + h * 0.8, w * 0.25, h * 0.3);
        setColour(cr, tongue);
        cairo_fill(cr);
        break;
    case Mouth::Frown:
        cairo_move_to(cr, x - w * 0.4, y + h * 0.4);
        cairo_curve_to(cr, x - w * 0.15, y - h * 0.3, x + w * 0.15, y - h * 0.3, x + w * 0.4, y + h * 0.4);
        strokeInk(cr, line);
        break;
    case Mouth::Wavy:
        cairo_move_to(cr, x - w * 0.5, y + h * 0.1);
        // Four strokes, each a quarter of the width, zigzag up and down. At width 40 the points
        // run from x -20 to 20 in steps of 10, at heights 2, -5, 2, -5, 2, so the line ends level
        // with its start.
        for (int i = 1; i <= 4; ++i)
            cairo_line_to(cr, x - w * 0.5 + w * 0.25 * i, y + (i % 2 ? -h * 0.25 : h * 0.1));
        strokeInk(cr, line);
        break;
    case Mouth::Teeth:
        roundedRect(cr, {x - w * 0.45, y - h * 0.25, w * 0.9, h * 0.7}, h * 0.2);
        fillFlat(cr, palette::kWhite, line * 0.8);
        // The box runs from -0.25 h to 0.45 h, which puts its middle at 0.1 h. The line between
        // the rows of teeth stops at 0.42 w, short of the box's 0.45 w, to leave room for its
        // round caps.
        cairo_move_to(cr, x - w * 0.42, y + h * 0.1);
        cairo_line_to(cr, x + w * 0.42, y + h * 0.1);
        strokeInk(cr, line * 0.5);
        break;
    case Mouth::Shout:
        cairo_move_to(cr, x - w * 0.55, y - h * 0.3);
        cairo_line_to(cr, x + w * 0.55, y - h * 0.3);
        cairo_line_to(cr, x + w * 0.3, y + h * 1.4);
        cairo_line_to(cr, x - w * 0.3, y + h * 1.4);
        cairo_close_path(cr);
        fillFlat(cr, inside, line * 0.8);
        break;
    }
}

// The expression on a head of radius r at the origin.
void drawFeatures(cairo_t* cr, const HeadLook& head, double r, double weight) {
    const Look look = lookOf(head.who, head.face);
    // Lines and eyes have lower limits so that they survive in a tiny face box. At r 8 and a pixel
    // of 1 the eye would be 0.8, and becomes 0.9; at r 20 the limit no longer matters and it is 2.
    const double line = std::max(weight * 0.9, r * 0.07);
    const double eyeSize = std::max(r * 0.1, 0.9 * head.pixel);
    const bool lashes = head.who == Who::Wife;
    // Where the eyes look from: centred, or turned three quarters to +x.
    const double nearEye = head.side ? 0.08 : -0.36, farEye = head.side ? 0.6 : 0.36;
    const double eyeY = head.who == Who::Spirit ? 0.05 * r : 0.02 * r;
    const double mouthX = head.side ? 0.38 * r : 0, mouthY = 0.45 * r;

    if (look.blush || head.face == Face::Happy) {
        const Rgb cheek = hex(0xf39a9a);
        for (double ex : {nearEye, farEye}) {
            // The test against 0.3 tells the near eye from the far one in both views, so each
            // cheek is pushed outwards from its own eye: to -0.44 and 0.44 r from the front, to 0
            // and 0.68 r when turned.
            ellipsePath(cr, (ex + (ex < 0.3 ? -0.08 : 0.08)) * r, 0.33 * r, r * 0.17, r * 0.11);
            setColour(cr, cheek, 0.7);
            cairo_fill(cr);
        }
    }
    const Eyes eyes = look.eyes;
    drawEye(cr, eyes, nearEye * r, eyeY, eyeSize, head.side ? 1 : 1, line, lashes);
    // When the head is turned the far eye shrinks to 0.85 to suggest depth. Its inward is -1
    // because the two eyes count the space between them as the nose side.
    drawEye(cr, eyes, farEye * r, eyeY, eyeSize * (head.side ? 0.85 : 1), -1, line, lashes);
    const double browY = eyeY - r * 0.3;
    const double browWidth = head.who == Who::Husband || head.who == Who::Spirit ? line * 1.5 : line * 0.9;
    // These brows are fixed ellipses that take no notice of look.brows, so the spirit's
    // expressions rest on the eyes and mouth.
    if (head.who == Who::Spirit) {
        // bushy white brows
        for (double ex : {nearEye, farEye}) {
            ellipsePath(cr, ex * r, browY, r * 0.2, r * 0.09);
            fillFlat(cr, palette::kWhite, line * 0.6);
        }
    } else {
        drawBrow(cr, look.brows, nearEye * r, browY, eyeSize, 1, browWidth, true);
        drawBrow(cr, look.brows, farEye * r, browY, eyeSize, -1, browWidth, false);
    }
    if (look.tears) {
        for (double ex : {nearEye, farEye}) {
            // Each tear is one thick stroke starting at the eye's lower edge. Its control points
            // lean to opposite sides, which gives the stream a slight wave down the cheek.
            cairo_move_to(cr, ex * r, eyeY + eyeSize);
            cairo_curve_to(cr, ex * r - r * 0.05, eyeY + r * 0.4, ex * r + r * 0.05, eyeY + r * 0.6, ex * r,
                           eyeY + r * 0.8);
            setColour(cr, hex(0x7cc8f0));
            cairo_set_line_width(cr, r * 0.12);
            cairo_stroke(cr);
        }
    }
    // the nose: a button in front, a bump on the edge when turned
    if (head.side) {
        // The nose is centred just inside the head's edge so that it breaks the outline: the
        // husband's reaches 0.93 + 0.16 = 1.09 r, the others' 1.04 r. It is filled with the
        // outfit's skin to merge with the face.
        disc(cr, 0.93 * r, 0.18 * r, r * (head.who == Who::Husband ? 0.16 : 0.11));
        fillFlat(cr, outfitOf(head.who, head.costume).skin, line * 0.8);
    } else {
        cairo_move_to(cr, -0.08 * r, 0.22 * r);
        cairo_curve_to(cr, -0.04 * r, 0.3 * r, 0.04 * r, 0.3 * r, 0.08 * r, 0.22 * r);
        strokeInk(cr, line * 0.8);
    }
    if (head.who == Who::Spirit) {
        // the moustache over the mouth; the beard is drawn with the head
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, mouthX, 0.38 * r);
            cairo_curve_to(cr, mouthX + side * 0.25 * r, 0.28 * r, mouthX + side * 0.45 * r, 0.38 * r,
                           mouthX + side * 0.5 * r, 0.55 * r);
            cairo_curve_to(cr, mouthX + side * 0.35 * r, 0.5 * r, mouthX + side * 0.15 * r, 0.5 * r, mouthX, 0.45 * r);
            cairo_close_path(cr);
            fillFlat(cr, palette::kWhite, line * 0.6);
        }
        // The resting mouths are taken as hidden by the moustache and not drawn. The remaining
        // ones are drawn narrower and 0.12 r lower, so that they show beneath it.
        if (look.mouth == Mouth::Smile || look.mouth == Mouth::Flat || look.mouth == Mouth::Smirk) return;
        drawMouth(cr, look.mouth, mouthX, mouthY + 0.12 * r, r * 0.3, 1, line);
        return;
    }
    const Rgb lips = hex(0xd0384e);
    drawMouth(cr, look.mouth, mouthX, mouthY, r * (head.side ? 0.38 : 0.44), 1, line);
    if (head.who == Who::Wife && (look.mouth == Mouth::Flat || look.mouth == Mouth::Smile)) {
        // her lipstick on the resting mouth
        ellipsePath(cr, mouthX, mouthY + r * 0.02, r * 0.12, r * 0.05);
        setColour(cr, lips);
        cairo_fill(cr);
    }
}

// A hair shape over the top of the head: the arc of the head from `from` to
// `to` (radians, Cairo's angles) closed by a fringe at height `fringe`.
void hairCap(cairo_t* cr, double r, double from, double to, double fringe, double grow, int waves) {
    // The arc runs over the crown from left to right, and the fringe comes back from right to
    // left. Closing the path then joins the fringe's last point to the start of the arc. A grow
    // slightly above 1 makes the hair cover the skull's outline.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, r * grow, from, to);
    const double endX = r * grow * std::cos(to), startX = r * grow * std::cos(from);
    cairo_line_to(cr, endX, fringe);
    for (int i = 1; i <= waves; ++i) {
        // The fringe is cut into equal scallops, and the last one lands exactly on startX. For the
        // husband from the front at r 100, x goes from about 101 to -101 in four steps of about
        // 50. Each scallop hangs 0.165 r below the fringe, three quarters of its control offset.
        const double x = endX + (startX - endX) * i / waves;
        const double mid = endX + (startX - endX) * (i - 0.5) / waves;
        cairo_curve_to(cr, mid, fringe + r * 0.22, mid, fringe + r * 0.22, x, fringe);
    }
    cairo_close_path(cr);
}

void drawSpikes(cairo_t* cr, double r, bool side, Rgb colour, double line) {
    const int count = 5;
    for (int i = 0; i < count; ++i) {
        // Spreads the spikes evenly from 1.05 pi to 1.95 pi, where 1.5 pi is straight up. Dividing
        // by count - 1 puts the first and last exactly on those ends, and means that count must be
        // at least 2.
        const double at = std::numbers::pi * (1.05 + 0.9 * i / (count - 1));
        const double bx = r * std::cos(at), by = r * std::sin(at);
        const double sweep = side ? -0.9 : 0.0;
        // The tips stand 1.7 r out and a further 0.2 r up. On a turned head they are also pulled
        // 0.9 r towards -x, behind a face that looks to +x.
        const double tipX = bx * 1.7 + sweep * r, tipY = by * 1.7 - r * 0.2;
        // The foot of a spike sits at 0.95 r, inside the skull's edge, so that no gap shows
        // between the hair and the head.
        cairo_move_to(cr, r * 0.95 * std::cos(at - 0.3), r * 0.95 * std::sin(at - 0.3));
        cairo_line_to(cr, tipX, tipY);
        cairo_line_to(cr, r * 0.95 * std::cos(at + 0.3), r * 0.95 * std::sin(at + 0.3));
        cairo_close_path(cr);
        fillShape(cr, colour, line);
    }
}

// Nine overlapping discs go into one path and are painted in a single call. They run from 0.85 pi
// to 2.15 pi around a centre raised by 0.25 r, so the cloud comes down past the temples and tops
// out at 0.95 + 0.25 + 0.42 = 1.62 r above the head's centre.
void drawAfro(cairo_t* cr, double r, Rgb colour, double line) {
    for (int i = 0; i < 9; ++i) {
        const double at = std::numbers::pi * (0.85 + 1.3 * i / 8.0);
        disc(cr, r * 0.95 * std::cos(at), r * 0.95 * std::sin(at) - r * 0.25, r * 0.42);
    }
    fillShape(cr, colour, line);
}

// Behind the face: the wife's bun and long hair, the spirit's side tufts,
// the mantle's hood, the afro.
void drawBackOfHead(cairo_t* cr, const HeadLook& head, const Outfit& outfit, double r, double weight) {
    // The hood covers whatever hair would be behind the head, so nothing else is drawn here. Its
    // centre offset and its 1.3 r radius are repeated in the rim that drawHead paints later;
    // change both together or the edges will part.
    if (head.costume == Costume::Mantle) {
        ellipsePath(cr, head.side ? -0.1 * r : 0, -0.05 * r, r * 1.3, r * 1.3);
        fillShape(cr, outfit.top, weight);
        return;
    }
    if (head.hair == Hair::Afro) {
        drawAfro(cr, r, outfit.hair, weight);
        return;
    }
    // Bald and Spikes have nothing behind the face, and this also takes away the wife's bun and
    // the spirit's tufts.
    if (head.hair != Hair::Own) return;
    if (head.who == Who::Wife) {
        // The bun is painted before the mass of hair so that its lower part is tucked behind it.
        // From the front its top reaches 1.08 + 0.42 = 1.5 r above the centre.
        disc(cr, head.side ? -0.6 * r : 0, head.side ? -0.9 * r : -1.08 * r, r * 0.42);
        fillShape(cr, outfit.hair, weight);
        // the hair's back and sides, down to the jaw
        ellipsePath(cr, head.side ? -0.12 * r : 0, -0.08 * r, r * 1.1, r * 1.02);
        fillShape(cr, outfit.hair, weight);
    }
    if (head.who == Who::Spirit) {
        for (double side : {-1.0, 1.0}) {
            // On a turned head the +x side is the front of the face, so the tuft there is skipped.
            if (head.side && side > 0) continue;
            ellipsePath(cr, side * 0.92 * r, -0.05 * r, r * 0.3, r * 0.42);
            fillShape(cr, palette::kWhite, weight);
        }
    }
}

void drawOwnHair(cairo_t* cr, const HeadLook& head, const Outfit& outfit, double r, double weight) {
    const bool side = head.side;
    // From the front the husband's and runner's arcs lie evenly about 1.5 pi or close to it.
    // Turned, they start before pi, which is below the head's centre at the back, so the hair runs
    // down towards the nape while the forehead on the +x side stays bare.
    switch (head.who) {
    case Who::Husband:
        // a cap of dark hair and the tuft that sticks up from it
        if (side)
            hairCap(cr, r, std::numbers::pi * 0.8, std::numbers::pi * 1.85, -0.38 * r, 1.04, 3);
        else
            hairCap(cr, r, std::numbers::pi * 1.08, std::numbers::pi * 1.92, -0.42 * r, 1.04, 4);
        fillShape(cr, outfit.hair, weight);
        // Both ends of the tuft lie within r of the centre, at about 0.94 and 0.98 r, so its root
        // overlaps the cap and it seems to grow out of it.
        cairo_move_to(cr, -0.2 * r, -0.92 * r);
        cairo_curve_to(cr, -0.25 * r, -1.35 * r, 0.25 * r, -1.5 * r, 0.35 * r, -1.3 * r);
        cairo_curve_to(cr, 0.15 * r, -1.3 * r, 0.05 * r, -1.15 * r, 0.18 * r, -0.96 * r);
        cairo_close_path(cr);
        fillShape(cr, outfit.hair, weight);
        break;
    case Who::Wife:
        // the fringe swept to one side over her brow
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, r * 1.03, std::numbers::pi * 1.0, std::numbers::pi * 2.0);
        cairo_curve_to(cr, r * 0.9, -0.35 * r, r * 0.5, -0.5 * r, r * 0.15, -0.42 * r);
        cairo_curve_to(cr, -r * 0.3, -0.35 * r, -r * 0.7, -0.2 * r, -r * 1.03, 0);
        cairo_close_path(cr);
        fillShape(cr, outfit.hair, weight);
        break;
    case Who::Runner:
        hairCap(cr, r, std::numbers::pi * (side ? 0.85 : 1.05), std::numbers::pi * 1.95, -0.5 * r, 1.03, 5);
        fillShape(cr, outfit.hair, weight);
        // the headband
        cairo_save(cr);
        cairo_arc(cr, 0, 0, r * 1.02, 0, 2 * std::numbers::pi);
        // The band is a plain rectangle wider than the head, and this clip rounds its ends to the
        // skull. A Cairo clip can only be narrowed, so the save and restore around it are what
        // lift it again.
        cairo_clip(cr);
        cairo_rectangle(cr, -r * 1.1, -0.55 * r, r * 2.2, 0.2 * r);
        fillFlat(cr, palette::kDanger, weight * 0.8);
        cairo_restore(cr);
        // The loose end of the band reaches out to 1.45 r, beyond the clip circle, so it has to be
        // drawn after the restore.
        if (side) {
            cairo_move_to(cr, -0.95 * r, -0.45 * r);
            cairo_line_to(cr, -1.45 * r, -0.2 * r);
            cairo_line_to(cr, -1.35 * r, -0.55 * r);
            cairo_close_path(cr);
            fillFlat(cr, palette::kDanger, weight * 0.8);
        }
        break;
    case Who::Spirit:
        // a bald crown with a shine: the hair is the white tufts at the sides
        ellipsePath(cr, -0.3 * r, -0.65 * r, r * 0.22, r * 0.1);
        setColour(cr, palette::kWhite, 0.7);
        cairo_fill(cr);
        break;
    }
}

// The beard hangs to 2 r below the centre, far outside the head's circle. Its upper edge dips to
// about 0.61 r in the middle. It must be painted before drawFeatures, or it would cover the
// moustache and the lower part of an open mouth.
void drawBeard(cairo_t* cr, bool side, double r, double weight) {
    const double x = side ? 0.3 * r : 0;
    cairo_move_to(cr, x - 0.75 * r, 0.2 * r);
    cairo_curve_to(cr, x - 0.8 * r, 1.0 * r, x - 0.3 * r, 1.6 * r, x + 0.05 * r, 2.0 * r);
    cairo_curve_to(cr, x + 0.1 * r, 1.6 * r, x + 0.8 * r, 1.1 * r, x + 0.75 * r, 0.2 * r);
    cairo_curve_to(cr, x + 0.5 * r, 0.75 * r, x - 0.5 * r, 0.75 * r, x - 0.75 * r, 0.2 * r);
    cairo_close_path(cr);
    fillShape(cr, palette::kWhite, weight);
}

void drawBeeHat(cairo_t* cr, double r, double weight, double pixel) {
    const Rgb hat = hex(0xf2ead2);
    // the veil: a fine net hanging from the brim over the face
    cairo_save(cr);
    roundedRect(cr, {-1.15 * r, -0.55 * r, 2.3 * r, 1.75 * r}, r * 0.3);
    // Preserving the path lets the same rounded box serve as both the clip and the pale haze
    // filled next. The net's lines can then overshoot the box and be trimmed to it.
    cairo_clip_preserve(cr);
    setColour(cr, palette::kWhite, 0.35);
    cairo_fill(cr);
    // The mesh never gets finer than two pixels, so a small veil does not close up into a grey
    // patch: at r 10 and a pixel of 1 the gap is 2 instead of 1.6.
    const double gap = std::max(r * 0.16, 2.0 * pixel);
    for (double x = -1.2 * r; x < 1.2 * r; x += gap) {
        cairo_move_to(cr, x, -0.6 * r);
        cairo_line_to(cr, x, 1.3 * r);
    }
    for (double y = -0.5 * r; y < 1.3 * r; y += gap) {
        cairo_move_to(cr, -1.2 * r, y);
        cairo_line_to(cr, 1.2 * r, y);
    }
    setColour(cr, palette::kInk, 0.35);
    cairo_set_line_width(cr, std::max(0.6 * pixel, r * 0.025));
    cairo_stroke(cr);
    cairo_restore(cr);
    // The outline is built again after the restore because the clip would have cut off the outer
    // half of its stroke.
    roundedRect(cr, {-1.15 * r, -0.55 * r, 2.3 * r, 1.75 * r}, r * 0.3);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, weight * 0.7);
    cairo_stroke(cr);
    // brim and crown
    ellipsePath(cr, 0, -0.55 * r, r * 1.45, r * 0.22);
    fillShape(cr, hat, weight);
    cairo_move_to(cr, -0.75 * r, -0.6 * r);
    cairo_curve_to(cr, -0.75 * r, -1.35 * r, 0.75 * r, -1.35 * r, 0.75 * r, -0.6 * r);
    cairo_close_path(cr);
    fillShape(cr, hat, weight);
}

}  // namespace

// Expects the origin at the head's centre and, for a turned head, +x as the way it faces. The
// radius r is the skull's alone: the wife's bun reaches 1.5 r, upright spikes 1.9 r and the beard
// 2 r, so a caller fitting a head into a box has to allow for them. The back of the head comes
// first because the skull is painted over it.
void drawHead(cairo_t* cr, const HeadLook& head, double r, double weight) {
    const Outfit outfit = outfitOf(head.who, head.costume);
    drawBackOfHead(cr, head, outfit, r, weight);
    // ears at the sides, behind the head; turned, the one ear shows on the cheek's far side
    if (!head.side)
        for (double side : {-1.0, 1.0}) {
            ellipsePath(cr, side * 0.97 * r, 0.1 * r, r * 0.17, r * 0.22);
            fillFlat(cr, outfit.skin, weight);
        }
    if (head.who == Who::Wife) {
        cairo_save(cr);
        // The scale narrows the wife's face to an oval. It is undone before the shape is painted,
        // and since the path survives cairo_restore, the outline keeps an even width instead of
        // being squeezed with the face.
        cairo_scale(cr, 0.94, 1);
        cairo_arc(cr, 0, 0, r, 0, 2 * std::numbers::pi);
        cairo_restore(cr);
    } else {
        cairo_arc(cr, 0, 0, r, 0, 2 * std::numbers::pi);
    }
    fillShape(cr, outfit.skin, weight);
    const double earX = -0.3 * r;
    // Unlike the front view's ears, which the skull half covers, this one lies on the side of the
    // head and is painted after it. The mantle's hood leaves it out.
    if (head.side && head.costume != Costume::Mantle) {
        ellipsePath(cr, earX, 0.12 * r, r * 0.14, r * 0.19);
        fillFlat(cr, outfit.skin, weight * 0.8);
        cairo_arc(cr, earX + r * 0.02, 0.12 * r, r * 0.07, std::numbers::pi * 0.6, std::numbers::pi * 1.5);
        setColour(cr, palette::kInk);
        cairo_set_line_width(cr, weight * 0.6);
        cairo_stroke(cr);
    }
    if (head.who == Who::Wife && head.hair == Hair::Own && head.costume != Costume::Mantle) {
        // small gold earrings under the ears
        for (double side : {-1.0, 1.0}) {
            // A turned head shows one ear, so a single earring is drawn, placed under earX instead
            // of at the head's side.
            if (head.side && side > 0) continue;
            disc(cr, head.side ? earX : side * 0.9 * r, head.side ? 0.36 * r : 0.42 * r,
                 std::max(r * 0.08, 0.8 * head.pixel));
            fillFlat(cr, palette::kGold, weight * 0.5);
        }
    }
    if (head.who == Who::Spirit) drawBeard(cr, head.side, r, weight);
    drawFeatures(cr, head, r, weight);
    // The hat and veil go over the finished face, and the return skips the front hair. Hair behind
    // the head has already been drawn by then.
    if (head.costume == Costume::BeeSuit) {
        drawBeeHat(cr, r, weight, head.pixel);
        return;
    }
    if (head.costume == Costume::Mantle) {
        // the figure's own fringe under the hood, then the hood's rim framing the face
        cairo_save(cr);
        // Clipping to the skull keeps hair that rises above it, such as the husband's tuft, from
        // poking through the hood.
        cairo_arc(cr, 0, 0, r, 0, 2 * std::numbers::pi);
        cairo_clip(cr);
        drawOwnHair(cr, head, outfit, r, weight);
        cairo_restore(cr);
        cairo_new_sub_path(cr);
        // The rim is a band: the outer arc goes over the top from 0.78 pi to 2.22 pi, and a
        // smaller arc comes back inside it. Both stop short of the bottom, which leaves the chin
        // free.
        cairo_arc(cr, head.side ? -0.1 * r : 0, -0.05 * r, r * 1.3, std::numbers::pi * 0.78, std::numbers::pi * 2.22);
        cairo_arc_negative(cr, head.side ? 0.05 * r : 0, 0.05 * r, r * 1.02, std::numbers::pi * 2.2,
                           std::numbers::pi * 0.8);
        cairo_close_path(cr);
        fillShape(cr, outfit.top, weight);
        return;
    }
    switch (head.hair) {
    case Hair::Own:
        drawOwnHair(cr, head, outfit, r, weight);
        break;
    case Hair::Bald:
        ellipsePath(cr, -0.35 * r, -0.6 * r, r * 0.22, r * 0.1);
        setColour(cr, palette::kWhite, 0.7);
        cairo_fill(cr);
        break;
    case Hair::Spikes:
        drawSpikes(cr, r, head.side, hex(0x3b6fd6), weight);
        break;
    case Hair::Afro:
        // This is the front half of the afro, a scalloped hairline over the forehead; the cloud
        // itself was painted behind the face by drawBackOfHead.
        hairCap(cr, r, std::numbers::pi * 1.05, std::numbers::pi * 1.95, -0.45 * r, 1.05, 5);
        fillShape(cr, outfit.hair, weight);
        break;
    }
}

// Adds a closed Catmull-Rom curve through the points to the path, as one cubic Bézier per side,
// and leaves the painting to the caller. The span must not be empty, since the first point is read
// at once.
void smoothClosed(cairo_t* cr, std::span<const Point2> points) {
    const std::size_t n = points.size();
    cairo_new_sub_path(cr);
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 0; i < n; ++i) {
        // The indices wrap around so that the seam is as smooth as the rest; adding n before
        // subtracting 1 keeps the unsigned index from going below zero. With p0 (0,0), p1 (6,0)
        // and p2 (6,6), the first control point is p1 plus a sixth of p2 - p0, or (7,1).
        const Point2 p0 = points[(i + n - 1) % n], p1 = points[i], p2 = points[(i + 1) % n], p3 = points[(i + 2) % n];
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

// Each bit is tested on its own, so combined marks are all drawn, in the order of the code. The
// sign of towards picks the side: the sweat drop goes behind the head, the vein, signs, z's and
// hearts in front, while the stars and shock lines ignore it.
void drawMarks(cairo_t* cr, Mark marks, Point2 c, double r, double towards) {
    // Here the lower limit is a plain 1.2 units of the caller's frame: at r 10 the line would be
    // 0.9 and becomes 1.2.
    const double line = std::max(1.2, r * 0.09);
    if (marks & Sweat) {
        const double x = c.x - towards * r * 1.05, y = c.y - r * 0.35;
        cairo_move_to(cr, x, y - r * 0.32);
        cairo_curve_to(cr, x + r * 0.2, y, x + r * 0.2, y + r * 0.2, x, y + r * 0.2);
        cairo_curve_to(cr, x - r * 0.2, y + r * 0.2, x - r * 0.2, y, x, y - r * 0.32);
        fillFlat(cr, hex(0x9ad8f5), line * 0.7);
    }
    if (marks & Anger) {
        // four bulging strokes: the cross vein on the temple
        const double x = c.x + towards * r * 0.75, y = c.y - r * 0.85, s = r * 0.22;
        for (int q = 0; q < 4; ++q) {
            const double a = std::numbers::pi / 4 + q * std::numbers::pi / 2;
            const double dx = std::cos(a) * s, dy = std::sin(a) * s;
            // Each stroke starts and ends 1.6 s out along its diagonal, 0.6 s to either side, and
            // bends in towards the centre. The (dy, -dx) terms are the diagonal turned by a right
            // angle. All four are gathered and stroked once after the loop.
            cairo_move_to(cr, x + dx * 1.6 + dy * 0.6, y + dy * 1.6 - dx * 0.6);
            cairo_curve_to(cr, x + dx * 0.4, y + dy * 0.4, x + dx * 0.4, y + dy * 0.4, x + dx * 1.6 - dy * 0.6,
                           y + dy * 1.6 + dx * 0.6);
        }
        setColour(cr, palette::kDanger);
        cairo_set_line_width(cr, line * 1.3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    if (marks & Exclaim) {
        const double x = c.x + towards * r * 1.25, top = c.y - r * 1.95;
        cairo_move_to(cr, x - r * 0.14, top);
        cairo_line_to(cr, x + r * 0.14, top);
        cairo_line_to(cr, x + r * 0.06, top + r * 0.65);
        cairo_line_to(cr, x - r * 0.06, top + r * 0.65);
        cairo_close_path(cr);
        // The dot joins the bar's path as a separate sub-path, so one fill paints both.
        disc(cr, x, top + r * 0.85, r * 0.1);
        fillFlat(cr, palette::kDanger, line * 0.6);
    }
    if (marks & Question) {
        const double x = c.x + towards * r * 1.25, top = c.y - r * 1.95;
        cairo_arc(cr, x, top + r * 0.22, r * 0.22, std::numbers::pi * 1.1, std::numbers::pi * 2.3);
        // The arc ends at the lower right of the hook, and this line carries on from there to form
        // the stem. It stops at 0.62 r, leaving a gap above the dot at 0.85 r.
        cairo_line_to(cr, x, top + r * 0.62);
        strokeInk(cr, line * 1.2);
        disc(cr, x, top + r * 0.85, r * 0.08);
        setColour(cr, palette::kInk);
        cairo_fill(cr);
    }
    if (marks & Dizzy) {
        for (int i = 0; i < 3; ++i) {
            const double a = std::numbers::pi * (1.15 + 0.35 * i);
            // The stars sit on the upper half of a flattened ring, 1.1 r wide and 0.35 r high to
            // each side, centred 1.1 r above the head's centre. The middle star, at 1.5 pi, is
            // therefore 1.45 r up.
            const double x = c.x + std::cos(a) * r * 1.1, y = c.y - r * 1.1 + std::sin(a) * r * 0.35;
            for (int k = 0; k < 10; ++k) {
                // Ten corners, 36 degrees apart, alternate between the full radius and 0.4 of it,
                // which makes five points. Starting at -pi/2 turns the first one upwards.
                const double ka = -std::numbers::pi / 2 + k * std::numbers::pi / 5, kr = (k % 2 ? 0.4 : 1.0) * r * 0.22;
                if (k == 0)
                    cairo_move_to(cr, x + std::cos(ka) * kr, y + std::sin(ka) * kr);
                else
                    cairo_line_to(cr, x + std::cos(ka) * kr, y + std::sin(ka) * kr);
            }
            cairo_close_path(cr);
            fillFlat(cr, palette::kGold, line * 0.5);
        }
    }
    if (marks & Zzz) {
        for (int i = 0; i < 3; ++i) {
            // Each letter is larger, further out and higher than the last, with half-sizes of
            // 0.22, 0.30 and 0.38 r, so they seem to drift away from the sleeper.
            const double s = r * (0.22 + 0.08 * i);
            const double x = c.x + towards * r * (0.9 + 0.35 * i), y = c.y - r * (1.1 + 0.5 * i);
            cairo_move_to(cr, x - s, y - s);
            cairo_line_to(cr, x + s, y - s);
            cairo_line_to(cr, x - s, y + s);
            cairo_line_to(cr, x + s, y + s);
        }
        strokeInk(cr, line);
    }
    if (marks & Hearts) {
        for (int i = 0; i < 2; ++i) {
            // The second heart is smaller, 0.24 r against 0.32 r, and sits higher and further out,
            // as if rising away.
            const double s = r * (0.32 - 0.08 * i);
            const double x = c.x + towards * r * (1.2 + 0.45 * i), y = c.y - r * (1.0 + 0.6 * i);
            cairo_move_to(cr, x, y + s * 0.9);
            cairo_curve_to(cr, x - s * 1.3, y, x - s * 0.6, y - s * 0.9, x, y - s * 0.3);
            cairo_curve_to(cr, x + s * 0.6, y - s * 0.9, x + s * 1.3, y, x, y + s * 0.9);
            cairo_close_path(cr);
            fillFlat(cr, hex(0xf0607a), line * 0.6);
        }
    }
    if (marks & Shock) {
        for (int i = 0; i < 5; ++i) {
            // Five rays fan evenly from 1.1 pi to 1.9 pi over the top of the head. They start at
            // 1.3 r, which leaves a gap between them and the skull.
            const double a = std::numbers::pi * (1.1 + 0.2 * i);
            cairo_move_to(cr, c.x + std::cos(a) * r * 1.3, c.y + std::sin(a) * r * 1.3);
            cairo_line_to(cr, c.x + std::cos(a) * r * 1.65, c.y + std::sin(a) * r * 1.65);
        }
        strokeInk(cr, line);
    }
}

}  // namespace puppet

// Stage 18: the clippers, the mound, the haircut and the husband's new
// hairdos, the ball that rolls to the coin and the charge that misses it.

#include "tools/assetgen/art/late/Items.h"
#include "tools/assetgen/art/late/LateArt.h"
#include "tools/assetgen/art/late/Shapes.h"

#include <cmath>

namespace late {

namespace {

constexpr double kPi = 3.14159265358979323846;

// "husband18 long|cut1|cut2|shorn|shell|bull [X]": the husband of stage 18
// standing on the left, his head where the items are dropped; X is his
// centre in the picture.
void drawHaircutHusband(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    const std::string& look = call.arg(0);
    const double cx = call.args.size() > 1 ? call.number(1) : W / 2;
    Pose pose;
    pose.facing = Facing::Front;
    pose.nearArm = {10, 10};
    pose.farArm = {10, 10};
    pose.face = Face::Calm;
    if (look == "cut1" || look == "cut2") pose.face = Face::Pain;
    if (look == "shorn") {
        pose.face = Face::Surprised;
        pose.hair = Hair::Bald;
    }
    if (look == "long" || look == "cut1" || look == "cut2") pose.hair = Hair::Afro;
    if (look == "shell" || look == "bull") {
        pose.face = Face::Sly;
        pose.nearArm = {140, 40};
        pose.farArm = {30, 80};
    }
    const FigureJoints j = drawFigure(cr, Who::Husband, pose, {cx, H - 10, H * 0.76});
    const double r = j.headRadius;
    if (look == "cut1" || look == "cut2") {
        const bool second = look == "cut2";
        const double ang = second ? -20 : 30;
        const double clipX = j.head.x + (second ? -r * 0.6 : r * 0.9), clipY = j.head.y - r * 1.2;
        drawClippers(cr, {clipX - r * 0.7, clipY - r * 0.7, r * 1.4, r * 1.4}, ang);
        drawBurst(cr, clipX, clipY, r * 0.8, r * 1.2, 6, palette::kInk, 2.5);
        for (int i = 0; i < 5; ++i) {
            const double hx = j.head.x + (i - 2) * r * 0.55, hy = j.head.y - r * (1.9 + (i % 2) * 0.4);
            strokeLine(cr, {hx, hy}, {hx + r * 0.25, hy - r * 0.15}, 3, palette::kHusbandHair);
        }
    }
    if (look == "shorn") {
        drawSparkle(cr, j.head.x + r * 0.6, j.head.y - r * 0.8, r * 0.5, palette::kWhite);
    }
    if (look == "shell") drawHeadgear(cr, 7, j.head.x, j.head.y - r * 1.05, r * 2.1);
    if (look == "bull") drawHeadgear(cr, 8, j.head.x, j.head.y - r * 1.05, r * 2.1);
}

// "mound whole|smashed": a mound of earth with a tuft of grass, or its
// broken chunks flying apart.
void drawMound(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    const double w = outlineFor(W);
    const Rgb earth = hex(0x9a6a40);
    if (call.arg(0) == "whole") {
        cairo_move_to(cr, 4, H - 4);
        cairo_curve_to(cr, W * 0.15, H * 0.1, W * 0.85, H * 0.1, W - 4, H - 4);
        cairo_close_path(cr);
        fillShape(cr, earth, w);
        for (int i = 0; i < 3; ++i)
            strokeLine(cr, {W * (0.45 + i * 0.05), H * 0.3}, {W * (0.42 + i * 0.08), H * 0.12}, 3, palette::kLeaf);
        return;
    }
    const Point2 chunks[] = {{0.25, 0.6}, {0.6, 0.45}, {0.8, 0.75}, {0.4, 0.85}};
    for (Point2 c : chunks) {
        polygonPath(cr, {{W * (c.x - 0.12), H * (c.y + 0.1)},
                         {W * (c.x - 0.05), H * (c.y - 0.12)},
                         {W * (c.x + 0.1), H * (c.y - 0.08)},
                         {W * (c.x + 0.12), H * (c.y + 0.1)}});
        fillShape(cr, earth, w);
    }
    drawBurst(cr, W * 0.5, H * 0.5, W * 0.3, W * 0.45, 8, palette::kInk, 3);
}

// "jumpbull": the husband in the bull's wig springing up, fists high.
void drawJumpingBull(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    Pose pose;
    pose.facing = Facing::Right;
    pose.face = Face::Shout;
    pose.nearArm = {170, 10};
    pose.farArm = {160, 20};
    pose.nearLeg = {-20, -50};
    pose.farLeg = {30, -40};
    const FigureJoints j = drawFigure(cr, Who::Husband, pose, {W / 2, H - 6, H * 0.72});
    drawHeadgear(cr, 8, j.head.x, j.head.y - j.headRadius * 1.05, j.headRadius * 2.1);
    drawSpeedLines(cr, W / 2, H - 4, H * 0.2, -90, palette::kInk, 2.5);
}

// "chargebull": the husband in the bull's wig charging to the right, head
// down, horns first.
void drawChargingBull(Canvas& canvas, const ArtCall&) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    Pose pose;
    pose.facing = Facing::Right;
    pose.face = Face::Angry;
    pose.lean = 35;
    pose.headTilt = 20;
    pose.nearArm = {-50, 60};
    pose.farArm = {60, 80};
    pose.nearLeg = {50, -70};
    pose.farLeg = {-40, -30};
    const FigureJoints j = drawFigure(cr, Who::Husband, pose, {W * 0.45, H - 8, H * 0.78});
    cairo_save(cr);
    cairo_translate(cr, j.head.x, j.head.y);
    cairo_rotate(cr, 0.6);
    drawHeadgear(cr, 8, 0, -j.headRadius * 1.05, j.headRadius * 2.1);
    cairo_restore(cr);
    drawSpeedLines(cr, W * 0.2, H * 0.5, W * 0.2, 0, palette::kInk, 3);
}

constexpr Art kArt[] = {
    {"husband18", drawHaircutHusband},
    {"mound", drawMound},
    {"jumpbull", drawJumpingBull},
    {"chargebull", drawChargingBull},
};

}  // namespace

std::span<const Art> haircutArt() {
    return kArt;
}

}  // namespace late

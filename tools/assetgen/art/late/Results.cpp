// How these stages end: the game-over scenes of their losses and the money
// pictures of their clears, each telling at a glance what happened.

#include "tools/assetgen/art/late/Items.h"
#include "tools/assetgen/art/late/LateArt.h"
#include "tools/assetgen/art/late/Shapes.h"
#include "tools/assetgen/kit/Creatures.h"

#include <cmath>
#include <numbers>

namespace late {

namespace {

// Every game-over scene sits in the same round frame as the other stages'
// (wall above, floor below), its ring drawn over the scene.
constexpr double kFloorY = 250;

double sceneFrame(cairo_t* cr, double W, double H) {
    cairo_arc(cr, W / 2, H / 2, W / 2 - 8, 0, 2 * std::numbers::pi);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, W, kFloorY);
    setColour(cr, palette::kWall);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, kFloorY, W, H - kFloorY);
    setColour(cr, palette::kFloor);
    cairo_fill(cr);
    return kFloorY;
}

void sceneRing(cairo_t* cr, double W, double H) {
    cairo_reset_clip(cr);
    cairo_new_path(cr);
    cairo_arc(cr, W / 2, H / 2, W / 2 - 8, 0, 2 * std::numbers::pi);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
}

Pose standing(Facing facing, Face face) {
    Pose pose;
    pose.facing = facing;
    pose.face = face;
    return pose;
}

// "lost N": the scene of game over N.
void drawLostScene(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    const double floor = sceneFrame(cr, W, H);
    const int scene = call.number(0);
    switch (scene) {
    case 1: {
        // flown into a stone: he lies flat, the cap's propeller snapped off, the coin far above
        drawCoin(cr, W * 0.5, H * 0.14, 24);
        drawStone(cr, {W * 0.08, floor - 50, 70, 56});
        Pose pose = standing(Facing::Right, Face::Pain);
        pose.nearArm = {90, 0};
        pose.farArm = {100, 0};
        cairo_save(cr);
        cairo_translate(cr, W * 0.8, floor - 6);
        cairo_rotate(cr, -std::numbers::pi / 2);
        const FigureJoints j = drawFigure(cr, Who::Husband, pose, {0, 0, H * 0.5});
        drawHeadgear(cr, 9, j.head.x, j.head.y - j.headRadius, j.headRadius * 2);
        cairo_restore(cr);
        drawSparkle(cr, W * 0.32, floor - 70, 20, palette::kGold);
        drawSparkle(cr, W * 0.42, floor - 90, 16, palette::kGold);
        break;
    }
    case 2: {
        // three jumps in the shell cap, none anywhere near the coin
        drawCoin(cr, W * 0.5, H * 0.12, 24);
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, W * (0.3 + i * 0.2), floor - 20, W * 0.09, std::numbers::pi, 2 * std::numbers::pi);
            setColour(cr, palette::kInk);
            const double dashes[] = {8, 6};
            cairo_set_dash(cr, dashes, 2, 0);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
        }
        Pose pose = standing(Facing::Front, Face::Crying);
        const FigureJoints j = drawFigure(cr, Who::Husband, pose, {W * 0.5, floor + 20, H * 0.48});
        drawHeadgear(cr, 7, j.head.x, j.head.y - j.headRadius * 1.05, j.headRadius * 2.1);
        break;
    }
    case 8: {
        // the ordinary flute only woke the snake: it rears, he runs
        drawSnake(cr, SnakeMood::Angry, Facing::Left, {W * 0.68, floor + 10, H * 0.5});
        drawFlute(cr, {W * 0.35, floor - 10, 90, 22});
        Pose pose = standing(Facing::Left, Face::Scared);
        pose.nearArm = {150, 30};
        pose.farArm = {140, 30};
        pose.nearLeg = {40, -40};
        pose.farLeg = {-30, -20};
        drawFigure(cr, Who::Husband, pose, {W * 0.2, floor + 6, H * 0.46});
        break;
    }
    case 16: {
        // charged off in the bull's wig, straight past the coin, the mound in pieces
        drawCoin(cr, W * 0.3, H * 0.2, 24);
        for (int i = 0; i < 4; ++i) {
            const double x = W * (0.2 + i * 0.1), y = floor - 10 - (i % 2) * 14;
            polygonPath(cr, {{x, y}, {x + 20, y + 6}, {x + 8, y + 20}});
            fillShape(cr, hex(0x9a6a40), 2);
        }
        Pose pose = standing(Facing::Right, Face::Angry);
        pose.lean = 35;
        pose.nearLeg = {50, -70};
        pose.farLeg = {-40, -30};
        const FigureJoints j = drawFigure(cr, Who::Husband, pose, {W * 0.66, floor + 4, H * 0.46});
        drawHeadgear(cr, 8, j.head.x, j.head.y - j.headRadius * 1.05, j.headRadius * 2.1);
        drawSpeedLines(cr, W * 0.48, floor - 60, W * 0.2, 0, palette::kInk, 3);
        break;
    }
    case 17:
    case 18: {
        // the hand game lost (the wife's V over his open hand) or drawn (two fists)
        const bool draw = scene == 18;
        Pose husband = standing(Facing::Right, Face::Crying);
        husband.nearArm = {90, 0};
        const FigureJoints h = drawFigure(cr, Who::Husband, husband, {W * 0.25, floor + 10, H * 0.5});
        Pose wife = standing(Facing::Left, draw ? Face::Crying : Face::Happy);
        wife.nearArm = {90, 0};
        const FigureJoints w = drawFigure(cr, Who::Wife, wife, {W * 0.75, floor + 10, H * 0.56});
        drawHandSign(cr, h.nearHand.at.x, h.nearHand.at.y, 60, draw ? HandSign::Rock : HandSign::Paper, 90);
        drawHandSign(cr, w.nearHand.at.x, w.nearHand.at.y, 60, draw ? HandSign::Rock : HandSign::Scissors, -90);
        if (!draw) drawClover(cr, w.head.x + w.headRadius * 0.6, w.head.y - w.headRadius * 0.9, w.headRadius);
        break;
    }
    default:
        break;
    }
    sceneRing(cr, W, H);
}

// The bright burst every money picture sits on, the heap of coins at its foot.
void moneyCard(cairo_t* cr, double W, double H) {
    cairo_save(cr);
    cairo_translate(cr, W / 2, H * 0.45);
    for (int i = 0; i < 16; ++i) {
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, W * 0.48, i * std::numbers::pi / 8, i * std::numbers::pi / 8 + std::numbers::pi / 16);
        cairo_close_path(cr);
        setColour(cr, hex(0xffe8a0), 0.8);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    drawCoinHeap(cr, W / 2, H * 0.96, W * 0.5);
}

// "won N": the money picture N, what brought the coin in over the heap.
void drawWonScene(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const double W = canvas.width(), H = canvas.height();
    moneyCard(cr, W, H);
    const double cx = W / 2, cy = H * 0.38;
    switch (call.number(0)) {
    case 1:  // the rubber hand, stretched down from above, clutching the coin
        inkedLine(cr, {cx, 0}, {cx, cy - 40}, 16, hex(0xf7b8b0), 3);
        drawCoin(cr, cx, cy + 10, 46);
        drawHandSign(cr, cx, cy - 50, 70, HandSign::Paper, 180, hex(0xf7b8b0));
        break;
    case 2:  // the shell ball bouncing off with the coin
        drawCoin(cr, cx + 70, cy - 30, 40);
        cairo_arc(cr, cx - 40, cy + 20, 62, 0, 2 * std::numbers::pi);
        fillShape(cr, hex(0xc8965a), 4);
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, cx - 40, cy + 20, 62 - i * 18, std::numbers::pi * 1.1, std::numbers::pi * 1.9);
            setColour(cr, darker(hex(0xc8965a), 0.3));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
        drawSpeedLines(cr, cx - 120, cy + 20, 60, 0, palette::kInk, 4);
        break;
    case 3:  // the propeller cap flying off with the coin
        drawHeadgear(cr, 9, cx, cy - 30, 130);
        drawCoin(cr, cx, cy + 60, 44);
        drawSpeedLines(cr, cx + 90, cy + 40, 50, -90, palette::kInk, 4);
        break;
    case 4: {  // the spider with the coin on its thread
        strokeLine(cr, {cx, 0}, {cx, cy + 20}, 4, palette::kWhite);
        cairo_arc(cr, cx, cy - 60, 34, 0, 2 * std::numbers::pi);
        fillShape(cr, hex(0x4a4060), 4);
        for (int side = -1; side <= 1; side += 2)
            for (int i = 0; i < 3; ++i)
                strokeLine(cr, {cx, cy - 60}, {cx + side * 60, cy - 90 + i * 30}, 6, palette::kInk);
        for (int side = -1; side <= 1; side += 2) {
            cairo_arc(cr, cx + side * 12, cy - 64, 8, 0, 2 * std::numbers::pi);
            fillShape(cr, palette::kWhite, 2);
        }
        drawCoin(cr, cx, cy + 60, 46);
        break;
    }
    case 5:  // the magnet with the coin stuck to it
        cairo_arc(cr, cx - 30, cy, 60, std::numbers::pi / 2, std::numbers::pi * 1.5);
        setColour(cr, palette::kInk);
        cairo_set_line_width(cr, 44);
        cairo_stroke(cr);
        cairo_arc(cr, cx - 30, cy, 60, std::numbers::pi / 2, std::numbers::pi * 1.5);
        setColour(cr, palette::kDanger);
        cairo_set_line_width(cr, 36);
        cairo_stroke(cr);
        drawCoin(cr, cx + 50, cy, 46);
        drawSparkle(cr, cx + 110, cy - 50, 30, palette::kWhite);
        break;
    case 6:  // the winning open hand and the lucky clover
        drawHandSign(cr, cx - 40, cy + 90, 150, HandSign::Paper, 0);
        drawClover(cr, cx + 80, cy - 40, 90);
        drawCoin(cr, cx + 90, cy + 60, 40);
        break;
    default:
        break;
    }
}

constexpr Art kArt[] = {
    {"lost", drawLostScene},
    {"won", drawWonScene},
};

}  // namespace

std::span<const Art> resultArt() {
    return kArt;
}

std::span<const Words> resultWords() {
    return {};
}

}  // namespace late

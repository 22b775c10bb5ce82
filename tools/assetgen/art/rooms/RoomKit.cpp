#include "tools/assetgen/art/rooms/RoomKit.h"

#include <cmath>

namespace rooms {

double ink(double scale) {
    return outlineFor(100 * scale);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void line(cairo_t* cr, double x1, double y1, double x2, double y2, double width, Rgb colour) {
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void coin(cairo_t* cr, double cx, double cy, double radius) {
    const double weight = std::max(1.5, radius * 0.1);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    fillShape(cr, palette::kGold, weight);
    cairo_arc(cr, cx, cy, radius * 0.7, 0, 2 * M_PI);
    setColour(cr, palette::kGoldDark);
    cairo_set_line_width(cr, weight * 0.8);
    cairo_stroke(cr);
    sparkle(cr, cx - radius * 0.35, cy - radius * 0.35, radius * 0.3);
}

void sparkle(cairo_t* cr, double cx, double cy, double radius, Rgb colour) {
    cairo_move_to(cr, cx, cy - radius);
    cairo_curve_to(cr, cx, cy, cx, cy, cx + radius, cy);
    cairo_curve_to(cr, cx, cy, cx, cy, cx, cy + radius);
    cairo_curve_to(cr, cx, cy, cx, cy, cx - radius, cy);
    cairo_curve_to(cr, cx, cy, cx, cy, cx, cy - radius);
    setColour(cr, colour);
    cairo_fill(cr);
}

namespace {

void star(cairo_t* cr, double cx, double cy, double radius) {
    for (int point = 0; point < 10; ++point) {
        const double angle = -M_PI / 2 + point * M_PI / 5;
        const double reach = point % 2 ? radius * 0.45 : radius;
        cairo_line_to(cr, cx + reach * std::cos(angle), cy + reach * std::sin(angle));
    }
    cairo_close_path(cr);
}

}  // namespace

void dizzyStars(cairo_t* cr, double cx, double cy, double radius) {
    ellipsePath(cr, cx, cy, radius, radius * 0.3);
    setColour(cr, palette::kInk, 0.35);
    cairo_set_line_width(cr, std::max(1.0, radius * 0.05));
    cairo_stroke(cr);
    for (int index = 0; index < 3; ++index) {
        const double angle = 0.4 + index * 2.1;
        star(cr, cx + radius * std::cos(angle), cy + radius * 0.3 * std::sin(angle), radius * 0.28);
        fillFlat(cr, palette::kGold, std::max(1.0, radius * 0.05));
    }
}

void burstLines(cairo_t* cr, double cx, double cy, double inner, double outer, int count, double from, double to,
                double width, Rgb colour) {
    for (int index = 0; index < count; ++index) {
        const double t = count == 1 ? 0.5 : static_cast<double>(index) / (count - 1);
        const double angle = (from + (to - from) * t) * M_PI / 180;
        cairo_move_to(cr, cx + inner * std::cos(angle), cy + inner * std::sin(angle));
        cairo_line_to(cr, cx + outer * std::cos(angle), cy + outer * std::sin(angle));
    }
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void puff(cairo_t* cr, double cx, double cy, double radius, int lobes, Rgb colour, double weight) {
    cairo_new_sub_path(cr);
    for (int lobe = 0; lobe < lobes; ++lobe) {
        const double a0 = 2 * M_PI * lobe / lobes, a1 = 2 * M_PI * (lobe + 1) / lobes;
        const double mid = (a0 + a1) / 2;
        cairo_curve_to(cr, cx + radius * 1.35 * std::cos(a0 + 0.1), cy + radius * 1.35 * std::sin(a0 + 0.1),
                       cx + radius * 1.35 * std::cos(mid + 0.3), cy + radius * 1.35 * std::sin(mid + 0.3),
                       cx + radius * std::cos(a1), cy + radius * std::sin(a1));
    }
    cairo_close_path(cr);
    fillShape(cr, colour, weight);
}

void drop(cairo_t* cr, double x, double y, double size, Rgb colour) {
    cairo_move_to(cr, x, y - size);
    cairo_curve_to(cr, x + size * 0.8, y, x + size * 0.6, y + size * 0.7, x, y + size * 0.7);
    cairo_curve_to(cr, x - size * 0.6, y + size * 0.7, x - size * 0.8, y, x, y - size);
    fillFlat(cr, colour, std::max(1.0, size * 0.12));
}

void bump(cairo_t* cr, double cx, double cy, double radius) {
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    fillShape(cr, hex(0xf06a6a), std::max(1.2, radius * 0.15));
    cairo_arc(cr, cx - radius * 0.3, cy - radius * 0.3, radius * 0.25, 0, 2 * M_PI);
    setColour(cr, palette::kWhite, 0.6);
    cairo_fill(cr);
}

FigureJoints husband(cairo_t* cr, const Pose& pose, double x, double feetY, double height) {
    return drawFigure(cr, Who::Husband, pose, {x, feetY, height});
}

Pose walking(int stride, Face face) {
    Pose pose;
    pose.facing = Facing::Right;
    pose.face = face;
    pose.lean = 5;
    const double swing = stride % 2 ? 1 : -1;
    pose.nearLeg = {28 * swing, -12};
    pose.farLeg = {-28 * swing, -12};
    pose.nearArm = {-30 * swing, 20};
    pose.farArm = {30 * swing, 20};
    return pose;
}

Pose reaching(Face face) {
    Pose pose;
    pose.facing = Facing::Right;
    pose.face = face;
    pose.lean = 15;
    pose.nearArm = {80, 10};
    pose.farArm = {65, 15};
    pose.nearLeg = {20, -10};
    pose.farLeg = {-15, -10};
    return pose;
}

Pose armsUp(Face face) {
    Pose pose;
    pose.facing = Facing::Front;
    pose.face = face;
    pose.nearArm = {150, 20};
    pose.farArm = {150, 20};
    pose.nearLeg = {12, 0};
    pose.farLeg = {12, 0};
    return pose;
}

namespace {

void eye(cairo_t* cr, double x, double y, double size, bool shut) {
    if (shut) {
        cairo_arc(cr, x, y - size * 0.3, size, 0.2 * M_PI, 0.8 * M_PI);
        setColour(cr, palette::kInk);
        cairo_set_line_width(cr, std::max(1.0, size * 0.45));
        cairo_stroke(cr);
        return;
    }
    cairo_arc(cr, x, y, size, 0, 2 * M_PI);
    setColour(cr, palette::kInk);
    cairo_fill(cr);
    cairo_arc(cr, x - size * 0.3, y - size * 0.35, size * 0.35, 0, 2 * M_PI);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
}

}  // namespace

void cat(cairo_t* cr, Box box, int frame) {
    const double w = ink(box.height / 100) * 0.9;
    cairo_save(cr);
    cairo_translate(cr, box.x, box.y);
    cairo_scale(cr, box.width / 140, box.height / 100);
    // legs: the pairs swap in the second stride
    const double step = frame == 2 ? 8 : frame == 1 ? -8 : 0;
    for (double legX : {30.0 + step, 42.0 - step, 92.0 - step, 104.0 + step}) {
        roundedRect(cr, {legX, 62, 10, 34}, 5);
        fillShape(cr, darker(kCatFur, 0.08), w);
    }
    // tail curling up behind
    cairo_move_to(cr, 22, 58);
    cairo_curve_to(cr, 4, 50, 2, 22, 14, 12);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    setColour(cr, kCatFur);
    cairo_set_line_width(cr, 12 - 2 * w);
    cairo_stroke(cr);
    ellipsePath(cr, 66, 56, 48, 22);
    fillShape(cr, kCatFur, w);
    for (double stripe : {50.0, 64.0, 78.0})
        line(cr, stripe, 36, stripe + 4, 48, 3, darker(kCatFur, 0.3));
    // the head: up while walking, lowered into the bowl while eating
    const double headX = frame == 3 ? 116 : frame == 2 ? 114 : 112;
    const double headY = frame == 3 ? 66 : frame == 2 ? 36 : 30;
    for (double ear : {-1.0, 1.0}) {
        cairo_move_to(cr, headX + ear * 17, headY - 8);
        cairo_line_to(cr, headX + ear * 13, headY - 30);
        cairo_line_to(cr, headX + ear * 2, headY - 16);
        cairo_close_path(cr);
        fillShape(cr, kCatFur, w);
    }
    cairo_arc(cr, headX, headY, 20, 0, 2 * M_PI);
    fillShape(cr, kCatFur, w);
    eye(cr, headX - 5, headY - 3, 3, frame == 3);
    eye(cr, headX + 9, headY - 3, 3, frame == 3);
    cairo_arc(cr, headX + 4, headY + 6, 2.5, 0, 2 * M_PI);
    setColour(cr, kPink);
    cairo_fill(cr);
    for (double whisker : {-4.0, 2.0})
        line(cr, headX + 8, headY + 8, headX + 26, headY + 6 + whisker * 1.5, 1.2);
    cairo_restore(cr);
}

void mouse(cairo_t* cr, Box box, int frame) {
    const double w = ink(box.height / 50) * 0.5;
    cairo_save(cr);
    cairo_translate(cr, box.x, box.y);
    cairo_scale(cr, box.width / 60, box.height / 50);
    if (frame == 4) {
        // running down towards the viewer: round body, both ears, tail up behind
        cairo_move_to(cr, 30, 14);
        cairo_curve_to(cr, 40, 2, 52, 4, 54, 0);
        setColour(cr, kPink);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        ellipsePath(cr, 30, 30, 16, 16);
        fillShape(cr, kMouseFur, w);
        for (double ear : {-1.0, 1.0}) {
            cairo_arc(cr, 30 + ear * 14, 16, 8, 0, 2 * M_PI);
            fillShape(cr, kPink, w);
        }
        eye(cr, 24, 28, 2.5, false);
        eye(cr, 36, 28, 2.5, false);
        cairo_arc(cr, 30, 36, 2.5, 0, 2 * M_PI);
        setColour(cr, palette::kInk);
        cairo_fill(cr);
        for (double foot : {20.0, 40.0}) {
            ellipsePath(cr, foot, 46, 5, 3);
            fillFlat(cr, kPink, w);
        }
        cairo_restore(cr);
        return;
    }
    const bool facingLeft = frame == 3;
    if (facingLeft) {
        cairo_translate(cr, 60, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_move_to(cr, 12, 40);
    cairo_curve_to(cr, 0, 40, 2, 26, 6, 22);
    setColour(cr, kPink);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    const double rise = frame == 2 ? -6 : 0;
    ellipsePath(cr, 26, 36 + rise, 16, 12);
    fillShape(cr, kMouseFur, w);
    cairo_arc(cr, 36, 18 + rise, 8, 0, 2 * M_PI);
    fillShape(cr, kPink, w);
    ellipsePath(cr, 44, 30 + rise, 11, 9);
    fillShape(cr, kMouseFur, w);
    eye(cr, 46, 27 + rise, 2.2, false);
    cairo_arc(cr, 55, 31 + rise, 2, 0, 2 * M_PI);
    setColour(cr, palette::kInk);
    cairo_fill(cr);
    if (frame == 2) {
        // the squeak
        burstLines(cr, 52, 20 + rise, 8, 14, 3, -70, -10, 1.5);
    }
    cairo_restore(cr);
}

void snake(cairo_t* cr, Box box, int mood) {
    const double w = ink(box.height / 100);
    cairo_save(cr);
    cairo_translate(cr, box.x, box.y);
    cairo_scale(cr, box.width / 300, box.height / 160);
    const Rgb body = mood == 3 ? lighter(kSnake, 0.1) : kSnake;
    // three coils on the right, round the coin the snake lies on
    for (int coil = 0; coil < 3; ++coil) {
        ellipsePath(cr, 236, 130 - coil * 26, 62 - coil * 10, 18);
        fillShape(cr, body, w);
        for (int spot = 0; spot < 4; ++spot) {
            ellipsePath(cr, 196 + spot * 26 + coil * 5, 130 - coil * 26, 5, 3);
            setColour(cr, darker(body, 0.3));
            cairo_fill(cr);
        }
    }
    // the neck rising to the head on the left
    double headX = 120, headY = 40;
    if (mood == 2) headX = 100, headY = 20;
    if (mood == 3) headX = 140, headY = 112;
    cairo_move_to(cr, 200, 80);
    cairo_curve_to(cr, 170, 80, headX + 40, headY + 60, headX + 10, headY + 10);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 28);
    cairo_stroke_preserve(cr);
    setColour(cr, body);
    cairo_set_line_width(cr, 28 - 2 * w);
    cairo_stroke(cr);
    ellipsePath(cr, headX, headY, 30, 20);
    fillShape(cr, body, w);
    if (mood == 3) {
        eye(cr, headX - 10, headY - 4, 4, true);
        for (int z = 0; z < 3; ++z) {
            const double size = 10 + z * 5, zx = headX - 40 - z * 22, zy = headY - 30 - z * 22;
            cairo_move_to(cr, zx, zy);
            cairo_line_to(cr, zx + size, zy);
            cairo_line_to(cr, zx, zy + size);
            cairo_line_to(cr, zx + size, zy + size);
            setColour(cr, palette::kButtonBlue);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    } else {
        cairo_arc(cr, headX - 10, headY - 6, 6, 0, 2 * M_PI);
        fillFlat(cr, mood == 2 ? palette::kDanger : palette::kGold, w * 0.6);
        cairo_rectangle(cr, headX - 11.5, headY - 11, 3, 10);
        setColour(cr, palette::kInk);
        cairo_fill(cr);
        // the forked tongue flicking out
        const double tongue = mood == 2 ? 34 : 22;
        cairo_move_to(cr, headX - 28, headY + 6);
        cairo_line_to(cr, headX - 28 - tongue, headY + 8);
        cairo_line_to(cr, headX - 34 - tongue, headY + 2);
        cairo_move_to(cr, headX - 28 - tongue, headY + 8);
        cairo_line_to(cr, headX - 34 - tongue, headY + 14);
        setColour(cr, palette::kDanger);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        if (mood == 2) {
            for (double fang : {-18.0, -8.0}) {
                cairo_move_to(cr, headX + fang, headY + 12);
                cairo_line_to(cr, headX + fang + 3, headY + 24);
                cairo_line_to(cr, headX + fang + 6, headY + 12);
                fillFlat(cr, palette::kWhite, 1.5);
            }
            burstLines(cr, headX, headY, 40, 58, 5, 160, 290, 4, palette::kDanger);
        }
    }
    cairo_restore(cr);
}

void bee(cairo_t* cr, double cx, double cy, double size, bool sideways) {
    const double w = std::max(1.2, size * 0.06);
    for (double wing : {-1.0, 1.0}) {
        ellipsePath(cr, cx + wing * size * (sideways ? 0.12 : 0.3), cy - size * 0.42, size * 0.22, size * 0.3);
        setColour(cr, palette::kWhite, 0.85);
        cairo_fill_preserve(cr);
        setColour(cr, palette::kInk);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    }
    ellipsePath(cr, cx, cy, size * 0.5, size * 0.34);
    fillShape(cr, kBee, w);
    for (double stripe : {-0.12, 0.12}) {
        cairo_rectangle(cr, cx + stripe * size - size * 0.05, cy - size * 0.32, size * 0.1, size * 0.64);
        setColour(cr, palette::kInk);
        cairo_fill(cr);
    }
    // the sting trails behind, the head leads
    const double lead = sideways ? 1 : -1;
    cairo_move_to(cr, cx - lead * size * 0.5, cy - size * 0.06);
    cairo_line_to(cr, cx - lead * size * 0.68, cy);
    cairo_line_to(cr, cx - lead * size * 0.5, cy + size * 0.06);
    fillFlat(cr, palette::kInk, w);
    cairo_arc(cr, cx + lead * size * 0.5, cy, size * 0.2, 0, 2 * M_PI);
    fillShape(cr, palette::kInk, w);
    cairo_arc(cr, cx + lead * size * 0.55, cy - size * 0.05, size * 0.06, 0, 2 * M_PI);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
}

}  // namespace rooms

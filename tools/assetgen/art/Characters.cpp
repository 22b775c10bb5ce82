// The people and creatures of the game: the story's and the how-to-play
// popup's figures (art/Story.cpp, art/HowToPlayFigures.cpp), and the review
// drawings of tools/assetgen/review.txt (every figure in its poses, every
// face, every creature state) so a change to the puppet can be looked at
// in one sheet.

#include "tools/assetgen/art/Characters.h"

#include "tools/assetgen/kit/ArtError.h"
#include "tools/assetgen/kit/Creatures.h"
#include "tools/assetgen/kit/Puppet.h"

#include <string>
#include <vector>

namespace {

// One row of a lookup table: a word of the asset list and the value it stands for. The names are
// views of string literals, which live as long as the program, so the tables can be constexpr and
// own nothing.
template <typename T>
struct Named {
    std::string_view name;
    T value;
};

constexpr Named<Who> kWho[] = {
    {"husband", Who::Husband}, {"wife", Who::Wife}, {"runner", Who::Runner}, {"spirit", Who::Spirit}};
constexpr Named<Facing> kFacings[] = {{"left", Facing::Left}, {"front", Facing::Front}, {"right", Facing::Right}};
// Both reviewfigure and reviewface read this table, so a row added here can be used by either at
// once.
constexpr Named<Face> kFaces[] = {
    {"calm", Face::Calm},     {"happy", Face::Happy}, {"sly", Face::Sly},       {"surprised", Face::Surprised},
    {"pain", Face::Pain},     {"angry", Face::Angry}, {"scared", Face::Scared}, {"sleepy", Face::Sleepy},
    {"crying", Face::Crying}, {"shout", Face::Shout},
};

// Named poses to look at the puppet's range in one sheet.
constexpr Named<Pose> kPoses[] = {
    {"stand", {}},
    {"walk", {.nearArm = {-25, 20}, .farArm = {25, 20}, .nearLeg = {25, -10}, .farLeg = {-20, -25}}},
    {"run", {.lean = 15, .nearArm = {-50, 90}, .farArm = {50, 80}, .nearLeg = {55, -70}, .farLeg = {-35, -40}}},
    {"wave", {.nearArm = {150, 30}, .farArm = {10, 10}}},
    {"reach", {.lean = 10, .nearArm = {95, 0}, .farArm = {75, 10}, .nearLeg = {10, 0}, .farLeg = {-10, 0}}},
    {"cheer", {.nearArm = {155, 10}, .farArm = {155, 10}, .nearLeg = {12, 0}, .farLeg = {12, 0}}},
    {"jump", {.nearArm = {140, 20}, .farArm = {140, 20}, .nearLeg = {30, -70}, .farLeg = {-10, -60}, .lift = 0.15}},
    {"flat", {.nearArm = {80, 0}, .farArm = {80, 0}, .nearLeg = {40, 0}, .farLeg = {40, 0}, .squash = 0.35}},
    {"sit", {.nearArm = {30, 40}, .farArm = {30, 40}, .nearLeg = {90, -90}, .farLeg = {85, -90}, .lift = -0.22}},
    {"mantle", {.nearLeg = {10, 0}, .farLeg = {-10, 0}, .costume = Costume::Mantle}},
    {"beesuit", {.nearArm = {30, 20}, .farArm = {20, 20}, .costume = Costume::BeeSuit}},
    {"stretch", {.nearArm = {90, 0}, .farArm = {20, 10}, .armStretch = 4}},
    {"sneak",
     {.lean = 10,
      .nearArm = {40, 60},
      .farArm = {-30, 40},
      .nearLeg = {30, -30},
      .farLeg = {-20, -30},
      .lookBack = true,
      .marks = Sweat}},
};

// The array is taken by reference so that its length N is deduced along with T, and a table can
// grow without a count to update. For example, "sly" looked up in kFaces gives Face::Sly. The
// value is returned as a copy, which the caller may change without touching the table.
template <typename T, std::size_t N>
T pick(const Named<T> (&table)[N], const std::string& word, std::string_view what) {
    for (const Named<T>& row : table)
        if (row.name == word) return row.value;
    // A misspelt word stops the drawing instead of falling back to a default; `what` only serves
    // to make the message say which argument was wrong.
    throw ArtError("unknown " + std::string(what) + " '" + word + "'");
}

// "reviewfigure WHO FACING FACE POSE": one figure standing in the picture.
void drawFigureReview(Canvas& canvas, const ArtCall& call) {
    // The pose comes first, though it is the last argument, because it is the base the next two
    // lines write into. Rows of kPoses set neither facing nor face, so nothing chosen there is
    // lost.
    Pose pose = pick(kPoses, call.arg(3), "pose");
    pose.facing = pick(kFacings, call.arg(1), "facing");
    pose.face = pick(kFaces, call.arg(2), "face");
    const Who who = pick(kWho, call.arg(0), "figure");
    // Heights are measured against the runner, who gets 82% of the picture: 328 pixels of 400. A
    // figure standing 1.1 times as tall would get about 361, so figures in pictures of equal
    // height keep their true proportions.
    const double height = canvas.height() * 0.82 * standingHeight(who) / standingHeight(Who::Runner);
    drawFigure(canvas.cr(), who, pose, {canvas.width() * 0.5, canvas.height() * 0.96, height});
}

// "reviewface WHO FACE": the face alone, filling the picture.
void drawFaceReview(Canvas& canvas, const ArtCall& call) {
    // The shorter side sets the size: a 300 by 200 picture gets a face of size 200.
    const double size = std::min(canvas.width(), canvas.height());
    drawFace(canvas.cr(), pick(kWho, call.arg(0), "figure"), pick(kFaces, call.arg(1), "face"),
             {canvas.width() * 0.5, canvas.height() * 0.5}, size);
}

constexpr Named<CatPose> kCatPoses[] = {
    {"sit", CatPose::Sit},   {"walk", CatPose::Walk}, {"walktoo", CatPose::WalkToo}, {"eat", CatPose::Eat},
    {"chew", CatPose::Chew}, {"hiss", CatPose::Hiss}, {"pounce", CatPose::Pounce},
};
constexpr Named<MousePose> kMousePoses[] = {
    {"sit", MousePose::Sit}, {"run", MousePose::Run}, {"squeak", MousePose::Squeak}};
constexpr Named<SnakeMood> kSnakeMoods[] = {
    {"awake", SnakeMood::Awake}, {"angry", SnakeMood::Angry}, {"asleep", SnakeMood::Asleep}};

// "reviewanimal KIND STATE": one animal in one of its states, facing right.
void drawCreatureReview(Canvas& canvas, const ArtCall& call) {
    cairo_t* cr = canvas.cr();
    const std::string& kind = call.arg(0);
    const double w = canvas.width(), h = canvas.height();
    // Shared by the cat, mouse and snake, which stand near the bottom edge: in a picture 200 high,
    // at y 190 and 170 tall. The other kinds give their own centre and size below.
    const Placement feet{w * 0.5, h * 0.95, h * 0.85};
    // The state is read only inside the branches that need it, so "mouseface" and "spider" do
    // without one. The bee does not go through pick: any state but "up" draws it with its wings
    // the other way, without an error.
    if (kind == "cat")
        drawCat(cr, pick(kCatPoses, call.arg(1), "cat pose"), Facing::Right, feet);
    else if (kind == "mouse")
        drawMouse(cr, pick(kMousePoses, call.arg(1), "mouse pose"), Facing::Right, feet);
    else if (kind == "mouseface")
        drawMouseFace(cr, {w * 0.5, h * 0.5}, std::min(w, h));
    else if (kind == "snake")
        drawSnake(cr, pick(kSnakeMoods, call.arg(1), "snake mood"), Facing::Right, feet);
    else if (kind == "bee")
        drawBee(cr, call.arg(1) == "up", call.has("angry"), Facing::Right, {w * 0.5, h * 0.5, h * 0.8});
    else if (kind == "spider")
        drawSpider(cr, {w * 0.5, h * 0.6, h * 0.6});
    else
        throw ArtError("unknown creature '" + kind + "'");
}

constexpr Art kArt[] = {
    {"reviewfigure", drawFigureReview},
    {"reviewface", drawFaceReview},
    {"reviewanimal", drawCreatureReview},
};

}  // namespace

// The span points into a static vector that is not changed after it is built, so callers can keep
// it without owning anything.
std::span<const Art> characterArt() {
    // Built on the first call and not at program start, so it does not depend on the order in
    // which other files' statics are set up.
    static const std::vector<Art> all = [] {
        std::vector<Art> art(std::begin(kArt), std::end(kArt));
        // The rows are copied in after the review drawings: first the story's, then the popup's.
        for (std::span<const Art> part : {storyArt(), howToPlayArt()})
            art.insert(art.end(), part.begin(), part.end());
        return art;
    }();
    return all;
}

#include "backends/headless/HeadlessPlatform.h"
#include "platform/AssetFolder.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "script/ScriptRunner.h"
#include "stages/TouchTables.h"
#include "tests/sdl/AreaDrawings.h"
#include "tests/sdl/DrawnPoints.h"
#include "tests/sdl/SdlFixtures.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// A player aims at what is drawn. Every touch area of a screen, popup or
// room must lie over the drawing it stands for (the table in
// AreaDrawings.h): most of the drawing inside the area and a fair share of
// the area covered by it. The frames looked at are those the whole game and
// each stage's own scripts, its losses among them, show where they touch.

namespace {

struct Drawing {
    std::string file;
    std::shared_ptr<const DrawnPoints> points;
};

// What the screen or popup that takes a touch shows: its class and its own
// drawn sprites, without those of the layers under it or of popups over it.
struct Frame {
    std::string layer;
    std::vector<Drawing> drawings;
};

// A sprite's picture and everything that places it: the same key, the same points.
std::string keyOf(const Sprite& sprite, const Placement& frame) {
    char text[160];
    const Rect r = sprite.region().value_or(Rect{-1, -1, -1, -1});
    std::snprintf(text, sizeof text, "|%g,%g,%g,%g,%g,%g|%g,%g,%d|%g,%g,%g,%g", frame.anchor.x, frame.anchor.y,
                  frame.anchorOffset.x, frame.anchorOffset.y, frame.degrees, frame.scale, sprite.contentSize().width,
                  sprite.contentSize().height, sprite.isFlippedX() ? 1 : 0, r.x, r.y, r.width, r.height);
    return sprite.file() + text;
}

class FrameReader {
public:
    explicit FrameReader(AssetFolder& assets) : m_alphas(assets) {}

    Frame read(const Node& root) {
        std::vector<std::pair<const Node*, Drawing>> all;
        std::vector<const Node*> layers;
        walk(root, Placement{}, nullptr, layers, all);
        Frame frame;
        if (layers.empty()) return frame;
        frame.layer = layers.back()->className();
        for (auto& [layer, drawing] : all)
            if (layer == layers.back()) frame.drawings.push_back(std::move(drawing));
        return frame;
    }

private:
    void walk(const Node& node, const Placement& parent, const Node* layer, std::vector<const Node*>& layers,
              std::vector<std::pair<const Node*, Drawing>>& all) {
        if (!node.isVisible()) return;
        const Placement frame = placeChild(parent, node);
        if (node.isGameClass()) layer = &node, layers.push_back(&node);
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (sprite && !sprite->file().empty() && sprite->opacity() > 0)
            all.push_back({layer, drawingOf(*sprite, frame)});
        for (const Node* child : node.childrenInDrawOrder())
            walk(*child, frame, layer, layers, all);
    }

    Drawing drawingOf(const Sprite& sprite, const Placement& frame) {
        const std::string key = keyOf(sprite, frame);
        auto [it, fresh] = m_points.try_emplace(key);
        if (fresh) it->second = std::make_shared<DrawnPoints>(sprite, frame, m_alphas.of(sprite.file()));
        return {sprite.file(), it->second};
    }

    PictureAlphas m_alphas;
    std::map<std::string, std::shared_ptr<const DrawnPoints>> m_points;
};

// The best a picture did against an area over all the frames looked at.
struct Shares {
    double covered = 0, inside = 0;
    bool seen = false;
};

// A picture of its own lies more than half inside its area and covers a
// little of it: a stick lying thin across the floor covers 0.09 of its area,
// a coin with 10 points around it 0.47. A part of a larger picture has its
// area at least half on that picture. An object in a larger area lies in it
// whole, but for the soft rim of its outline.
constexpr double kLeastCovered = 0.08, kLeastInside = 0.55;
constexpr double kLeastOnPicture = 0.5;
constexpr double kWholeInside = 0.9;

// How far an area's drawing is from failing: at least 1 passes.
double margin(Fit fit, double covered, double inside) {
    switch (fit) {
    case Fit::Drawn:
        return std::min(covered / kLeastCovered, inside / kLeastInside);
    case Fit::PartOf:
        return covered / kLeastOnPicture;
    case Fit::Larger:
        return inside / kWholeInside;
    case Fit::Unseen:
        break;
    }
    return 1;
}

using Key = std::pair<std::string, std::size_t>;

// Keeps, for every area of the screen that takes the touch, the frame in
// which its picture agreed with it best.
void lookAt(const Frame& frame, std::map<Key, Shares>& best, std::set<std::string>& screens) {
    screens.insert(frame.layer);
    const TouchTargets targets = targetsOf(frame.layer);
    const auto row = std::find_if(kAreaDrawings.begin(), kAreaDrawings.end(),
                                  [&](const ScreenDrawings& s) { return s.screen == frame.layer; });
    if (row == kAreaDrawings.end()) return;
    for (std::size_t i = 0; i < std::min(targets.size(), row->areas.size()); ++i) {
        const AreaDrawing& area = row->areas[i];
        if (area.picture.empty()) continue;
        const long areaPoints = pointsOf(targets[i].area);
        for (const Drawing& drawing : frame.drawings) {
            const long total = drawing.points->total();
            if (drawing.file != area.picture || total == 0 || areaPoints == 0) continue;
            const long both = drawing.points->inside(targets[i].area);
            const Shares shares{double(both) / double(areaPoints), double(both) / double(total), true};
            Shares& kept = best[{frame.layer, i}];
            if (!kept.seen ||
                margin(area.fit, shares.covered, shares.inside) > margin(area.fit, kept.covered, kept.inside))
                kept = shares;
        }
    }
}

// The scripts with a look at the frame before every touch and after every
// wait: the frames a player touches.
std::string withLooks(const std::string& script) {
    std::istringstream in(script);
    std::string out, line;
    bool booted = false;
    auto starts = [&](const char* word) { return line.rfind(word, 0) == 0; };
    while (std::getline(in, line)) {
        if (booted && (starts("down ") || starts("tap ") || starts("drag "))) out += "shot look\n";
        out += line + "\n";
        booted = booted || starts("boot");
        if (booted && (starts("wait ") || starts("frames "))) out += "shot look\n";
    }
    return out;
}

std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string share(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string wanted(Fit fit) {
    switch (fit) {
    case Fit::Drawn:
        return "wanted: covers " + share(kLeastCovered) + ", inside " + share(kLeastInside);
    case Fit::PartOf:
        return "wanted: the area on its picture " + share(kLeastOnPicture);
    case Fit::Larger:
        return "wanted: inside " + share(kWholeInside);
    case Fit::Unseen:
        break;
    }
    return "";
}

std::string describe(const TouchArea& a) {
    char text[80];
    std::snprintf(text, sizeof text, "x %g..%g, y %g..%g", a.left, a.right, a.bottom, a.top);
    return text;
}

}  // namespace

// The points counted as drawn are those the window draws: a snake of the
// pack alone on black, placed as rooms place their pictures.
TEST(TouchAreaDrawing, CountsThePointsTheWindowDraws) {
    const struct {
        const char* name;
        std::function<void(Sprite&)> arrange;
    } cases[] = {
        {"at its bottom-left corner", [](Sprite& s) { s.setAnchorPoint(0, 0), s.setPosition(318, 236); }},
        {"mirrored and doubled", [](Sprite& s) { s.setFlippedX(true), s.setScale(2), s.setPosition(320, 568); }},
        {"turned and halved", [](Sprite& s) { s.setRotation(30), s.setScale(0.5f), s.setPosition(100, 900); }},
        {"half off the screen", [](Sprite& s) { s.setAnchorPoint(0, 0), s.setPosition(420, 1060); }},
    };
    HeadlessPlatform platform(STASH_ASSET_DIR);
    PictureAlphas alphas(platform.assets());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Sprite* snake = scene.addChild(Sprite::create("Stage/snake1-1.png"));
        c.arrange(*snake);
        const DrawnPoints points(*snake, placeChild(placeChild({}, scene), *snake), alphas.of(snake->file()));
        const DrawnFrame frame(scene, platform.assets());
        const int width = int(kDesignSize.width), height = int(kDesignSize.height);
        std::vector<char> counted(std::size_t(width * height)), shown(counted.size());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                counted[std::size_t(y * width + x)] = points.inside({float(x), float(x), float(y), float(y)}) == 1;
                shown[std::size_t(y * width + x)] = frame.at(float(x), float(y)) != kBlack;
            }
        // A scaled picture is drawn smooth, so its rim blends into the
        // black around it by up to a texel (two points when doubled): a
        // point only one side counts agrees when the other side has one
        // within two points of it.
        auto near = [&](const std::vector<char>& set, int x, int y) {
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (x + dx >= 0 && x + dx < width && y + dy >= 0 && y + dy < height &&
                        set[std::size_t((y + dy) * width + x + dx)])
                        return true;
            return false;
        };
        long agree = 0, either = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool c = counted[std::size_t(y * width + x)], s = shown[std::size_t(y * width + x)];
                either += c || s;
                agree += (c && s) || (c && near(shown, x, y)) || (s && near(counted, x, y));
            }
        ASSERT_GT(points.total(), 300);
        EXPECT_GT(double(agree) / double(either), 0.97) << agree << " of " << either;
    }
}

// The whole game and every stage's own scripts, its losses among them, in
// English: the pictures of the other languages are the same sizes in the
// same places.
TEST(TouchAreaDrawing, EveryAreaLiesOverTheDrawingItStandsFor) {
    AssetFolder assets(STASH_ASSET_DIR);
    FrameReader reader(assets);
    std::map<Key, Shares> best;
    std::set<std::string> screens;
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(STASH_SCRIPT_DIR))
        if (entry.path().extension() == ".play") scripts.push_back(entry.path());
    std::sort(scripts.begin(), scripts.end());
    ASSERT_FALSE(scripts.empty());
    for (const auto& path : scripts) {
        std::istringstream text(withLooks(textOf(path)));
        const Script script = parseScript(text);
        ASSERT_FALSE(script.error) << path << ": " << script.error->message;
        std::ostringstream trace, problems;
        ScriptRunner runner(STASH_ASSET_DIR, nullptr, trace, problems);
        // The look is the runner's shot: the display is measured, no file written.
        runner.setShotFunction([&](const Node& root, AssetFolder&, const std::string&, std::string&) {
            lookAt(reader.read(root), best, screens);
            return true;
        });
        ASSERT_EQ(runner.run(script), 0) << path << ": " << problems.str();
    }

    for (const ScreenDrawings& screen : kAreaDrawings) {
        const std::string name(screen.screen);
        SCOPED_TRACE(name);
        EXPECT_TRUE(screens.count(name)) << "no script shows it";
        const TouchTargets targets = targetsOf(name);
        ASSERT_EQ(targets.size(), screen.areas.size()) << "one line per area of its touchTargets()";
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const AreaDrawing& area = screen.areas[i];
            if (area.picture.empty()) continue;
            const auto found = best.find({name, i});
            const std::string which = name + " area " + std::to_string(i) + " (" + describe(targets[i].area) + "), " +
                                      std::string(area.object) + " " + std::string(area.picture);
            if (found == best.end()) {
                ADD_FAILURE() << which << ": never drawn in a frame the scripts touch";
                continue;
            }
            const Shares& s = found->second;
            if (margin(area.fit, s.covered, s.inside) < 1)
                ADD_FAILURE() << which << ": the drawing covers " << share(s.covered) << " of the area, "
                              << share(s.inside) << " of the drawing lies inside it (" << wanted(area.fit) << ")";
        }
    }
    for (const std::string& name : screens) {
        if (targetsOf(name).empty()) continue;
        EXPECT_TRUE(std::any_of(kAreaDrawings.begin(), kAreaDrawings.end(),
                                [&](const ScreenDrawings& s) { return s.screen == name; }))
            << name << " has touch areas and no line in the table";
    }
}

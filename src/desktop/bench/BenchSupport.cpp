/*
 * Prepares a repeatable screen for the benchmarks and draws it in two ways. One way runs the
 * game's renderer over the live node tree in the timed loop. The other walks the tree once
 * beforehand, flattening it into a list of textures and rectangles, and then only replays that
 * list. Both start from the same settled scene, so their times can be compared.
 */
#include "desktop/bench/BenchSupport.h"

#include "backends/headless/HeadlessPlatform.h"
#include "backends/sdl/SdlRenderer.h"
#include "platform/Director.h"
#include "platform/Sprite.h"
#include "screens/SelectScene.h"

#include <algorithm>

std::filesystem::path scratchFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / ("stash-bench-" + name);
    // Files left by an earlier run go first, so each run starts empty.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void preparePlayer(Store& store) {
    store.write("storycnt", 1);
    store.write("mystage", 5);
    store.write("selectstage", 3);
    store.write("effectsoundonoff", 1);
    store.write("backgroundsoundonoff", 1);
}

void settledScreen(HeadlessPlatform& platform) {
    // The store is filled before the scene is created, so the scene can find these values while it
    // is being built.
    preparePlayer(platform.rawStore());
    platform.director().runWithScene(SelectScene::createScene());
    for (int i = 0; i < kSettleFrames; ++i)
        platform.director().runFrame();
}

namespace {

// The first small picture on show, depth first.
Sprite* smallPicture(Node& node) {
    // A hidden or unsuitable node does not end the search: its children are still tried, so a
    // match may sit under a hidden parent.
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (sprite && node.isVisible() && !sprite->file().empty() && sprite->contentSize().width <= 160 &&
        sprite->contentSize().height <= 160 && sprite->scale() == 1)
        return sprite;
    for (const auto& child : node.children())
        if (Sprite* found = smallPicture(*child)) return found;
    return nullptr;
}

}  // namespace

void drawAndPresent(benchmark::State& state, SDL_Renderer* renderer, HeadlessPlatform& platform, FrameChange change) {
    SdlRenderer drawing(renderer, platform.assets());
    Scene& screen = *platform.director().runningScene();
    Sprite* moving = change == FrameChange::SmallPicture ? smallPicture(screen) : nullptr;
    if (change == FrameChange::SmallPicture && !moving) return state.SkipWithError("no small picture on show");
    // One frame is drawn before timing starts, which keeps the cost of the very first draw out of
    // the figures.
    drawing.drawFrame(screen);
    long frame = 0;
    for (auto _ : state) {
        if (change == FrameChange::Whole) drawing.redrawWhole();
        // The picture swings between two places and does not drift: from x 100, frame 1 moves it
        // to 97 and frame 2 back to 100.
        if (moving) moving->setPosition(moving->position().x + (++frame % 2 == 0 ? 3.0f : -3.0f), moving->position().y);
        drawing.drawFrame(screen);
        SDL_RenderPresent(renderer);
    }
}

namespace {

void collect(const Node& node, const Placement& parentFrame, SDL_Renderer* renderer,
             std::map<std::string, SDL_Texture*>& textures, AssetFolder& assets, std::vector<BareCopy>& out) {
    if (!node.isVisible()) return;
    const Placement frame = placeChild(parentFrame, node);
    const std::vector<Node*> ordered = node.childrenInDrawOrder();
    // Children with a negative z are drawn before the node itself and the others after it. The
    // split relies on the list being in ascending z.
    auto firstAbove = std::find_if(ordered.begin(), ordered.end(), [](const Node* c) { return c->z() >= 0; });
    for (auto it = ordered.begin(); it != firstAbove; ++it)
        collect(**it, frame, renderer, textures, assets, out);
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (sprite && !sprite->file().empty() && sprite->opacity() > 0) {
        // A reference into the map: a file seen for the first time gets a null entry that is
        // filled in below, so pictures sharing a file share one texture. A file that fails to
        // decode stays null and adds no copy.
        SDL_Texture*& texture = textures[sprite->file()];
        if (!texture && assets.sizeOf(sprite->file()).width > 0)
            if (SDL_Surface* surface = decodePicture(assets.pathOf(sprite->file()))) {
                texture = SDL_CreateTextureFromSurface(renderer, surface);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                SDL_FreeSurface(surface);
            }
        const Size size = sprite->contentSize();
        // The picture's top left corner in design space, where y grows upwards. SDL's y grows
        // downwards, so it is subtracted from the design height: at 1136 high, a corner at y 1000
        // lands at 136.
        const Point low = toDesign(frame, {0, size.height});
        if (texture)
            out.push_back({texture,
                           {low.x, kDesignSize.height - low.y, size.width * frame.scale, size.height * frame.scale},
                           Uint8(sprite->opacity())});
    }
    for (auto it = firstAbove; it != ordered.end(); ++it)
        collect(**it, frame, renderer, textures, assets, out);
}

}  // namespace

void collectCopies(const Node& root, SDL_Renderer* renderer, std::map<std::string, SDL_Texture*>& textures,
                   AssetFolder& assets, std::vector<BareCopy>& out) {
    // The root is placed as a child of a default Placement, so its own position still counts.
    collect(root, Placement{}, renderer, textures, assets, out);
}

void drawCopies(SDL_Renderer* renderer, const std::vector<BareCopy>& copies) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const BareCopy& copy : copies) {
        // Set for every copy, because the alpha belongs to the texture and copies with different
        // opacity may share one.
        SDL_SetTextureAlphaMod(copy.texture, copy.alpha);
        SDL_RenderCopyF(renderer, copy.texture, nullptr, &copy.target);
    }
}

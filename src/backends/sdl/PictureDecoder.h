#pragma once

#include <SDL2/SDL_pixels.h>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class AssetFolder;
struct SDL_Surface;

// Decodes a picture file whose header was found sound; null (with SDL's
// reason) when it does not decode.
SDL_Surface* decodePicture(const std::filesystem::path& path);

// What decides how a picture is best drawn: one whose every pixel is fully
// opaque is copied without blending, and one of a single colour (a fade's
// black cover) is filled in, which SDL's software renderer both does
// several times faster.
struct PictureLook {
    bool opaque = false;
    std::optional<SDL_Color> colour;
};
PictureLook lookAt(const SDL_Surface& picture);

// A picture decoded and made ready for a texture, with its look; an opaque
// one loses its alpha channel, without which SDL's software renderer fades
// it (a popup's dimmed backdrop) five times faster. Null when it does not
// decode, with SDL's reason in error.
SDL_Surface* preparePicture(const std::filesystem::path& path, PictureLook& look, std::string& error);

// Decodes pictures on a thread of its own, in the order they are named, so
// a screen's pictures are ready by the time it is first drawn: a screen is
// built a frame before it shows. Whoever needs a picture first takes it
// over: one not started yet is decoded right there, one under way is a
// moment away.
class PictureDecoder final {
public:
    // onDecoded is called on the decoder's thread each time a picture is ready.
    PictureDecoder(const AssetFolder& assets, std::function<void()> onDecoded);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Queues a picture whose header was found sound; asking again is harmless.
    void request(const std::string& file);
    // The decoded picture, now; the caller owns it. Null when it does not
    // decode, with SDL's reason in error; look says how it is best drawn.
    SDL_Surface* take(const std::string& file, PictureLook& look, std::string& error);
    // A picture decoded and not taken yet, if there is one.
    std::optional<std::string> anyReady();

private:
    struct Decoded {
        SDL_Surface* surface = nullptr;
        PictureLook look;
        std::string error;
    };
    void run();
    Decoded decode(const std::string& file) const;

    const AssetFolder& m_assets;
    std::function<void()> m_onDecoded;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finished;
    std::deque<std::string> m_queue;
    std::string m_current;  // being decoded by the thread; empty when idle
    std::map<std::string, Decoded> m_done;
    bool m_stopping = false;
    std::thread m_thread;
};

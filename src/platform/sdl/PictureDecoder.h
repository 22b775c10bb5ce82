#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class AssetFolder;
struct SDL_Surface;

// Decodes pictures on a thread of its own, in the order they are named, so
// a screen's pictures are ready by the time it is first drawn: a screen is
// built a frame before it shows. Whoever needs a picture first takes it
// over: one not started yet is decoded right there, one under way is a
// moment away.
class PictureDecoder final {
public:
    explicit PictureDecoder(const AssetFolder& assets);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Queues a picture whose header was found sound; asking again is harmless.
    void request(const std::string& file);
    // The decoded picture, now; the caller owns it. Null when it does not
    // decode, with SDL's reason in error; opaque when no pixel lets through
    // what is beneath.
    SDL_Surface* take(const std::string& file, bool& opaque, std::string& error);

private:
    struct Decoded {
        SDL_Surface* surface = nullptr;
        bool opaque = false;
        std::string error;
    };
    void run();
    Decoded decode(const std::string& file) const;

    const AssetFolder& m_assets;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finished;
    std::deque<std::string> m_queue;
    std::string m_current;  // being decoded by the thread; empty when idle
    std::map<std::string, Decoded> m_done;
    bool m_stopping = false;
    std::thread m_thread;
};

/*
 * Loads PNG files into surfaces ready to draw, on a worker thread or, when one is needed sooner,
 * on the caller's. A file goes from request() into the queue, is m_current while run() decodes it,
 * and waits in m_done until take() hands it over. m_mutex guards all three and the stop flag, but
 * is let go while decoding. On either thread preparePicture() does the work, from checking the
 * file to choosing its pixel format.
 */
#include "backends/sdl/PictureDecoder.h"

#include "platform/AssetFolder.h"
#include "platform/RegularFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

// The thread may run before this constructor returns; m_thread is the last member, so all that
// run() uses is built by then.
PictureDecoder::PictureDecoder(const AssetFolder& assets, std::function<void()> onDecoded)
    : m_assets(assets), m_onDecoded(std::move(onDecoded)), m_thread([this] { run(); }) {}

PictureDecoder::~PictureDecoder() {
    {
        // A picture under way is still finished and reported before the join returns, so whatever
        // onDecoded uses must outlive the decoder.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    m_thread.join();
    for (auto& [file, decoded] : m_done)
        SDL_FreeSurface(decoded.surface);
}

PictureDecoder::Decoded PictureDecoder::decode(const std::string& file) const {
    Decoded decoded;
    decoded.surface = preparePicture(m_assets.pathOf(file), decoded.look, decoded.error);
    return decoded;
}

void PictureDecoder::run() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping) return;
        // Set under the same lock that empties the queue's front, so request() and take() never
        // find the file missing in between.
        m_current = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        Decoded decoded = decode(m_current);
        lock.lock();
        m_done.insert_or_assign(m_current, std::move(decoded));
        m_current.clear();
        m_finished.notify_all();
        // The callback runs without the lock, so it may call the decoder itself. A waiting take()
        // may have the picture by then.
        lock.unlock();
        m_onDecoded();
        lock.lock();
    }
}

void PictureDecoder::request(const std::string& file) {
    {
        std::lock_guard lock(m_mutex);
        if (m_current == file || m_done.count(file) || std::find(m_queue.begin(), m_queue.end(), file) != m_queue.end())
            return;
        m_queue.push_back(file);
    }
    m_wake.notify_one();
}

SDL_Surface* PictureDecoder::take(const std::string& file, PictureLook& look, std::string& error) {
    std::unique_lock lock(m_mutex);
    // Taken off the queue, or the worker would decode it a second time.
    if (auto queued = std::find(m_queue.begin(), m_queue.end(), file); queued != m_queue.end()) m_queue.erase(queued);
    m_finished.wait(lock, [&] { return m_current != file; });
    Decoded decoded;
    if (auto it = m_done.find(file); it != m_done.end()) {
        decoded = std::move(it->second);
        m_done.erase(it);
    } else {
        // Decoded on the caller's thread, with the lock free so the worker can go on.
        lock.unlock();
        decoded = decode(file);
    }
    look = decoded.look;
    error = decoded.error;
    return decoded.surface;
}

std::optional<std::string> PictureDecoder::anyReady() {
    std::lock_guard lock(m_mutex);
    if (m_done.empty()) return std::nullopt;
    return m_done.begin()->first;
}

PictureLook lookAt(const SDL_Surface& picture) {
    const SDL_PixelFormat& format = *picture.format;
    // The loop reads a pixel as one Uint32, so other formats get the default look: not opaque, no
    // single colour.
    if (SDL_HasColorKey(const_cast<SDL_Surface*>(&picture)) || format.palette || format.BytesPerPixel != 4) return {};
    const auto* first = static_cast<const Uint32*>(picture.pixels);
    bool opaque = true, single = true;
    for (int y = 0; y < picture.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) + y * picture.pitch);
        for (int x = 0; x < picture.w; ++x) {
            opaque = opaque && (format.Amask == 0 || (row[x] & format.Amask) == format.Amask);
            single = single && row[x] == *first;
        }
    }
    PictureLook look{opaque, std::nullopt};
    // With no pixels both flags are still true, and there is no first pixel to read.
    if (single && picture.w > 0 && picture.h > 0) {
        SDL_Color colour{};
        SDL_GetRGBA(*first, &format, &colour.r, &colour.g, &colour.b, &colour.a);
        look.colour = colour;
    }
    return look;
}

SDL_Surface* decodePicture(const std::filesystem::path& path) {
    std::uint64_t size = 0;
    std::string problem;
    const int fd = openRegularFile(path, size, problem);
    if (fd < 0) {
        SDL_SetError("%s %s", path.c_str(), problem.c_str());
        return nullptr;
    }
    // The header is checked again on the file that is decoded: the one
    // asked for by name may since have been replaced by a larger one.
    Size claimed{};
    // Reading the header moves the file's position, so it goes back to the start for the decoder.
    if (readPictureHeader(fd, claimed) != PictureHeader::Readable || ::lseek(fd, 0, SEEK_SET) != 0) {
        close(fd);
        SDL_SetError("%s is not a PNG of at most %llu pixels", path.c_str(),
                     static_cast<unsigned long long>(kLargestPicturePixels));
        return nullptr;
    }
    // Ownership moves along from here: file closes fd, in closes file, and the 1 has SDL_image
    // close in, even when decoding fails.
    std::FILE* file = fdopen(fd, "rb");
    if (!file) {
        close(fd);
        SDL_SetError("%s cannot be read", path.c_str());
        return nullptr;
    }
    // As a PNG only, whatever else the bytes might pass for.
    SDL_RWops* in = SDL_RWFromFP(file, SDL_TRUE);
    if (!in) std::fclose(file);
    return in ? IMG_LoadTyped_RW(in, 1, "PNG") : nullptr;
}

SDL_Surface* preparePicture(const std::filesystem::path& path, PictureLook& look, std::string& error) {
    SDL_Surface* surface = decodePicture(path);
    // The pack stores pictures of few colours with a palette; drawn from
    // one, SDL's software renderer would blend every pixel of even an opaque
    // picture, several times slower.
    if (surface && (surface->format->palette || surface->format->BytesPerPixel != 4)) {
        SDL_Surface* full = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = full;
    }
    if (surface) {
        look = lookAt(*surface);
        // RGB888 still takes four bytes a pixel but has no alpha mask. Should the conversion fail,
        // surface is null and the error is read below.
        if (look.opaque && surface->format->Amask) {
            SDL_Surface* plain = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0);
            SDL_FreeSurface(surface);
            surface = plain;
        }
    }
    // SDL keeps its reasons per thread: read it on the one that decoded.
    if (!surface) error = SDL_GetError();
    return surface;
}

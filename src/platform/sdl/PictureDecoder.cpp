/*
 * Decodes picture files on a worker thread and hands each finished surface over to its taker.
 * request() puts a name in m_queue, run() carries it through m_current to m_done, and take()
 * collects it there or decodes on the calling thread if the worker has not begun. m_mutex guards
 * this shared state and is released during decoding, so neither side waits for the other's
 * decoding of a different picture.
 */
#include "platform/sdl/PictureDecoder.h"

#include "platform/AssetFolder.h"
#include "platform/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <algorithm>

// The worker uses the other members at once; m_thread is declared last, so they exist before it
// starts.
PictureDecoder::PictureDecoder(const AssetFolder& assets) : m_assets(assets), m_thread([this] { run(); }) {}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    // A picture under way is still finished and stored, so leftover surfaces are freed only after
    // the join.
    m_thread.join();
    for (auto& [file, decoded] : m_done)
        SDL_FreeSurface(decoded.surface);
}

PictureDecoder::Decoded PictureDecoder::decode(const std::string& file) const {
    SDL_Surface* surface = decodePicture(m_assets.pathOf(file));
    // SDL keeps its reasons per thread: read it on the one that decoded.
    return {surface, surface && isOpaque(*surface), surface ? std::string() : std::string(SDL_GetError())};
}

void PictureDecoder::run() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping) return;
        m_current = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        Decoded decoded = decode(m_current);
        lock.lock();
        // The result is stored and m_current cleared under one lock, so a waiting take() wakes to
        // find the picture in m_done.
        m_done.insert_or_assign(m_current, std::move(decoded));
        m_current.clear();
        m_finished.notify_all();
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

SDL_Surface* PictureDecoder::take(const std::string& file, bool& opaque, std::string& error) {
    std::unique_lock lock(m_mutex);
    if (auto queued = std::find(m_queue.begin(), m_queue.end(), file); queued != m_queue.end()) m_queue.erase(queued);
    m_finished.wait(lock, [&] { return m_current != file; });
    Decoded decoded;
    if (auto it = m_done.find(file); it != m_done.end()) {
        decoded = std::move(it->second);
        m_done.erase(it);
    } else {
        lock.unlock();
        decoded = decode(file);
    }
    opaque = decoded.opaque;
    error = decoded.error;
    return decoded.surface;
}

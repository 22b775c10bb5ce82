// OpenGL asked about in a child process: the driver it loads (Mesa, LLVM)
// is mapped into that child, which ends, and never into the game.

#include "backends/sdl/RendererChoice.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

bool hasRenderNode(const std::filesystem::path& renderNodes) {
    std::error_code ec;
    for (std::filesystem::directory_iterator entry(renderNodes, ec), end; !ec && entry != end; entry.increment(ec))
        if (entry->path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

#if defined(__linux__) && !defined(__EMSCRIPTEN__)

// Past this the child's answer is not waited for: the game starts anyway.
constexpr int kAnswerWaitMs = 3000;
constexpr unsigned kGlRenderer = 0x1F01;

// In the child: GL_RENDERER of an OpenGL context made without a window,
// through EGL (no display connection of the game's is touched), empty when
// none can be made.
std::string glRendererThroughEgl() {
    void* egl = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!egl) return "";
    auto getProc = reinterpret_cast<PFNEGLGETPROCADDRESSPROC>(dlsym(egl, "eglGetProcAddress"));
    if (!getProc) return "";
    auto platformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(getProc("eglGetPlatformDisplayEXT"));
    auto defaultDisplay = reinterpret_cast<PFNEGLGETDISPLAYPROC>(getProc("eglGetDisplay"));
    auto initialize = reinterpret_cast<PFNEGLINITIALIZEPROC>(getProc("eglInitialize"));
    auto bindApi = reinterpret_cast<PFNEGLBINDAPIPROC>(getProc("eglBindAPI"));
    auto createContext = reinterpret_cast<PFNEGLCREATECONTEXTPROC>(getProc("eglCreateContext"));
    auto makeCurrent = reinterpret_cast<PFNEGLMAKECURRENTPROC>(getProc("eglMakeCurrent"));
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(getProc("glGetString"));
    if (!initialize || !bindApi || !createContext || !makeCurrent || !getString) return "";
    for (int attempt = 0; attempt < 2; ++attempt) {
        EGLDisplay display = EGL_NO_DISPLAY;
        if (attempt == 0 && platformDisplay)
            display = platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (attempt == 1 && defaultDisplay) display = defaultDisplay(EGL_DEFAULT_DISPLAY);
        if (display == EGL_NO_DISPLAY || !initialize(display, nullptr, nullptr) || !bindApi(EGL_OPENGL_API)) continue;
        EGLContext context = createContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, nullptr);
        if (context == EGL_NO_CONTEXT || !makeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) continue;
        if (const unsigned char* name = getString(kGlRenderer)) return reinterpret_cast<const char*>(name);
    }
    return "";
}

// The child's answer, or nothing when it gave none in time.
std::optional<std::string> askInAChild() {
    int answer[2];
    if (pipe2(answer, O_CLOEXEC) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) {
        close(answer[0]);
        close(answer[1]);
        return std::nullopt;
    }
    if (child == 0) {
        // The driver's complaints are not the player's to read.
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, STDERR_FILENO);
        const std::string name = glRendererThroughEgl();
        const bool told = write(answer[1], name.data(), name.size()) == ssize_t(name.size());
        _exit(told ? 0 : 1);
    }
    close(answer[1]);
    std::string name;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerWaitMs);
    bool ended = false;
    while (!ended) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        pollfd ready{answer[0], POLLIN, 0};
        if (left <= 0 || (poll(&ready, 1, int(left)) < 0 && errno != EINTR)) break;
        char buffer[256];
        const ssize_t got = ready.revents ? read(answer[0], buffer, sizeof buffer) : 0;
        if (got > 0) name.append(buffer, std::size_t(got));
        ended = ready.revents && got <= 0 && !(got < 0 && errno == EINTR);
    }
    close(answer[0]);
    if (!ended) kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!ended || name.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return "opengl on " + name;
}

#else

std::optional<std::string> askInAChild() {
    return std::nullopt;
}

#endif

}  // namespace

OpenGlHere lookAtOpenGl(const std::filesystem::path& renderNodes) {
    if (!hasRenderNode(renderNodes)) return {false, std::nullopt};
    return {true, askInAChild()};
}

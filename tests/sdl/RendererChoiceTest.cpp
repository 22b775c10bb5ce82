/*
 * Checks how the game picks between an accelerated and SDL's software renderer, and how it learns
 * what OpenGL draws with. The first test feeds chooseRenderer from a table, so it needs no
 * graphics hardware. The second gives lookAtOpenGl a made-up folder of device nodes and watches
 * the process's own memory map for GL drivers.
 */
#include "backends/sdl/RendererChoice.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// One row of the table: the three inputs of chooseRenderer, then the choice expected and a part of
// the reason it must give.
struct ChoiceCase {
    const char* name;
    std::string asked;                       // SDL_RENDER_DRIVER
    std::optional<std::string> accelerated;  // what the accelerated renderer draws with
    bool software;
    const char* reasonHas;
    bool gpu = true;  // a render node under /dev/dri
};

TEST(RendererChoiceTest, OpenGlOnTheProcessorGivesWayToSdlsSoftwareRendererUnlessAskedFor) {
    // The same llvmpipe is turned down when nothing was asked for and kept when "opengl" was, even
    // without a GPU.
    const std::string llvmpipe = "opengl on llvmpipe (LLVM 15.0.6, 256 bits)";
    const std::vector<ChoiceCase> cases{
        {"a real GPU", "", "opengl on Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false, "Intel"},
        {"llvmpipe", "", llvmpipe, true, "llvmpipe (LLVM 15.0.6, 256 bits)) is drawn by the processor"},
        {"softpipe", "", "opengl on softpipe", true, "processor"},
        {"SwiftShader, named in its own case", "", "opengles2 on Google SwiftShader", true, "processor"},
        {"llvmpipe asked for by name", "opengl", llvmpipe, false, "as SDL_RENDER_DRIVER=opengl asks"},
        {"software asked for", "software", std::nullopt, true, "as SDL_RENDER_DRIVER asks"},
        {"software asked for in capitals", "SOFTWARE", std::nullopt, true, "as SDL_RENDER_DRIVER asks"},
        {"no accelerated renderer", "", std::nullopt, true, "no accelerated renderer could be made"},
        {"the asked one cannot be made", "opengles2", std::nullopt, true, "with SDL_RENDER_DRIVER=opengles2"},
        {"no GPU", "", std::nullopt, true, "no GPU here (no render node under /dev/dri)", false},
        {"no GPU, OpenGL asked for", "opengl", llvmpipe, false, "as SDL_RENDER_DRIVER=opengl asks", false},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RendererChoice choice = chooseRenderer(c.asked, c.accelerated, c.gpu);
        EXPECT_EQ(choice.software, c.software);
        EXPECT_NE(choice.reason.find(c.reasonHas), std::string::npos) << choice.reason;
        EXPECT_EQ(choice.reason.find('\n'), std::string::npos) << "one line";
    }
}

// A GL driver once mapped stays for the whole run, tens of megabytes: what
// OpenGL draws with is found out without mapping one here.
bool glDriverMapped() {
    // Linux lists the files mapped into this process here, one mapping to a line, so part of a
    // library's name is enough.
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        for (const char* driver : {"libLLVM", "/dri/", "libGLX_mesa", "libEGL_mesa", "libgallium"})
            if (line.find(driver) != std::string::npos) return true;
    return false;
}

TEST(RendererChoiceTest, OpenGlIsLookedAtWithoutMappingAGlDriverIntoTheGame) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path nodes =
        std::filesystem::temp_directory_path() / ("stash-render-nodes-" + std::to_string(::getpid()));
    std::filesystem::remove_all(nodes);
    std::filesystem::create_directories(nodes);
    // A card node alone does not count as a GPU; the renderD128 made further down does, though it
    // is just an empty file.
    std::ofstream(nodes / "card0");
    const OpenGlHere none = lookAtOpenGl(nodes);
    EXPECT_FALSE(none.gpu);
    EXPECT_TRUE(none.onProcessor());
    EXPECT_FALSE(lookAtOpenGl(nodes / "missing").gpu);

    // With a driver already mapped, the last check could not tell who had mapped it.
    if (glDriverMapped()) GTEST_SKIP() << "a GL driver was mapped before this test";
    std::ofstream(nodes / "renderD128");
    const OpenGlHere asked = lookAtOpenGl(nodes);
    EXPECT_TRUE(asked.gpu);
    // What draws depends on the machine and may be unknown, so only the form of the text is
    // checked.
    if (asked.drawnBy) {
        EXPECT_EQ(asked.drawnBy->rfind("opengl on ", 0), 0u) << *asked.drawnBy;
    }
    EXPECT_FALSE(glDriverMapped());
    std::filesystem::remove_all(nodes);
}

}  // namespace

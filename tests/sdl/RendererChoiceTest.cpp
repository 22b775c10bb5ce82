#include "backends/sdl/RendererChoice.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

struct ChoiceCase {
    const char* name;
    std::string asked;                       // SDL_RENDER_DRIVER
    std::optional<std::string> accelerated;  // what the accelerated renderer draws with
    bool software;
    const char* reasonHas;
};

TEST(RendererChoiceTest, OpenGlOnTheProcessorGivesWayToSdlsSoftwareRendererUnlessAskedFor) {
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
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RendererChoice choice = chooseRenderer(c.asked, c.accelerated);
        EXPECT_EQ(choice.software, c.software);
        EXPECT_NE(choice.reason.find(c.reasonHas), std::string::npos) << choice.reason;
        EXPECT_EQ(choice.reason.find('\n'), std::string::npos) << "one line";
    }
}

}  // namespace

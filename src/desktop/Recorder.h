#pragma once

#include "backends/sdl/SdlDevice.h"
#include "platform/Geometry.h"
#include "script/Script.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Director;

// Writes the game, while it is played, as a stash-play script: the language
// and clock it starts with, the saved values, the launch, and every input
// after the frames run before it. stash-play then plays the same game, so a
// bug report is one file.
class Recorder final : public DeviceAnswers {
public:
    using SavedValues = std::vector<std::pair<std::string, int>>;

    // Null with the reason when the file cannot be written.
    static std::unique_ptr<Recorder> open(const std::filesystem::path& file, const Director& director,
                                          std::string& error);

    // What the game starts from, then the launch; before the game asks anything.
    void start(Language language, std::time_t now, const SavedValues& saved);
    // Input the game has just been handed: a touch at a design point, the
    // back key, background or foreground.
    void input(ScriptCommand::Kind kind, Point at = {});
    // A key or a gamepad's button the focus cursor took.
    void key(bool button, std::string_view name, KeyPhase phase);
    // Around every frame: what the game asks in a frame is set before it.
    void frameStarting() { m_inFrame = true; }
    void frameEnded() { m_inFrame = false; }
    // The frames run since the last input, so the script runs as long as the game did.
    void finish();

    void languageAnswered(Language language) override;
    void timeAnswered(std::time_t seconds) override;

private:
    Recorder(const std::filesystem::path& file, const Director& director);
    // The frames run before the current step, then the command.
    void write(const ScriptCommand& command);

    std::filesystem::path m_file;
    std::ofstream m_out;
    const Director& m_director;
    long m_framesWritten = 0;
    bool m_inFrame = false;
    bool m_failed = false;
    Language m_language = Language::Other;
    std::time_t m_time = 0;
};

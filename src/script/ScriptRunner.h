#pragma once

#include "app/Application.h"
#include "backends/headless/HeadlessPlatform.h"
#include "focus/FocusCursor.h"
#include "platform/DisplayQuery.h"
#include "script/Script.h"
#include "script/ScriptInput.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

// Plays a script against the real game on the headless platform, printing
// the trace as it goes.
class ScriptRunner {
public:
    // Renders the display to a PNG file; false with a reason on failure.
    using ShotFunction =
        std::function<bool(const Node& root, AssetFolder& assets, const std::string& file, std::string& error)>;

    ScriptRunner(std::filesystem::path assets, Store* persistent, std::ostream& out, std::ostream& err);

    void setShotFunction(ShotFunction shot) { m_shot = std::move(shot); }
    // 0: ran to the end or the game quit; 1: a wait ran out or an expect
    // failed; 2: a bad script.
    int run(const Script& script);
    HeadlessPlatform& headless() { return m_platform; }
    FocusCursor& focus() { return m_focus; }

private:
    // False when the script must stop with a failure.
    bool execute(const ScriptCommand& command);
    bool fail(const ScriptCommand& command, const std::string& message);
    bool waitFor(const ScriptCommand& command);
    void dump(const Node& node, int depth);

    HeadlessPlatform m_platform;
    Application m_application;
    FocusCursor m_focus{m_platform.director()};
    std::ostream& m_out;
    std::ostream& m_err;
    ShotFunction m_shot;
};

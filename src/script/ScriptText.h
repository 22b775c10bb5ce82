#pragma once

#include "script/Script.h"

#include <string>
#include <string_view>
#include <vector>

// Builds and writes back stash-play commands: the monkey's reproducers and
// the desktop game's recordings.
ScriptCommand makeCommand(ScriptCommand::Kind kind, std::vector<float> points = {});
ScriptCommand makeCommand(ScriptCommand::Kind kind, long long number);
ScriptCommand makeSet(const std::string& key, int value);
// A key or button by its script name (Kind::Key or Kind::Button).
ScriptCommand makeKey(ScriptCommand::Kind kind, std::string_view name, KeyPhase phase);

// One script line that parseScript reads back as the same command.
std::string formatCommand(const ScriptCommand& command);
std::string formatScript(const std::vector<ScriptCommand>& commands);

// Adjacent frame counts joined into one: the game sees no difference.
std::vector<ScriptCommand> joinFrames(const std::vector<ScriptCommand>& commands);

#pragma once

#include "platform/Device.h"
#include "platform/DisplayQuery.h"
#include "script/Script.h"

#include <string>

class Director;

// Hands a touch or back-key command to the game the way a player's finger or
// key would; false (and nothing done) for any other command.
bool deliverInput(const ScriptCommand& command, Director& director);

// A script's language code: "ko" and "ja", anything else the default.
Language scriptLanguage(const std::string& code);
// The code a script names a language by.
const char* scriptLanguageCode(Language language);

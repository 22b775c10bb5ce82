/*
 * Turns script touch and key commands into Director calls, and maps languages to script codes and
 * back. A tap or drag is played as its separate touches within one call, with no runFrame call in
 * between. The two language functions are not exact inverses: a code such as "fr" becomes Other,
 * which is written back as "en".
 */
#include "script/ScriptInput.h"

#include "platform/Director.h"

bool deliverInput(const ScriptCommand& command, Director& director) {
    const auto& p = command.points;
    switch (command.kind) {
    case ScriptCommand::Kind::Down:
        director.touchDown({p[0], p[1]});
        return true;
    case ScriptCommand::Kind::Move:
        director.touchMove({p[0], p[1]});
        return true;
    case ScriptCommand::Kind::Up:
        director.touchUp({p[0], p[1]});
        return true;
    case ScriptCommand::Kind::Tap:
        director.touchDown({p[0], p[1]});
        director.touchUp({p[0], p[1]});
        return true;
    case ScriptCommand::Kind::Drag:
        // Needs four values: p[0], p[1] is the start and p[2], p[3] the end, where the finger also
        // lifts.
        director.touchDown({p[0], p[1]});
        director.touchMove({p[2], p[3]});
        director.touchUp({p[2], p[3]});
        return true;
    case ScriptCommand::Kind::Back:
        director.backKeyReleased();
        return true;
    default:
        return false;
    }
}

Language scriptLanguage(const std::string& code) {
    if (code == "ko") return Language::Korean;
    if (code == "ja") return Language::Japanese;
    return Language::Other;
}

const char* scriptLanguageCode(Language language) {
    switch (language) {
    case Language::Korean:
        return "ko";
    case Language::Japanese:
        return "ja";
    case Language::Other:
        break;
    }
    return "en";
}

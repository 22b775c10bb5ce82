/*
 * Puts up the settings panel and wires its five buttons. init builds the sprites from a table,
 * hands the two switch sprites to m_switches and fills m_buttons with the areas, sound, pressed
 * picture and action of each button. The popup closes by leaving its parent, through the close
 * button or the back key, and only the back key path consults the count in the save data.
 */
#include "screens/SettingPopup.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "ui/OutsidePages.h"
#include "ui/PressButtons.h"
#include "ui/SpriteTable.h"

namespace {

// These names index both kSprites and the sprites built from it, so a row moved in the table has
// to move here too.
enum SpriteRow { Dimming, Panel, MusicSwitch, EffectSwitch, Pressed };

constexpr Point kPanelCorner{95, 355};

const std::array<SpriteLayout, 5> kSprites{{
    {{"Intro/background.png"}, {0, 0}, {0, 0}, 0, true, 100},
    {{"popup/setting.png", "popup/korsetting.png", "popup/japsetting.png"}, kPanelCorner, {0, 0}, 10},
    {{}, kPanelCorner, {0, 0}, 11},
    {{}, kPanelCorner, {0, 0}, 11},
    {{}, kPanelCorner, {0, 0}, 15, false},
}};

// The close button's pressed picture stands on the panel.
const SpriteLayout kClosePressed{{"popup/xbuttoncover.png"}, {373, 400}, {0, 0}, 15, false};

// Each button takes the press, the slide and the release in its own areas.
struct ButtonAreas {
    TouchArea down, move, up;
};
// An area reads left, right, bottom, top. The slide area reaches 20 further on each side than the
// press area: 438 to 558 across against 458 to 538.
constexpr ButtonAreas kCloseButton{{458, 538, 745, 825}, {438, 558, 725, 845}, {438, 558, 745, 825}};
constexpr ButtonAreas kMusicButton{{109, 303, 633, 743}, {134, 328, 633, 743}, {134, 328, 633, 743}};
constexpr ButtonAreas kEffectsButton{{321, 531, 633, 743}, {321, 531, 633, 743}, {321, 531, 633, 743}};
constexpr ButtonAreas kStoreButton{{109, 531, 505, 615}, {109, 531, 495, 605}, {109, 531, 505, 615}};
constexpr ButtonAreas kSocialButton{{109, 531, 377, 487}, {109, 531, 377, 487}, {109, 531, 377, 487}};

constexpr TouchTarget kTouchTargets[] = {
    {kCloseButton.down}, {kMusicButton.down}, {kEffectsButton.down}, {kStoreButton.down}, {kSocialButton.down},
};

}  // namespace

std::unique_ptr<SettingPopup> SettingPopup::createScene() {
    return buildNode<SettingPopup>();
}

TouchTargets SettingPopup::touchTargets() {
    return kTouchTargets;
}

bool SettingPopup::init() {
    setBackKeyListener([this] { backKeyReleased(); });
    listenWithButtons(*this, m_buttons);

    auto sprites = addSprites(*this, kSprites);
    m_switches.attach(sprites[MusicSwitch], sprites[EffectSwitch]);
    // A child of the panel, so its position counts from the panel's corner: 95 + 373 = 468 and 355
    // + 400 = 755, just inside the press area.
    Sprite* closePressed = addSprite(*sprites[Panel], kClosePressed);

    auto button = [&](const ButtonAreas& areas, Sprite* cover, Picture pressed, Point at, std::function<void()> sound,
                      std::function<void()> action) {
        PressButton b;
        b.down = areas.down;
        b.move = areas.move;
        b.up = areas.up;
        b.sound = std::move(sound);
        b.cover = cover;
        b.pressed = pressed;
        b.pressedPosition = at;
        b.action = std::move(action);
        m_buttons.add(std::move(b));
    };
    auto click = [this] { m_sound.menuclicksound(); };
    // The lambda keeps the pointer and not the text, so the address must outlive the button.
    auto open = [](const char* address) { return [address] { platform().device.openUrl(address); }; };
    button(
        kCloseButton, closePressed, {}, kClosePressed.position, [this] { m_sound.xbuttonsound(); },
        [this] { removeFromParent(); });
    // This button and the three after it share the one Pressed sprite, which is why each brings
    // its own picture and position.
    button(kMusicButton, sprites[Pressed], {"popup/menucover1.png"}, kPanelCorner, click,
           [this] { m_switches.switchMusic(); });
    button(kEffectsButton, sprites[Pressed], {"popup/menucover2.png"}, kPanelCorner, click,
           [this] { m_switches.switchEffects(); });
    button(kStoreButton, sprites[Pressed], {"popup/reviewcover.png"}, kPanelCorner, click, open(kStorePage));
    // Reuses the store button's picture 128 lower (355 - 227), the same distance as between the
    // two press areas (505 - 377).
    button(kSocialButton, sprites[Pressed], {"popup/reviewcover.png"}, {95, 227}, click, open(kSocialPage));

    m_switches.soundFunction();
    return true;
}

void SettingPopup::backKeyReleased() {
    // A count other than zero blocks the key. Storing 3 makes a repeated release stop here until
    // the count is zero again.
    if (m_saveData.getbackbuttoncnt() != 0) return;
    m_saveData.setbackbuttoncnt(3);
    m_sound.xbuttonsound();
    // Stays last, after the members have been used, because the popup may not outlive its removal.
    removeFromParent();
}

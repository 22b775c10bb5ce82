/*
 * Pairs the touch areas of each screen, popup and stage with words for the object meant and the
 * picture that shows it. The link is by position alone: the first entry of a row belongs to the
 * first area the screen lists, so a change to a screen's list needs the same change at the same
 * place here. Entries are built with four small functions, one for each kind of fit, which put
 * their arguments into the right fields. Every stage's row closes with the same two shared
 * entries, the menu button and then the item slot. The table holds views of string literals and is
 * only read.
 */
#pragma once

#include <string_view>
#include <vector>

// What each touch area of a screen, popup or room stands for, in the order
// of the screen's touchTargets(): the object a player aims at and the
// picture that draws it.
enum class Fit {
    // The picture is the object: most of it lies inside the area, and it
    // covers a fair share of the area.
    Drawn,
    // The object is a part of a larger picture (a button printed on its
    // card, the slot of the inventory bar): the area lies mostly on it.
    PartOf,
    // The area is larger than its object by design; the object, where it is
    // a picture of its own, lies inside it whole.
    Larger,
    // The object shows in no frame the scripts reach.
    Unseen,
};

// An aggregate with no constructor, filled by position in the functions below, so the order of the
// fields matters: three of the four are string views, and swapping two of them would still
// compile. The views own nothing. Literals live as long as the program, but a view of a temporary
// std::string would dangle once the entry is in the table.
struct AreaDrawing {
    // Says how the picture and the area are to be compared, so it decides what the picture field
    // means: for Drawn the whole picture is the object, for PartOf the object is only a piece of
    // it, and for Larger the picture is the smaller of the two.
    Fit fit;
    // Words for a reader, not a key. Stage3 has "the coin" twice and "the open cleaner" twice,
    // because two areas of one stage may stand for the same object, and each area needs an entry
    // of its own. Tell entries apart by their place in the row.
    std::string_view object;
    // A path of folder and file, such as "Stage/money.png". It isn't unique either: the three move
    // buttons of Stage2 all name Stage/movebutton.png. Unseen entries leave it empty, and so do
    // Larger ones whose area is a stretch of room or floor, such as "the stage grid".
    std::string_view picture;   // empty: nothing drawn stands for the area
    // Empty for Drawn, where the picture speaks for itself. The functions for the other three
    // kinds take the reason as a required argument, so an entry that departs from the plain case
    // can't be written without one.
    std::string_view why = {};  // for the by-design kinds
};

// One row of the table. Rows are found by name, so their own order carries no meaning, while the
// order inside a row does.
struct ScreenDrawings {
    // The class name of the screen, popup or stage, spelled as the touch test spells it for
    // targetsOf(), such as "IntroScene" or "Stage1". A class that is renamed needs its row renamed
    // too.
    std::string_view screen;
    // One entry for each area, repeats included. In Stage21 five entries come before the safe's
    // keys, so key 0 is at index 5 and key 9 at index 14, and the shared menu button and item slot
    // follow at 15 and 16. An entry left out would shift every later one onto the wrong area.
    std::vector<AreaDrawing> areas;
};

// For the plain case, where the picture is the object. It takes no reason, so an area that needs
// explaining belongs to one of the other kinds. Being constexpr, it can also build the shared
// constants below.
constexpr AreaDrawing drawn(std::string_view object, std::string_view picture) {
    // Three values for four fields: the reason falls back to its empty default.
    return {Fit::Drawn, object, picture};
}
// For an object printed on something bigger. Several areas may name one picture, as the three
// column buttons of Stage4 do, so a check can ask whether the area lies on the picture but not
// which button it is.
constexpr AreaDrawing partOf(std::string_view object, std::string_view picture, std::string_view why) {
    // The arguments follow the order of the fields: object, picture, reason.
    return {Fit::PartOf, object, picture, why};
}
// For areas wider than what they stand for. The picture may be "", as for "the floor" of Stage3,
// and then there is nothing to compare. With a picture, as for the tiles in the piano's lanes, the
// object is expected inside the area and not the other way round.
constexpr AreaDrawing larger(std::string_view object, std::string_view picture, std::string_view why) {
    // The picture is passed on even when it is empty, so the reason still lands in the last field.
    return {Fit::Larger, object, picture, why};
}
// For an object that has an area but appears in none of the frames the scripts show. The entry is
// still needed: in ClearGameOverScene the review or social button stands before the game list
// button, and without it the game list button would be matched with the wrong area.
constexpr AreaDrawing unseen(std::string_view object, std::string_view why) {
    // The empty braces hold the picture's place. Without them the reason would become the picture,
    // and the entry would seem to name a file.
    return {Fit::Unseen, object, {}, why};
}

// The frame's two areas after every stage's own.
inline constexpr AreaDrawing kMenuButton = drawn("the menu button", "Button/menu.png");
// Shared so that all 25 stages describe the slot alike; it comes after the menu button in each
// row. In Stage6 and Stage19 the same picture also appears as "the money bar", there as Drawn: the
// fit belongs to the area, not to the picture. Both shared entries are constants fixed at compile
// time, so they are ready before the table, which is filled when the program starts.
inline constexpr AreaDrawing kItemSlot =
    partOf("the item slot", "Stage/iteminventory.png", "the slot is the middle of the inventory bar's picture");

// clang-format off
inline const std::vector<ScreenDrawings> kAreaDrawings = {
    {"IntroScene", {drawn("the start button", "Button/startbutton.png")}},
    {"StoryScene", {drawn("the skip button", "Button/skipbutton.png")}},
    {"SelectScene", {
        drawn("the story button", "Button/storybutton.png"),
        drawn("the settings button", "Button/settingbutton.png"),
        larger("the stage grid", "", "one area over the 25 stage buttons; each button answers in its own cell"),
    }},
    {"SettingPopup", {
        partOf("the close button", "popup/setting.png", "printed on the settings card"),
        drawn("the music switch", "popup/backgroundbuttonon.png"),
        drawn("the sound switch", "popup/effectbuttonon.png"),
        partOf("the first card button", "popup/setting.png", "printed on the settings card"),
        partOf("the second card button", "popup/setting.png", "printed on the settings card"),
    }},
    {"BackButtonPopup", {
        partOf("the close button", "popup/endpopup.png", "printed on the quit card"),
        partOf("the quit button", "popup/endpopup.png", "printed on the quit card"),
    }},
    {"DescriptionPopup", {drawn("the close button", "popup/xcover.png")}},
    {"MenuPopup", {
        partOf("the close button", "popup/menupopup.png", "printed on the menu card"),
        drawn("the music switch", "popup/backgroundbuttonon.png"),
        drawn("the sound switch", "popup/effectbuttonon.png"),
        partOf("the stage list button", "popup/menupopup.png", "printed on the menu card"),
        drawn("the restart button", "Stage/nextengpopup.png"),
        partOf("the how-to-play button", "popup/menupopup.png", "printed on the menu card"),
        drawn("stage 10's coin on the card", "Stage/money.png"),
        drawn("stage 14's hammer on the card", "Stage/menumangchi.png"),
    }},
    {"GetItemPopup", {partOf("the OK button", "GetItem/getitem.png", "printed on the item card")}},
    {"FullPopup", {partOf("the OK button", "GetItem/itemfullpopup.png", "printed on the full-hands card")}},
    {"PianoPopup", {
        larger("a tile of lane 1", "Stage/pianobutton.png", "a lane: its tiles fall the whole height of it"),
        larger("a tile of lane 2", "Stage/pianobutton.png", "a lane: its tiles fall the whole height of it"),
        larger("a tile of lane 3", "Stage/pianobutton.png", "a lane: its tiles fall the whole height of it"),
        larger("a tile of lane 4", "Stage/pianobutton.png", "a lane: its tiles fall the whole height of it"),
        larger("a tile in the band", "Stage/pianobutton.png", "the band where tiles are hit, across all four lanes"),
    }},
    {"ClearGameOverScene", {
        partOf("the stage list button", "Button/gameoverbutton.png", "the results' three buttons are one picture"),
        partOf("the replay button", "Button/gameoverbutton.png", "the results' three buttons are one picture"),
        partOf("the next button", "Button/gameoverbutton.png", "the results' three buttons are one picture"),
        unseen("the review or social button", "the clock picks the link button; the scripts' clock shows the game list"),
        drawn("the game list button", "Button/gamelist.png"),
    }},
    {"Stage1", {
        drawn("the coin", "Stage/money.png"),
        drawn("the blanket", "Stage/ebul1.png"),
        drawn("the wardrobe", "Stage/wardrobe1.png"),
        drawn("the can opener", "Stage/canddage.png"),
        drawn("the can", "Stage/can1.png"),
        kMenuButton, kItemSlot,
    }},
    {"Stage2", {
        partOf("the left button", "Stage/movebutton.png", "the three move buttons are one picture"),
        partOf("the middle button", "Stage/movebutton.png", "the three move buttons are one picture"),
        partOf("the right button", "Stage/movebutton.png", "the three move buttons are one picture"),
        kMenuButton, kItemSlot,
    }},
    {"Stage3", {
        drawn("the coin", "Stage/money.png"),
        drawn("the cleaner", "Stage/cleangi.png"),
        partOf("the open cleaner", "Stage/cleangi2.png", "the open canister, right of the stand and hose"),
        drawn("the tongs", "Stage/jipge.png"),
        larger("the floor", "", "the floor band the cleaner is put down on"),
        partOf("the open cleaner", "Stage/cleangi2.png", "the open canister, right of the stand and hose"),
        drawn("the coin", "Stage/money.png"),
        kMenuButton, kItemSlot,
    }},
    {"Stage4", {
        partOf("column button 1", "Stage/sadaributton123.png", "the three column buttons are one picture"),
        partOf("column button 2", "Stage/sadaributton123.png", "the three column buttons are one picture"),
        partOf("column button 3", "Stage/sadaributton123.png", "the three column buttons are one picture"),
        kMenuButton, kItemSlot,
    }},
    {"Stage5", {
        drawn("the tree", "Stage/bigtree.png"),
        drawn("the apple", "Stage/apple.png"),
        larger("the fallen stick", "ItemInven/item2.png", "the stick lies thin across the floor: its length and a finger's height"),
        drawn("the coin", "Stage/money.png"),
        drawn("the trap", "Stage/dut1.png"),
        kMenuButton, kItemSlot,
    }},
    {"Stage6", {
        larger("the room", "", "a tap anywhere above the bar counts"),
        drawn("the money bar", "Stage/iteminventory.png"),
        kMenuButton, kItemSlot,
    }},
    {"Stage7", {
        drawn("the shovel", "Stage/sab.png"),
        drawn("the coin", "Stage/money.png"),
        larger("the ground", "", "the floor where the shovel digs, left of the coin"),
        kMenuButton, kItemSlot,
    }},
    {"Stage8", {
        partOf("the tree's crown", "Stage/bigtree.png", "the crown is the top of the tree's picture"),
        larger("the tree's trunk", "", "as wide as the crown, so a touch beside the trunk still shakes the tree"),
        drawn("the coin", "Stage/money.png"),
        drawn("the flute", "Stage/piri.png"),
        drawn("the fallen stick", "ItemInven/item2.png"),
        drawn("the snake", "Stage/snake1-1.png"),
        drawn("the snake", "Stage/snake1-1.png"),
        kMenuButton, kItemSlot,
    }},
    {"Stage9", {
        drawn("the fallen menu button", "Stage/menu.png"),
        drawn("the menu button's hook", "Stage/menucover.png"),
        kMenuButton, kItemSlot,
    }},
    {"Stage10", {
        partOf("the left button", "Stage/movebutton.png", "the three move buttons are one picture"),
        partOf("the middle button", "Stage/movebutton.png", "the three move buttons are one picture"),
        partOf("the right button", "Stage/movebutton.png", "the three move buttons are one picture"),
        kMenuButton, kItemSlot,
    }},
    {"Stage11", {larger("the room", "", "a tap anywhere in the room counts"), kMenuButton, kItemSlot}},
    {"Stage12", {
        drawn("item 21", "ItemInven/item21.png"),
        drawn("item 25", "ItemInven/item25.png"),
        drawn("the mantle", "Stage/mangto.png"),
        drawn("the bee suit", "Stage/beeot.png"),
        drawn("the coin", "Stage/money.png"),
        drawn("the dressed figure", "Stage/mangto1.png"),
        drawn("the mantle", "Stage/mangto.png"),
        drawn("the hive", "Stage/beehouse.png"),
        kMenuButton, kItemSlot,
    }},
    {"Stage13", {
        drawn("stone 1", "Stage/swingstone.png"),
        drawn("stone 2", "Stage/swingstone.png"),
        drawn("the watering can", "ItemInven/item4.png"),
        drawn("the fruit", "Item/tenme.png"),
        drawn("the coin", "Stage/money.png"),
        larger("the sapling", "Stage/tree0.png", "the sapling's watering area: the height the tree grows to"),
        partOf("the grown tree", "Stage/tree3.png", "its trunk and lower crown, where the stone is thrown"),
        kMenuButton, kItemSlot,
    }},
    {"Stage14", {
        partOf("column button 1", "Stage/sadaributton123.png", "the three column buttons are one picture"),
        partOf("column button 2", "Stage/sadaributton123.png", "the three column buttons are one picture"),
        partOf("column button 3", "Stage/sadaributton123.png", "the three column buttons are one picture"),
        drawn("the ladder", "Stage/sadari5.png"),
        kMenuButton, kItemSlot,
    }},
    {"Stage15", {
        partOf("the tree's crown", "Stage/bigtree.png", "the crown is the top of the tree's picture"),
        larger("the tree's trunk", "", "as wide as the crown, so a touch beside the trunk still shakes the tree"),
        drawn("the coin", "Stage/money.png"),
        drawn("the flute", "Stage/piri.png"),
        drawn("the golden flute", "Stage/goldpiri.png"),
        drawn("the snake", "Stage/snake2-1.png"),
        kMenuButton, kItemSlot,
    }},
    {"Stage16", {
        drawn("hammer 1", "Stage/mangchi.png"),
        drawn("hammer 2", "Stage/mangchi.png"),
        drawn("the fallen frame", "Stage/acja.png"),
        drawn("the coin", "Stage/money.png"),
        larger("the left nail", "", "a few points of the hung frame's picture: the wall around it counts"),
        larger("the right nail", "Stage/acja3.png", "a few points: the wall around it counts"),
        drawn("the wall's hole", "Stage/gum.png"),
        larger("the right nail", "Stage/acja3.png", "a few points: the frame is hung on it from anywhere around"),
        kMenuButton, kItemSlot,
    }},
    {"Stage17", {larger("the room", "", "a tap anywhere in the room counts"), kMenuButton, kItemSlot}},
    {"Stage18", {
        drawn("the clippers", "Stage/hairggang.png"),
        drawn("the lock of hair", "ItemInven/item6.png"),
        drawn("gift 8", "Stage/sonic2.png"),
        drawn("gift 7", "Stage/sonic1.png"),
        drawn("the coin", "Stage/money.png"),
        partOf("the husband's head", "Action/action5-1.png", "the head is the top of his picture"),
        drawn("the hose", "Stage/hosu1.png"),
        kMenuButton, kItemSlot,
    }},
    {"Stage19", {
        larger("the room", "", "a tap anywhere above the bar counts"),
        drawn("the money bar", "Stage/iteminventory.png"),
        kMenuButton, kItemSlot,
    }},
    {"Stage20", {
        drawn("stone 1", "Stage/swingstone.png"),
        drawn("stone 2", "Stage/swingstone.png"),
        drawn("the watering can", "ItemInven/item4.png"),
        drawn("gift 9", "Stage/sonic3.png"),
        drawn("gift 7", "Stage/sonic1.png"),
        drawn("the coin", "Stage/money.png"),
        larger("the ground", "", "the water soaks in wherever it is poured at the ground's height"),
        drawn("the hose", "Stage/hosu1.png"),
        kMenuButton, kItemSlot,
    }},
    {"Stage21", {
        drawn("the coin", "Stage/money.png"),
        drawn("the blanket", "Stage/ebul2.png"),
        drawn("the remote control", "Stage/remocon.png"),
        drawn("the wardrobe", "Stage/wardrobe1.png"),
        drawn("the wardrobe", "Stage/wardrobe1.png"),
        partOf("key 0", "Stage/gumgo1.png", "the keys are printed on the safe"),
        partOf("key 1", "Stage/gumgo1.png", "the keys are printed on the safe"),
        partOf("key 2", "Stage/gumgo1.png", "the keys are printed on the safe"),
        partOf("key 3", "Stage/gumgo1.png", "the keys are printed on the safe"),
        partOf("key 4", "Stage/gumgo1.png", "the keys are printed on the safe"),
        partOf("key 5", "Stage/gumgo1.png", "the keys are printed on the safe"),
        partOf("key 6", "Stage/gumgo1.png", "the keys are printed on the safe"),
        partOf("key 7", "Stage/gumgo1.png", "the keys are printed on the safe"),
        partOf("key 8", "Stage/gumgo1.png", "the keys are printed on the safe"),
        partOf("key 9", "Stage/gumgo1.png", "the keys are printed on the safe"),
        kMenuButton, kItemSlot,
    }},
    {"Stage22", {
        drawn("the coin", "Stage/money.png"),
        drawn("the charm on the wife", "Action/action27-5.png"),
        partOf("hand button 1", "Stage/kaizibutton.png", "the three hand buttons are one picture"),
        partOf("hand button 2", "Stage/kaizibutton.png", "the three hand buttons are one picture"),
        partOf("hand button 3", "Stage/kaizibutton.png", "the three hand buttons are one picture"),
        drawn("the husband's head", "Action/action26-5.png"),
        kMenuButton, kItemSlot,
    }},
    {"Stage23", {drawn("the coin", "Stage/money.png"), kMenuButton, kItemSlot}},
    {"Stage24", {drawn("the coin", "Stage/money.png"), kMenuButton, kItemSlot}},
    {"Stage25", {
        drawn("coin 1", "Stage/money.png"),
        drawn("coin 2", "Stage/money.png"),
        drawn("coin 3", "Stage/money.png"),
        drawn("coin 4", "Stage/money.png"),
        drawn("coin 5", "Stage/money.png"),
        drawn("coin 6", "Stage/money.png"),
        drawn("coin 7", "Stage/money.png"),
        drawn("the game list button", "Button/gamelist.png"),
        kMenuButton, kItemSlot,
    }},
};
// clang-format on

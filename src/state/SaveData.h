#pragma once

#include <string_view>

// The game's memory beyond one screen or one run: progress, the two sound
// switches, and the values screens and popups leave for each other. Holds
// nothing itself; every instance reads and writes the same store. The
// back-key lock and "mystage" add to the stored value, every other setter
// replaces it.
class SaveData {
public:
    void setbackbuttoncnt(int value) { add("backbuttoncnt", value); }
    int getbackbuttoncnt() const { return read("backbuttoncnt"); }
    void seteffectsoundonoff(int value) { replace("effectsoundonoff", value); }
    int geteffectsoundonoff() const { return read("effectsoundonoff"); }
    void setbackgroundsoundonoff(int value) { replace("backgroundsoundonoff", value); }
    int getbackgroundsoundonoff() const { return read("backgroundsoundonoff"); }
    void setMystage(int value) { add("mystage", value); }
    int getMystage() const { return read("mystage"); }
    void setselectstage(int value) { replace("selectstage", value); }
    int getselectstage() const { return read("selectstage"); }
    void setcleargameover(int value) { replace("cleargameover", value); }
    int getcleargameover() const { return read("cleargameover"); }
    void setstage1hintcnt(int value) { replace("stage1hintcnt", value); }
    int getstage1hintcnt() const { return read("stage1hintcnt"); }
    void setmenuonoff(int value) { replace("menuonoff", value); }
    int getmenuonoff() const { return read("menuonoff"); }
    void setmenumoney(int value) { replace("menumoney", value); }
    int getmenumoney() const { return read("menumoney"); }
    void setpiano1onoff(int value) { replace("piano1onoff", value); }
    int getpiano1onoff() const { return read("piano1onoff"); }
    void setitemscnt(int value) { replace("getitemscnt", value); }
    int getgetitemscnt() const { return read("getitemscnt"); }
    void setokonoff(int value) { replace("okonoff", value); }
    int getokonoff() const { return read("okonoff"); }
    void setitemfullonoff(int value) { replace("itemfullonoff", value); }
    int getitemfullonoff() const { return read("itemfullonoff"); }
    void setgameovercnt(int value) { replace("gameovercnt", value); }
    int getgameovercnt() const { return read("gameovercnt"); }
    void setwhatgetmoney(int value) { replace("whatgetmoney", value); }
    int getwhatgetmoney() const { return read("whatgetmoney"); }
    void settutorialcnt(int value) { replace("tutorialcnt", value); }
    int gettutorialcnt() const { return read("tutorialcnt"); }
    void setstorycnt(int value) { replace("storycnt", value); }
    int getstorycnt() const { return read("storycnt"); }
    void setendpopuponoff(int value) { replace("endpopuponoff", value); }
    int getendpopuponoff() const { return read("endpopuponoff"); }
    void setadscnt(int value) { replace("adscnt", value); }
    int getadscnt() const { return read("adscnt"); }
    void setavadscnt(int value) { replace("avadscnt", value); }
    int getavadscnt() const { return read("avadscnt"); }
    void setlv19plus(int value) { replace("lv19plus", value); }
    int getlv19plus() const { return read("lv19plus"); }
    void setlv15plus(int value) { replace("lv15plus", value); }
    int getlv15plus() const { return read("lv15plus"); }

private:
    static void replace(std::string_view key, int value);
    static void add(std::string_view key, int delta);
    static int read(std::string_view key);
};

// Clears the back-key lock the way the entry card and the menu's close
// button do, by adding minus its value. The minus wraps, so even a damaged
// lowest value clears instead of overflowing.
inline void clearBackKeyLock(SaveData& saveData) {
    const unsigned lock = static_cast<unsigned>(saveData.getbackbuttoncnt());
    saveData.setbackbuttoncnt(static_cast<int>(0u - lock));
}

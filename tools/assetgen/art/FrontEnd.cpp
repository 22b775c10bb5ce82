// The front end's drawings and every text on them, in the three languages.

#include "tools/assetgen/art/FrontEndDrawings.h"
#include "tools/assetgen/kit/Words.h"

namespace {

// Columns are key, English, Korean, Japanese, and the order is all that tells the languages apart.
// Drawing code asks for a text by its key as a plain string, as drawMenuButton does with
// "hud.menu", so the compiler does not notice a key renamed here alone. "hud.stage" follows a
// number drawn as a separate picture: stage 7 reads "7 of 25" in English, and the 25 is written
// out in each language. Some texts stand under two keys, such as "button.settings" and
// "settings.title", and changing one leaves the other as it was.
constexpr Words kWords[] = {
    {"logo.studio", "Sock Drawer Studio", "양말서랍 스튜디오", "くつした引き出しスタジオ"},
    {"logo.line", "small games, hidden treasures", "작은 게임, 숨은 보물", "小さなゲーム、かくれたお宝"},
    {"title.name", "STASH", "스태시", "スタッシュ"},
    {"title.tagline", "Get the coin. Don't get caught.", "동전을 챙겨라. 들키지 말고!",
     "コインをゲット。バレないように！"},
    {"button.start", "Start", "시작", "スタート"},
    {"button.story", "Story", "스토리", "ストーリー"},
    {"button.settings", "Settings", "설정", "設定"},
    {"button.skip", "Skip", "건너뛰기", "スキップ"},
    {"select.heading", "Choose a stage", "스테이지 선택", "ステージをえらぼう"},
    {"entry.card", "STAGE", "스테이지", "ステージ"},
    {"hud.menu", "Menu", "메뉴", "メニュー"},
    {"hud.stage", "of 25", "번째 방 / 25", "部屋目 / 25"},
    {"result.clear", "Clear!", "클리어!", "クリア！"},
    {"result.gameover", "Failed!", "실패!", "しっぱい！"},
    {"result.list", "Stages", "목록", "一覧"},
    {"result.next", "Next", "다음", "つぎへ"},
    {"link.review", "Rate this game", "리뷰 남기기", "レビューを書く"},
    {"link.social", "Follow us", "팔로우하기", "フォローする"},
    {"link.games", "More games", "다른 게임", "ほかのゲーム"},
    {"settings.title", "Settings", "설정", "設定"},
    {"switch.music", "Music", "음악", "音楽"},
    {"switch.effects", "Sounds", "효과음", "効果音"},
    {"switch.on", "ON", "켬", "オン"},
    {"switch.off", "OFF", "끔", "オフ"},
    {"menu.title", "Paused", "일시정지", "ポーズ"},
    {"menu.list", "Stage list", "스테이지 목록", "ステージ一覧"},
    {"menu.restart", "Retry", "다시", "リトライ"},
    {"menu.howto", "How to play", "게임 방법", "あそびかた"},
    {"quit.question", "Leave the game?", "게임을 끝낼까요?", "ゲームをやめる？"},
    {"quit.button", "Quit", "종료", "やめる"},
    {"item.got", "You got an item!", "아이템 획득!", "アイテムゲット！"},
    {"item.full", "Hands full!", "손이 꽉 찼어요!", "もう持てない！"},
    {"item.fulltext", "Use what you carry first.", "가진 아이템부터 써 보세요.", "持っているものを先に使おう。"},
    {"item.ok", "OK", "확인", "OK"},
    {"ads.notice", "An ad is on its way.\nThanks for playing!", "곧 광고가 나와요.\n플레이해 줘서 고마워요!",
     "まもなく広告がはじまります。\n遊んでくれてありがとう！"},
    {"howto.title", "How to play", "게임 방법", "あそびかた"},
    {"howto.tap", "Tap things to try them!", "물건을 터치해 보세요!", "ものをタッチしてみよう！"},
    {"howto.drag", "Drag your item onto things!", "아이템을 끌어다 놓아 보세요!", "アイテムをドラッグして使おう！"},
};

// The first word of a call picks the row and the rest become the function's arguments, counted
// from 0 after that word: "stagebutton 7 locked" runs drawStageButton, which reads 7 as number 0
// and finds the flag "locked". Every function here takes a canvas and a call. drawMenuButton and
// drawShelfWood take other parameters, so they are not listed; drawHudMenuButton and
// drawInventoryBar call them with values worked out from the canvas.
constexpr Art kArt[] = {
    {"logo", drawLogo},
    {"title", drawTitle},
    {"intro", drawIntro},
    {"wall", drawWallPicture},
    {"black", drawBlack},
    {"heading", drawHeading},
    {"entrycard", drawEntryCard},
    {"preview", drawStagePreview},
    {"goldcoin", drawGoldCoin},
    {"button", drawLabelButton},
    {"shade", drawPressShade},
    {"stagebutton", drawStageButton},
    {"highlight", drawStageHighlight},
    {"hudnumber", drawHudNumber},
    {"hudstage", drawHudStageWord},
    {"segment", drawSegmentDigit},
    {"timerplate", drawTimerPlate},
    {"hudmenu", drawHudMenuButton},
    {"menupatch", drawMenuPatch},
    {"inventory", drawInventoryBar},
    {"fruit", drawFruit},
    {"resultlabel", drawResultLabel},
    {"resultbar", drawResultBar},
    {"nextlock", drawNextLock},
    {"resultcover", drawResultCover},
    {"linkbutton", drawLinkButton},
    {"gamelist", drawGameListButton},
    {"settings", drawSettingsPanel},
    {"menucard", drawMenuCard},
    {"switch", drawSwitch},
    {"closecover", drawCloseCover},
    {"closelock", drawCloseLock},
    {"quitpanel", drawQuitPanel},
    {"quittext", drawQuitText},
    {"itemcard", drawItemCard},
    {"adnotice", drawAdNotice},
    {"howtopanel", drawHowToPlayPanel},
    {"howtotitle", drawHowToPlayTitle},
    {"howtotext", drawHowToPlayText},
    {"howtoroom", drawHowToPlayRoom},
    {"wardrobe", drawWardrobe},
    {"towel", drawTowel},
    {"shelf", drawShelf},
    {"flowerpot", drawFlowerPot},
};

}  // namespace

// Hands out a view of the static table, which the caller may keep but not change. Being constexpr,
// the table is complete before any run-time initialiser could ask for it.
std::span<const Art> frontEndArt() {
    return kArt;
}

// The kWords meant here is this file's own: the unnamed namespace keeps it apart from the table of
// the same name in EarlyRooms.cpp, and the same holds for kArt.
std::span<const Words> frontEndWords() {
    return kWords;
}

// The words of the browser game's page around the canvas: what it says
// while the game loads, when the game cannot run or keep the progress, and
// when a new version is ready. stash-pagewords writes them for the page;
// {reason} stands for a reason the page is given.

#include "tools/assetgen/kit/Words.h"

namespace {

// A row gives the key, then the English, Korean and Japanese text, in the order of kLangs; the
// values go in by position, so a swapped pair would still compile and show the wrong language.
// Rows with {reason} spell it the same in every language and add their own full stop: for the
// reason "no memory", page.failed reads "The game cannot start: no memory." Long texts are split
// into neighbouring literals, which C++ joins with nothing between them: the space after "what
// changes" belongs to the text, and a comma at the split would push the later texts one place on.
constexpr Words kWords[] = {
    {"page.name", "Stash", "스태시", "スタッシュ"},
    {"page.description", "A touch puzzle game: help a husband get hold of a coin in 25 rooms.",
     "터치 퍼즐 게임: 25개의 방에서 남편이 동전을 손에 넣도록 도와주세요.",
     "タッチで遊ぶパズルゲーム：25の部屋で、夫がコインを手に入れるのを手伝おう。"},
    {"page.loading", "Loading…", "불러오는 중…", "読み込み中…"},
    {"page.turn", "Turn your phone upright to play", "휴대폰을 세로로 세워서 플레이하세요",
     "スマホをたてにして遊んでね"},
    {"page.noscript", "The game needs JavaScript, which this browser has switched off.",
     "이 게임은 자바스크립트가 필요한데, 이 브라우저에서는 꺼져 있어요.",
     "このゲームにはJavaScriptが必要ですが、このブラウザではオフになっています。"},
    {"page.no-wasm", "This browser cannot run the game: it has no WebAssembly.",
     "이 브라우저에서는 게임을 실행할 수 없어요: WebAssembly를 지원하지 않아요.",
     "このブラウザではゲームを動かせません：WebAssemblyに対応していません。"},
    {"page.no-canvas", "This browser cannot run the game: it cannot draw on a canvas.",
     "이 브라우저에서는 게임을 실행할 수 없어요: 캔버스에 그릴 수 없어요.",
     "このブラウザではゲームを動かせません：キャンバスに描画できません。"},
    {"page.no-program", "The game cannot start: its program could not be loaded.",
     "게임을 시작할 수 없어요: 프로그램을 불러오지 못했어요.",
     "ゲームを始められません：プログラムを読み込めませんでした。"},
    {"page.failed", "The game cannot start: {reason}.", "게임을 시작할 수 없어요: {reason}.",
     "ゲームを始められません：{reason}。"},
    {"page.stopped", "The game has stopped: {reason}. Reload the page to play again.",
     "게임이 멈췄어요: {reason}. 다시 하려면 페이지를 새로 고치세요.",
     "ゲームが止まりました：{reason}。もう一度遊ぶにはページを再読み込みしてください。"},
    {"page.damaged", "The offline copy of the game is damaged. Open the page once while online to repair it.",
     "오프라인용으로 저장된 게임이 손상됐어요. 온라인 상태에서 페이지를 한 번 열면 고쳐져요.",
     "オフライン用に保存したゲームが壊れています。オンラインのときに一度ページを開くと直ります。"},
    {"page.ended", "The game has ended. Reload the page to play again.",
     "게임이 끝났어요. 다시 하려면 페이지를 새로 고치세요.",
     "ゲームを終了しました。もう一度遊ぶにはページを再読み込みしてください。"},
    {"page.second-tab",
     "The game is open in another tab of this browser. It starts here as soon as that tab is closed.",
     "이 브라우저의 다른 탭에서 게임이 열려 있어요. 그 탭을 닫으면 여기서 바로 시작해요.",
     "このブラウザの別のタブでゲームが開いています。そのタブを閉じると、ここで始まります。"},
    {"page.storage-full",
     "The browser's storage for this page is full: the game goes on from the progress kept so far, but what changes "
     "now lasts only until the page is closed.",
     "이 페이지의 브라우저 저장 공간이 가득 찼어요: 지금까지 저장된 진행 상황으로 계속하지만, 지금부터 바뀌는 것은 "
     "페이지를 닫을 때까지만 남아요.",
     "このページのためのブラウザの保存領域がいっぱいです：これまで保存された進み具合から続けますが、これから変わる"
     "ことはページを閉じるまでしか残りません。"},
    {"page.nothing-kept",
     "This browser does not let the page keep data: your progress lasts only until the page is closed.",
     "이 브라우저는 페이지가 데이터를 저장하지 못하게 해요: 진행 상황은 페이지를 닫을 때까지만 남아요.",
     "このブラウザではページがデータを保存できません：進み具合はページを閉じるまでしか残りません。"},
    {"page.update-later", "A new version of the game is ready: it starts the next time you open the game.",
     "새 버전이 준비됐어요: 다음에 게임을 열 때부터 시작돼요.",
     "新しいバージョンの準備ができました：次にゲームを開いたときから始まります。"},
    {"page.update-now", "A new version of the game is ready.", "새 버전이 준비됐어요.",
     "新しいバージョンの準備ができました。"},
    {"page.update-reload", "Start it now", "지금 시작하기", "今すぐ始める"},
};

}  // namespace

// The array sits in the unnamed namespace, so this function is the one way to it from other
// sources. The span takes its length from the array, so a new row needs no count changed. It
// points at kWords itself, which has static storage, so the span stays valid for the whole run of
// the program and its rows are read-only.
std::span<const Words> pageWords() {
    return kWords;
}

#pragma once

#include <functional>
#include <string>

namespace engine::sdl {

// The browser build's ways for text to leave and enter the game (the page's side is in
// WebPage.js and the scripts below): the clipboard, the share sheet, a download, a file the
// player picks, a link to a puzzle; and the browser's hold on the game's storage.
//
// Text from the page reaches the game as a file in memory (WebTransfer::InboxPath), written
// by the page before it calls the game, so no string crosses between the two by pointer.
namespace WebTransfer {

inline constexpr const char* InboxPath = "/tmp/sudoku-inbox.txt";
// The page cuts longer texts to one byte more than this before they are read into memory,
// so that the game's readers see them as too large.
inline constexpr double MaxInboxBytes = 16.0 * 1024 * 1024;

// The Clipboard API's text, asked for with the player's leave; it comes back as a paste
// (ctrl+V with the text on SDL's clipboard).
void AskForText();
void Write(const std::string& text);
// The system share sheet, where the page has one. False without one.
bool Share(const std::string& text);
// The page's address without its fragment, e.g. "https://example.org/sudoku/".
std::string PageAddress();
void OfferDownload(const std::string& fileName, const std::string& text);
// The page's file chooser; the chosen file's text reaches `done` in a later frame.
void AskForFile(std::function<void(std::string text)> done);
// Called when the page has put a chosen file's text in the inbox.
void FileChosen();
// Stores what is waiting, then loads the page again.
void Reload();
void RequestPersistentStorage();
// "Storage: ..." for the settings; "" before the browser has answered.
std::string StorageStatus();
// The puzzle text of a "#p=" link the page was opened with ("" without one); the fragment is
// taken off the address, so a reload does not open it again.
std::string TakeLinkedPuzzle();
// The inbox's text, emptied; "" when there is none.
std::string TakeInbox();

}  // namespace WebTransfer

}  // namespace engine::sdl

/*
 * Passes text between the game and the page's script. Outgoing strings cross as UTF-8 pointers
 * that the script side turns into its own strings during the call. Incoming text goes through the
 * inbox file, which TakeInbox reads and removes. The page's address and a linked puzzle are
 * fetched within one call, while a chosen file comes later: FileChosen hands it to the callback
 * AskForFile stored.
 */
#include "engine/sdl/WebTransfer.h"

#include <emscripten/emscripten.h>

#include <utility>

#include "engine/Files.h"

namespace engine::sdl {

namespace {

// One slot: a second AskForFile replaces the callback of the first, and it stays set after it has
// run.
std::function<void(std::string)> fileChosen;

EM_JS(void, PageAskForClipboard, (), { Module['sudokuPage'].askForClipboard(); });
EM_JS(void, PageWriteClipboard, (const char* text), { Module['sudokuPage'].writeClipboard(UTF8ToString(text)); });
EM_JS(int, PageShare, (const char* text), { return Module['sudokuPage'].share(UTF8ToString(text)) ? 1 : 0; });
EM_JS(void, PageDownload, (const char* name, const char* text),
      { Module['sudokuPage'].download(UTF8ToString(name), UTF8ToString(text)); });
EM_JS(void, PageChooseFile, (), { Module['sudokuPage'].chooseFile(); });
EM_JS(void, PageReload, (), { Module['sudokuPage'].reload(); });
EM_JS(void, PageRequestPersistence, (), { Module['sudokuPage'].requestPersistence(); });
// 0 not known yet, 1 granted, 2 not granted.
EM_JS(int, PagePersistence, (), { return Module['sudokuPage'].persistence(); });
EM_JS(int, PageTakeLinkedPuzzle, (), { return Module['sudokuPage'].takeLinkedPuzzle() ? 1 : 0; });
EM_JS(void, PageWriteAddress, (), { Module['sudokuPage'].writeAddress(); });

}  // namespace

void WebTransfer::AskForText()
{
    PageAskForClipboard();
}

void WebTransfer::Write(const std::string& text)
{
    PageWriteClipboard(text.c_str());
}

bool WebTransfer::Share(const std::string& text)
{
    return PageShare(text.c_str()) != 0;
}

std::string WebTransfer::PageAddress()
{
    // The page has to write the inbox before this returns, since it is read on the next line.
    PageWriteAddress();
    return TakeInbox();
}

void WebTransfer::OfferDownload(const std::string& fileName, const std::string& text)
{
    PageDownload(fileName.c_str(), text.c_str());
}

void WebTransfer::AskForFile(std::function<void(std::string text)> done)
{
    fileChosen = std::move(done);
    PageChooseFile();
}

void WebTransfer::FileChosen()
{
    // Taken even when no callback is set, so the text does not stay behind for the next reader of
    // the inbox.
    std::string text = TakeInbox();
    if (fileChosen) {
        fileChosen(std::move(text));
    }
}

void WebTransfer::Reload()
{
    PageReload();
}

void WebTransfer::RequestPersistentStorage()
{
    PageRequestPersistence();
}

std::string WebTransfer::StorageStatus()
{
    switch (PagePersistence()) {
    case 1: return "Storage: this browser keeps your progress.";
    case 2: return "Storage: this browser may clear your progress to free space; export it to keep a copy.";
    default: return {};
    }
}

std::string WebTransfer::TakeLinkedPuzzle()
{
    return PageTakeLinkedPuzzle() != 0 ? TakeInbox() : std::string();
}

std::string WebTransfer::TakeInbox()
{
    // One byte over the cap is let through, so that the reader says the text is too large.
    core::Result<std::string> text = Files::ReadText(InboxPath, static_cast<std::uintmax_t>(MaxInboxBytes) + 1);
    // Removed whether or not the read succeeded; a failed read then gives an empty string, the
    // same as no text.
    Files::Remove(InboxPath);
    return text ? std::move(text).Value() : std::string();
}

}  // namespace engine::sdl

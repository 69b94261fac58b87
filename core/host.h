#pragma once

#include <optional>
#include <string>

#include "core/phrase.h"

namespace cw {

enum class Icon { None, Stop, Question, Exclamation, Information };
enum class Buttons { Ok, OkCancel, YesNo, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct Size {
    int width = 0;
    int height = 0;
};

// What the rules ask of the window around them. The Qt windows implement it with real
// dialogs; tests implement it with scripted answers.
class Host {
public:
    virtual ~Host() = default;
    virtual Answer ShowMessage(const std::string& text, const std::string& title, Icon icon,
                               Buttons buttons) = 0;
    // The same box with a line of detail under its text (which file, what went wrong). A host
    // with no place for it shows the box without it.
    virtual Answer ShowMessageWithDetail(const std::string& text, const std::string& title,
                                         Icon icon, Buttons buttons, const std::string& detail) {
        (void)detail;
        return ShowMessage(text, title, icon, buttons);
    }
    // A box whose text is a template filled with names or numbers: a window that speaks the
    // player's language translates it as a whole; a host without translations shows English.
    virtual Answer ShowPhrase(const Phrase& text, const std::string& title, Icon icon,
                              Buttons buttons) {
        return ShowMessage(English(text), title, icon, buttons);
    }
    // The same with a line of detail that is a phrase too.
    virtual Answer ShowPhraseWithDetail(const Phrase& text, const std::string& title, Icon icon,
                                        Buttons buttons, const Phrase& detail) {
        return ShowMessageWithDetail(English(text), title, icon, buttons, English(detail));
    }
    // nullopt when the player cancels.
    virtual std::optional<std::string> AskText(const std::string& prompt,
                                               const std::string& title) = 0;
    // The table's inner size in pixels, used by the layouts.
    virtual Size TableSize() const = 0;
    virtual Size ScreenSize() const = 0;
    // The table is designed for a window of this inner size; the window takes it, centred on the
    // screen, unless it scales the table to a size of its own.
    virtual void SizeTable(int width, int height) = 0;
    virtual void RequestRepaint() = 0;
    // The menu state changed; the window mirrors it.
    virtual void MenuChanged() = 0;
    // Asks the window to close the table (it calls the close-down of the lifecycle).
    virtual void CloseTable() = 0;
    // topic 0 opens the contents.
    virtual void OpenHelp(int topic) = 0;
    // A write to the settings file failed after its message: the program ends.
    virtual void Quit() = 0;
    // The game is won; the win's message box follows. A window may celebrate behind it.
    virtual void CelebrateWin() {}
};

}  // namespace cw

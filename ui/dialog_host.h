#pragma once

#include <QWidget>
#include <functional>

#include "core/host.h"

namespace cw {

// Message and input boxes for windows that hold no card table.
class DialogHost : public Host {
public:
    explicit DialogHost(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    Answer ShowMessage(const std::string& text, const std::string& title, Icon icon,
                       Buttons buttons) override;
    Answer ShowMessageWithDetail(const std::string& text, const std::string& title, Icon icon,
                                 Buttons buttons, const std::string& detail) override;
    Answer ShowPhrase(const Phrase& text, const std::string& title, Icon icon,
                      Buttons buttons) override;
    Answer ShowPhraseWithDetail(const Phrase& text, const std::string& title, Icon icon,
                                Buttons buttons, const Phrase& detail) override;
    std::optional<std::string> AskText(const std::string& prompt,
                                       const std::string& title) override;
    Size TableSize() const override { return {}; }
    Size ScreenSize() const override;
    void SizeTable(int, int) override {}
    void RequestRepaint() override {}
    void MenuChanged() override {}
    void CloseTable() override {}
    void OpenHelp(int) override {}
    void Quit() override;

private:
    QWidget* parent_;
};

// While set, message boxes print their title and text on stderr and give the answer that keeps
// the player's data instead of opening: the program is ending and no one will answer.
void SetMessagesToStderr(bool on);

// The shared message box of every window, for a text marked in the "Message" context; a detail goes
// under the text, in the box's smaller informative text, adding no button. `painted` runs once the
// box's first frame, its text and buttons in it, has been painted.
Answer ShowQtMessage(QWidget* parent, const std::string& text, const std::string& title, Icon icon,
                     Buttons buttons, const std::string& detail = "",
                     std::function<void()> painted = {});
// The same for a text marked in the "Message" context, or a template with its parts.
Answer ShowQtMessage(QWidget* parent, const Phrase& text, const std::string& title, Icon icon,
                     Buttons buttons, const Phrase& detail = {},
                     std::function<void()> painted = {});
std::optional<std::string> AskQtText(QWidget* parent, const std::string& prompt,
                                     const std::string& title);

}  // namespace cw

#include "ui/dialog_host.h"

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <utility>

#include "ui/translations.h"

namespace cw {

namespace {

QMessageBox::Icon ToQtIcon(Icon icon) {
    switch (icon) {
        case Icon::Stop:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::Exclamation:
            return QMessageBox::Warning;
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
            return QMessageBox::Ok;
        case Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Buttons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

Answer FromQtButton(int button) {
    switch (button) {
        case QMessageBox::Ok:
            return Answer::Ok;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Retry:
            return Answer::Retry;
        default:
            return Answer::Cancel;
    }
}

// A message box sizes itself to its text and buttons only, so a short text with a long title
// ("Congratulations!") gets a title bar too narrow for the title beside the frame's buttons.
class TitledMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    std::function<void()> painted;

protected:
    // The box paints before its children in one pass; once the pass is over, the whole first
    // frame is done.
    void paintEvent(QPaintEvent* event) override {
        QMessageBox::paintEvent(event);
        if (painted) QTimer::singleShot(0, this, std::exchange(painted, nullptr));
    }

    // The box rebuilds its layout whenever its contents change and takes its size from it when
    // shown, so the room for the title is added here, last.
    void showEvent(QShowEvent* event) override {
        if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
            QFont titleFont = font();
            titleFont.setBold(true);  // title bars mostly use a bold face
            const int width = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + 120;
            grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
        }
        QMessageBox::showEvent(event);
    }
};

}  // namespace

namespace {
bool messagesToStderr = false;
}  // namespace

void SetMessagesToStderr(bool on) {
    messagesToStderr = on;
}

Answer ShowQtMessage(QWidget* parent, const std::string& text, const std::string& title, Icon icon,
                     Buttons buttons, const std::string& detail, std::function<void()> painted) {
    // Below ui/ the texts are marked in the "Message" context and stay English, as they are
    // on stderr; a text not marked comes back as it is.
    return ShowQtMessage(parent, Marked("Message", text), title, icon, buttons, Verbatim(detail),
                         std::move(painted));
}

Answer ShowQtMessage(QWidget* parent, const Phrase& text, const std::string& title, Icon icon,
                     Buttons buttons, const Phrase& detail, std::function<void()> painted) {
    if (messagesToStderr) {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), English(text).c_str());
        if (!detail.text.empty()) std::fprintf(stderr, "%s\n", English(detail).c_str());
        switch (buttons) {
            case Buttons::YesNo:
                return Answer::No;
            case Buttons::OkCancel:
            case Buttons::RetryCancel:
                return Answer::Cancel;
            case Buttons::Ok:
                break;
        }
        return Answer::Ok;
    }
    QString body = Translated(text);
    body.replace("\r\n", "\n").replace('\r', '\n');
    TitledMessageBox box(ToQtIcon(icon), QCoreApplication::translate("Message", title.c_str()),
                         body.trimmed(), ToQtButtons(buttons), parent);
    box.setObjectName("messageBox");
    if (!detail.text.empty()) box.setInformativeText(Translated(detail));
    box.painted = std::move(painted);
    return FromQtButton(box.exec());
}

std::optional<std::string> AskQtText(QWidget* parent, const std::string& prompt,
                                     const std::string& title) {
    if (messagesToStderr) return std::nullopt;
    bool ok = false;
    QString text = QInputDialog::getText(
        parent, QCoreApplication::translate("Message", title.c_str()),
        QCoreApplication::translate("Message", prompt.c_str()), QLineEdit::Normal, "", &ok);
    if (!ok) return std::nullopt;
    return text.toStdString();
}

Answer DialogHost::ShowMessage(const std::string& text, const std::string& title, Icon icon,
                               Buttons buttons) {
    return ShowQtMessage(parent_, text, title, icon, buttons);
}

Answer DialogHost::ShowMessageWithDetail(const std::string& text, const std::string& title,
                                         Icon icon, Buttons buttons, const std::string& detail) {
    return ShowQtMessage(parent_, text, title, icon, buttons, detail);
}

Answer DialogHost::ShowPhrase(const Phrase& text, const std::string& title, Icon icon,
                              Buttons buttons) {
    return ShowQtMessage(parent_, text, title, icon, buttons);
}

Answer DialogHost::ShowPhraseWithDetail(const Phrase& text, const std::string& title, Icon icon,
                                        Buttons buttons, const Phrase& detail) {
    return ShowQtMessage(parent_, text, title, icon, buttons, detail);
}

std::optional<std::string> DialogHost::AskText(const std::string& prompt,
                                               const std::string& title) {
    return AskQtText(parent_, prompt, title);
}

Size DialogHost::ScreenSize() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    QSize s = screen ? screen->geometry().size() : QSize(1024, 768);
    return {s.width(), s.height()};
}

// As in the table window: the program ends at once, writing nothing more.
void DialogHost::Quit() {
    std::_Exit(1);
}

}  // namespace cw

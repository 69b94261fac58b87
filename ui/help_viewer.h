#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <vector>

#include "store/help_file.h"

class QPushButton;
class QTextBrowser;
class QUrl;

namespace cw {

// The help window: one topic of the help file at a time, with links between topics. The windows
// share one viewer, which stays open beside the game.
class HelpViewer : public QDialog {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the help file at the topic (ContentsTopic for the contents) in the shared viewer,
    // creating it on first use. A file that is missing or damaged gets a warning box and
    // nothing else.
    static void OpenHelp(QWidget* parent, const QString& helpFilePath, int topic);
    // The shared viewer; nullptr until OpenHelp makes one, and again once its parent is gone.
    static HelpViewer* Instance();

    // Replaces the topics shown and forgets the Back history.
    void SetHelpFile(HelpFile file);
    // Shows the topic, remembering the one shown before for Back.
    void ShowTopic(int number);
    // -1 before any topic was shown.
    int CurrentTopic() const { return current_; }

private:
    void Display(int number);
    void FollowLink(const QUrl& url);
    void GoBack();
    void UpdateButtons();

    HelpFile file_;
    std::vector<int> history_;
    int current_ = -1;
    QTextBrowser* browser_;
    QPushButton* contentsButton_;
    QPushButton* backButton_;
};

// The languages that have a help file of their own, "Cardwrt2.<language>.hlp" beside the English
// one.
const QStringList& HelpLanguages();

struct ChosenHelp {
    QString path;
    HelpFile file;
};

// The help in `language` ("" English) when it is one of HelpLanguages() and its file beside
// `englishPath` loads; otherwise the English file as loaded (which may itself be missing or
// damaged), so that a broken translation never hides the help.
ChosenHelp LoadHelpFor(const QString& englishPath, const QString& language);

inline void OpenHelp(QWidget* parent, const QString& helpFilePath, int topic) {
    HelpViewer::OpenHelp(parent, helpFilePath, topic);
}

}  // namespace cw

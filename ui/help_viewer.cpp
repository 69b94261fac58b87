#include "ui/help_viewer.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

#include "ui/screen_fit.h"
#include "ui/translations.h"

namespace cw {

namespace {

QString WindowTitle() {
    return HelpViewer::tr("Cardwright Help");
}

// QTextBrowser understands only simple CSS, and sizes headings by their level whatever the CSS
// says.
QString PageStyle() {
    return QStringLiteral(
        "h1 { color: #1d4f2a; margin-bottom: 6px; }"
        "h2 { color: #1d4f2a; margin-top: 14px; margin-bottom: 4px; }"
        "h3 { color: #2f6b3c; margin-top: 8px; margin-bottom: 2px; }"
        "p { margin-top: 4px; margin-bottom: 6px; }"
        "ul { margin-top: 2px; margin-bottom: 6px; -qt-list-indent: 1; }"
        "li { margin-bottom: 3px; }"
        "a { color: #1a5fb4; }");
}

QPointer<HelpViewer>& SharedViewer() {
    static QPointer<HelpViewer> viewer;
    return viewer;
}

QString MissingTopicPage(int number) {
    //: %1 the topic asked for; keep the link's address as it is.
    return HelpViewer::tr(
               "<h1>Topic not found</h1><p>The help file has no topic number %1.</p>"
               "<p><a href=\"topic:%2\">Go to the contents</a></p>")
        .arg(number)
        .arg(ContentsTopic);
}

HelpFile LoadFrom(const QString& path) {
    return LoadHelpFile(QFile::encodeName(path).toStdString());
}

}  // namespace

const QStringList& HelpLanguages() {
    static const QStringList languages{QStringLiteral("de"), QStringLiteral("es"),
                                       QStringLiteral("fr")};
    return languages;
}

ChosenHelp LoadHelpFor(const QString& englishPath, const QString& language) {
    if (HelpLanguages().contains(language)) {
        const QFileInfo english(englishPath);
        const QString translated = english.dir().filePath(english.completeBaseName() + '.' +
                                                          language + '.' + english.suffix());
        HelpFile file = LoadFrom(translated);
        if (file.Loaded()) return {translated, std::move(file)};
    }
    return {englishPath, LoadFrom(englishPath)};
}

HelpViewer::HelpViewer(QWidget* parent)
    : QDialog(parent),
      browser_(new QTextBrowser(this)),
      contentsButton_(new QPushButton(tr("&Contents"), this)),
      backButton_(new QPushButton(tr("&Back"), this)) {
    setModal(false);
    setSizeGripEnabled(true);
    setWindowTitle(WindowTitle());
    resize(640, 560);

    browser_->setObjectName(QStringLiteral("helpBrowser"));
    // Links are ours to follow: the browser itself would try to load "topic:" as a file.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    browser_->document()->setDefaultStyleSheet(PageStyle());
    browser_->document()->setDocumentMargin(12);

    contentsButton_->setObjectName(QStringLiteral("contentsButton"));
    backButton_->setObjectName(QStringLiteral("backButton"));
    backButton_->setShortcut(QKeySequence::Back);
    auto* closeButton = new QPushButton(tr("C&lose"), this);
    // Enter in the dialog must not close it while the reader is in the text.
    for (QPushButton* button : {contentsButton_, backButton_, closeButton}) {
        button->setAutoDefault(false);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contentsButton_);
    buttons->addWidget(backButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);

    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::FollowLink);
    connect(contentsButton_, &QPushButton::clicked, this, [this] { ShowTopic(ContentsTopic); });
    connect(backButton_, &QPushButton::clicked, this, &HelpViewer::GoBack);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    UpdateButtons();
}

void HelpViewer::OpenHelp(QWidget* parent, const QString& helpFilePath, int topic) {
    QWidget* owner = parent ? parent->window() : nullptr;
    ChosenHelp chosen = LoadHelpFor(helpFilePath, CurrentLanguage());
    HelpFile& file = chosen.file;
    const QString shownPath = QDir::toNativeSeparators(chosen.path);
    if (file.State == HelpFileState::Missing) {
        QMessageBox::warning(owner, WindowTitle(),
                             tr("The help file could not be found at %1.").arg(shownPath));
        return;
    }
    if (!file.Loaded()) {
        QMessageBox::warning(owner, WindowTitle(),
                             tr("The help file at %1 is damaged and cannot be shown (%2).")
                                 .arg(shownPath, QString::fromStdString(file.Problem)));
        return;
    }

    QPointer<HelpViewer>& viewer = SharedViewer();
    if (!viewer) {
        viewer = new HelpViewer(owner);
    } else if (viewer->parentWidget() != owner) {
        // A viewer owned by a window that closes goes with it; follow the window that asks.
        viewer->setParent(owner, viewer->windowFlags());
    }
    viewer->SetHelpFile(std::move(file));
    viewer->ShowTopic(topic);
    if (!viewer->isVisible()) CentreOnScreen(*viewer);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

HelpViewer* HelpViewer::Instance() {
    return SharedViewer().data();
}

void HelpViewer::SetHelpFile(HelpFile file) {
    file_ = std::move(file);
    history_.clear();
    current_ = -1;
    UpdateButtons();
}

void HelpViewer::ShowTopic(int number) {
    if (current_ >= 0 && current_ != number) history_.push_back(current_);
    Display(number);
}

void HelpViewer::Display(int number) {
    current_ = number;
    if (const HelpTopic* topic = file_.FindTopic(number)) {
        browser_->setHtml(QString::fromStdString(topic->Body));
        //: %1 the topic's title, from the help file.
        setWindowTitle(tr("Cardwright Help - %1").arg(QString::fromStdString(topic->Title)));
    } else {
        browser_->setHtml(MissingTopicPage(number));
        setWindowTitle(tr("Cardwright Help - Topic not found"));
    }
    UpdateButtons();
}

void HelpViewer::FollowLink(const QUrl& url) {
    if (url.scheme() == QStringLiteral("topic")) {
        const int number = ParseTopicNumber(url.path().toStdString());
        if (number >= 0) ShowTopic(number);
        return;
    }
    const QString scheme = url.scheme();
    if (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) {
        QDesktopServices::openUrl(url);
    }
}

void HelpViewer::GoBack() {
    if (history_.empty()) return;
    const int previous = history_.back();
    history_.pop_back();
    Display(previous);
}

void HelpViewer::UpdateButtons() {
    backButton_->setEnabled(!history_.empty());
    contentsButton_->setEnabled(current_ != ContentsTopic);
}

}  // namespace cw

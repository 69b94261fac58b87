#include "ui/about_box.h"

#include <QCoreApplication>
#include <QDate>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "core/cardlib.h"
#include "ui/effects.h"
#include "ui/joker_card.h"
#include "ui/screen_fit.h"
#include "ui/translations.h"

namespace cw {

namespace {

constexpr int FanLeft = 10;
constexpr int FanBack = 3;
constexpr int FanFace = 40;
// The colour the zoom grows in: the middle of the backdrop's blue.
const QColor ZoomColor(0, 0, 160);

const char* const Context = "cw::AboutSol";
const char* const Warning = QT_TRANSLATE_NOOP(
    "cw::AboutSol",
    "This program may be copied and given away freely, as long as it is passed on unchanged "
    "and nothing is charged for it.");
const char* const Author =
    QT_TRANSLATE_NOOP("cw::AboutSol",
                      "Made by the Cardwright developers.\n"
                      "May your aces come early and your kings find empty columns.");
const char* const Quote = QT_TRANSLATE_NOOP(
    "cw::AboutSol",
    "\"A sturdy lad from New Hampshire or Vermont, who in turn tries all the professions, who "
    "teams it, farms it, peddles, keeps a school, preaches, edits a newspaper, goes to Congress, "
    "buys a township, and so forth, in successive years, and always, like a cat, falls on his "
    "feet, is worth a hundred of these city dolls. He walks abreast with his days, and feels no "
    "shame in not 'studying a profession,' for he does not postpone his life, but lives "
    "already. He has not one chance, but a hundred chances.\"\n"
    "          Ralph Waldo Emerson, \"Self-Reliance\" (1841)");

QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // White on the dark-blue backdrop.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

// The release's name and date; the date is written as the language of the texts writes dates.
QString ProgramName() {
    //: The release date's format, as QDate::toString reads it.
    const QString format = AboutSol::tr("MMMM d, yyyy");
    const QString date = TextLocale().toString(QDate(1996, 2, 29), format);
    //: %1 the version, %2 the release date.
    return AboutSol::tr("Cardwright version %1\n%2").arg(QStringLiteral("2.0a"), date);
}

QString Translated(const char* text) {
    return QCoreApplication::translate(Context, text);
}

}  // namespace

AboutSol::AboutSol(int faceUpOffset, QWidget* parent)
    : QDialog(parent), faceUpOffset_(std::clamp(faceUpOffset, 0, 40)) {
    setObjectName("AboutSol");
    setWindowTitle(tr("About Cardwright"));
    setModal(false);

    lblProgName_ = MakeLabel("lblProgName", ProgramName(), this);
    QFont title = lblProgName_->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.25);
    lblProgName_->setFont(title);
    lblWarning_ = MakeLabel("lblWarning", Translated(Warning), this);
    lblAuthor_ = MakeLabel("lblAuthor", Translated(Author), this);
    lblQuote_ = MakeLabel("lblQuote", Translated(Quote), this);
    QFont quoteFont = lblQuote_->font();
    quoteFont.setItalic(true);
    lblQuote_->setFont(quoteFont);
    cmdOk_ = new QPushButton(tr("&OK"), this);
    cmdOk_->setObjectName("cmdOk");
    cmdOk_->setDefault(true);

    auto* text = new QVBoxLayout;
    text->setSpacing(10);
    text->addWidget(lblProgName_);
    text->addWidget(lblWarning_);
    text->addWidget(lblAuthor_);
    text->addWidget(lblQuote_);
    text->addStretch(1);
    text->addWidget(cmdOk_, 0, Qt::AlignRight);

    auto* layout = new QHBoxLayout(this);
    // The fan is painted, not laid out: keep its width clear of the text.
    const int fanWidth = FanLeft + 2 * faceUpOffset_ + CardWidth + 16;
    layout->setContentsMargins(fanWidth, 14, 16, 14);
    layout->addLayout(text);

    connect(cmdOk_, &QPushButton::clicked, this, &QDialog::accept);

    const int textWidth = 380;
    for (QLabel* label : {lblProgName_, lblWarning_, lblAuthor_, lblQuote_})
        label->setFixedWidth(textWidth);
    adjustSize();
    setMinimumHeight(std::max(height(), CardHeight + 40));
    CentreOnScreen(*this);
}

QPoint AboutSol::CardPlace(int which) const {
    const int y = (height() - CardHeight) / 4;
    return QPoint(FanLeft + which * faceUpOffset_, y);
}

void AboutSol::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintGradient(painter, rect());
    const qreal dpr = devicePixelRatioF();
    cards_.Build(dpr);
    if (joker_.isNull() || joker_.devicePixelRatio() != dpr) joker_ = RenderJoker(dpr);
    cards_.DrawBack(painter, CardPlace(0), FanBack);
    cards_.DrawFace(painter, CardPlace(1), FanFace);
    painter.drawPixmap(CardPlace(2), joker_);
}

void AboutSol::showEvent(QShowEvent* event) {
    // Only the first showing zooms; the window system's own re-shows do not.
    if (!zoomed_ && !event->spontaneous()) {
        zoomed_ = true;
        ZoomOpen(frameGeometry(), ZoomColor);
    }
    QDialog::showEvent(event);
}

AboutSol* ShowAboutBox(int faceUpOffset, QWidget* parent) {
    // A second request (Ctrl+A held down, the picture clicked twice) brings the open box forward.
    static QPointer<AboutSol> open;
    if (open) {
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* box = new AboutSol(faceUpOffset, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
    open = box;
    return box;
}

}  // namespace cw

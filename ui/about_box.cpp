#include "ui/about_box.h"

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

namespace cw {

namespace {

constexpr int FanLeft = 10;
constexpr int FanBack = 3;
constexpr int FanFace = 40;
// The colour the zoom grows in: the middle of the backdrop's blue.
const QColor ZoomColor(0, 0, 160);

const char* const ProgName = "Cardwright version 2.0a\nFebruary 29, 1996";
const char* const Warning =
    "This program may be copied and given away freely, as long as it is passed on unchanged "
    "and nothing is charged for it.";
const char* const Author =
    "Made by the Cardwright developers.\n"
    "May your aces come early and your kings find empty columns.";
const char* const Quote =
    "\"A sturdy lad from New Hampshire or Vermont, who in turn tries all the professions, who "
    "teams it, farms it, peddles, keeps a school, preaches, edits a newspaper, goes to Congress, "
    "buys a township, and so forth, in successive years, and always, like a cat, falls on his "
    "feet, is worth a hundred of these city dolls. He walks abreast with his days, and feels no "
    "shame in not 'studying a profession,' for he does not postpone his life, but lives "
    "already. He has not one chance, but a hundred chances.\"\n"
    "          Ralph Waldo Emerson, \"Self-Reliance\" (1841)";

QLabel* MakeLabel(const char* name, const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // White on the dark-blue backdrop.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

}  // namespace

AboutSol::AboutSol(int faceUpOffset, QWidget* parent)
    : QDialog(parent), faceUpOffset_(std::clamp(faceUpOffset, 0, 40)) {
    setObjectName("AboutSol");
    setWindowTitle("About Cardwright");
    setModal(false);

    lblProgName_ = MakeLabel("lblProgName", ProgName, this);
    QFont title = lblProgName_->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.25);
    lblProgName_->setFont(title);
    lblWarning_ = MakeLabel("lblWarning", Warning, this);
    lblAuthor_ = MakeLabel("lblAuthor", Author, this);
    lblQuote_ = MakeLabel("lblQuote", Quote, this);
    QFont quoteFont = lblQuote_->font();
    quoteFont.setItalic(true);
    lblQuote_->setFont(quoteFont);
    cmdOk_ = new QPushButton("&OK", this);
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

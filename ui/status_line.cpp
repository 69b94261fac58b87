#include "ui/status_line.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "games/progress.h"
#include "session/game_clock.h"

namespace cw {

// The size a label of the widest text and the same margins asks for, worked out as the label
// does it without making one: its three layouts of the text cost more than the field.
ClockField::ClockField(const QString& widest, QWidget* parent) : QWidget(parent) {
    constexpr int Margin = 6;
    const QRect text = QFontMetrics(QApplication::font("QLabel"))
                           .boundingRect(0, 0, 2000 - 2 * Margin, 2000, Qt::AlignLeft, widest);
    hint_ = QSize(text.width() + 2 * Margin, text.height());
}

void ClockField::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    // A plain widget has no text that assistive technology could read.
    setAccessibleName(text);
    update();
}

void ClockField::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&p, rect().adjusted(6, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter,
                          option.palette, isEnabled(), text_, QPalette::WindowText);
}

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent) {
    setObjectName("statusLine");
    //: The status line's name for a screen reader.
    setAccessibleName(tr("Status line"));
    setSizeGripEnabled(false);
    verdict_ = AddField("lblVerdict", false);
    hint_ = AddField("lblHint", false);
    looking_ = AddField("lblLooking", false);
    verdict_->setAccessibleDescription(tr("Solver verdict"));
    deal_ = AddField("lblDeal", true);
    deal_->setAccessibleDescription(tr("Deal number"));
    moves_ = AddField("lblMoves", true);
    moves_->setAccessibleDescription(tr("Moves"));
    //: %1 is the time played, hours:minutes:seconds.
    time_ = new ClockField(tr("Time: %1").arg("00:00:00"), this);
    time_->setObjectName("lblTime");
    time_->setAccessibleDescription(tr("Time"));
    addPermanentWidget(time_);
    home_ = AddField("lblHome", true);
    home_->setAccessibleDescription(tr("Cards home"));
    redeals_ = AddField("lblRedeals", true);
    redeals_->setAccessibleDescription(tr("Redeals left"));
    // Shown from the start, so that the line has its full height before the first deal.
    ShowMoves(0);
    ShowTime(0);
    tick_.setInterval(1000);
    connect(&tick_, &QTimer::timeout, this, [this] {
        if (onTick) onTick();
    });
    tick_.start();
}

QLabel* StatusLine::AddField(const char* name, bool permanent) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setContentsMargins(6, 0, 6, 0);
    label->hide();
    if (permanent)
        addPermanentWidget(label);
    else
        addWidget(label, 1);
    return label;
}

// A blank field takes no room, so the line shows just what is known.
void StatusLine::SetText(QLabel* label, const QString& text) {
    if (label->text() == text) return;
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

void StatusLine::SetDealNumber(std::optional<uint32_t> number) {
    //: %1 is the number of the deal.
    SetText(deal_, number ? tr("Deal %1").arg(*number) : QString());
}

void StatusLine::SetVerdict(const QString& verdict) {
    SetText(verdict_, verdict);
    //: What a screen reader says of the status line's verdict; %1 is the verdict.
    verdict_->setAccessibleName(verdict.isEmpty() ? QString() : tr("Verdict: %1").arg(verdict));
    // A search under way is no verdict, and one verdict kept through many moves is told once.
    if (verdict.isEmpty() || verdict.endsWith(QChar(0x2026)) || verdict == toldVerdict_) return;
    toldVerdict_ = verdict;
    emit verdictCame(verdict_->accessibleName());
}

void StatusLine::SetHint(const QString& hint) {
    SetText(hint_, hint);
}

void StatusLine::ShowLookingForDeal(bool looking) {
    SetText(looking_, looking ? tr("Looking for a winnable deal...") : QString());
}

void StatusLine::ShowMoves(int moves) {
    //: %1 is how many moves the player has made.
    SetText(moves_, tr("Moves: %1").arg(moves));
}

void StatusLine::ShowProgress(const GameProgress& progress) {
    //: %1 cards are on the foundations, of %2 in the game.
    SetText(
        home_,
        tr("Home: %1 of %2").arg(QString::number(progress.home), QString::number(progress.total)));
    //: %1 is how many more times the cards may be dealt again.
    SetText(redeals_,
            progress.redealsLeft ? tr("Redeals left: %1").arg(*progress.redealsLeft) : QString());
    //: What a screen reader says of the cards home: %1 cards on the foundations, of %2.
    home_->setAccessibleName(
        tr("Cards home: %1 of %2")
            .arg(QString::number(progress.home), QString::number(progress.total)));
}

void StatusLine::ShowTime(std::optional<long long> seconds) {
    //: %1 is the time played, hours:minutes:seconds.
    SetTime(seconds ? tr("Time: %1").arg(QString::fromStdString(ClockText(*seconds))) : QString());
}

void StatusLine::SetTime(const QString& text) {
    time_->setText(text);
    time_->setVisible(!text.isEmpty());
}

void StatusLine::PaintNow() {
    if (!isVisible()) return;
    if (layout()) layout()->activate();
    repaint();
}

QString StatusLine::FieldText(const QString& name) const {
    const auto* field = findChild<QWidget*>(name);
    return field ? field->property("text").toString() : QString();
}

}  // namespace cw

#include "ui/statistics_dialog.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "store/statistics.h"
#include "store/statistics_text.h"
#include "ui/effects.h"
#include "ui/screen_fit.h"

namespace cw {

namespace {

// The labels sit on the dark-blue backdrop, so they are white on nothing.
void MakeReadableOnGradient(QLabel& label) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label.setPalette(palette);
    label.setAutoFillBackground(false);
}

QFont FixedPitchFont(const QFont& base) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(base.pointSizeF() > 0 ? base.pointSizeF() + 1 : 11);
    return font;
}

}  // namespace

StatisticsDialog::StatisticsDialog(SettingsFile& settings, std::string playerName,
                                   std::string gameName, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      playerName_(std::move(playerName)),
      gameName_(std::move(gameName)) {
    setObjectName("Statistics");
    setWindowTitle(tr("Statistics"));
    setModal(true);

    lblName_ = new QLabel(this);
    lblName_->setObjectName("lblName");
    lblName_->setAlignment(Qt::AlignCenter);
    QFont nameFont = lblName_->font();
    nameFont.setBold(true);
    lblName_->setFont(nameFont);
    MakeReadableOnGradient(*lblName_);

    lblStats_ = new QLabel(this);
    lblStats_->setObjectName("lblStats");
    lblStats_->setFont(FixedPitchFont(font()));
    lblStats_->setTextFormat(Qt::PlainText);
    MakeReadableOnGradient(*lblStats_);

    cmdClear_ = new QPushButton(tr("&Clear"), this);
    cmdClear_->setObjectName("cmdClear");
    cmdClear_->setAutoDefault(false);
    cmdOk_ = new QPushButton(tr("&Ok"), this);
    cmdOk_->setObjectName("cmdOk");
    cmdOk_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdClear_);
    buttons->addWidget(cmdOk_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(14);
    layout->addWidget(lblName_);
    layout->addWidget(lblStats_, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(cmdClear_, &QPushButton::clicked, this, [this] { Clear(); });
    connect(cmdOk_, &QPushButton::clicked, this, &QDialog::accept);

    FillLabels();
    setMinimumWidth(300);
    adjustSize();
    CentreOnScreen(*this);
}

void StatisticsDialog::FillLabels() {
    //: %1 the player's name, %2 the game's name.
    lblName_->setText(
        tr("%1's statistics for %2")
            .arg(QString::fromStdString(playerName_), QString::fromStdString(gameName_)));
    const int32_t wins = ReadWins(settings_, gameName_, playerName_);
    const int32_t losses = ReadLosses(settings_, gameName_, playerName_);
    const QString lines = QCoreApplication::translate(StatisticsTextContext, StatisticsTemplate);
    lblStats_->setText(QString::fromStdString(StatisticsLines(wins, losses, lines.toStdString())));
}

void StatisticsDialog::Clear() {
    // A failed write has already been reported and is ending the program; the second one is
    // not tried then.
    if (WriteWins(settings_, gameName_, playerName_, 0))
        WriteLosses(settings_, gameName_, playerName_, 0);
    FillLabels();
}

void StatisticsDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintGradient(painter, rect());
}

}  // namespace cw

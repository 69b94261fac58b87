#include "ui/back_color_dialog.h"

#include <QColorDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "session/view_options.h"
#include "ui/color_value.h"
#include "ui/screen_fit.h"

namespace cw {

namespace {

// The caption above the swatch, naming the game shown.
QString CurrentName(const QString& game) {
    //: %1 a game's name.
    return Backgrnd::tr("Background Color of %1").arg(game);
}

std::optional<QColor> AskSystemForColor(QColor initial, QWidget* parent) {
    const QColor chosen = QColorDialog::getColor(initial, parent, Backgrnd::tr("Color"));
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}

}  // namespace

Backgrnd::Backgrnd(std::array<uint32_t, GameSlots>& backColors, SettingsFile& settings,
                   std::string playerName, std::vector<std::string> gameNames, QWidget* parent)
    : QDialog(parent),
      chooseColor(AskSystemForColor),
      backColors_(backColors),
      settings_(settings),
      playerName_(std::move(playerName)),
      gameNames_(std::move(gameNames)) {
    setObjectName("Backgrnd");
    setWindowTitle(tr("Background Color"));
    setModal(true);

    lstGames_ = new QListWidget(this);
    lstGames_->setObjectName("lstGames");
    lblCurrentName_ = new QLabel(CurrentName(QString()), this);
    lblCurrentName_->setObjectName("lblCurrentName");
    lblColor_ = new QLabel(this);
    lblColor_->setObjectName("lblColor");
    lblColor_->setFixedSize(120, 80);
    lblColor_->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblColor_->setAutoFillBackground(true);
    cmdChange_ = new QPushButton(tr("&Change Color"), this);
    cmdChange_->setObjectName("cmdChange");
    cmdOK_ = new QPushButton(tr("&Ok"), this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setDefault(true);
    cmdCancel_ = new QPushButton(tr("&Cancel"), this);
    cmdCancel_->setObjectName("cmdCancel");

    // Room for the longest caption, so that the dialog keeps its size from game to game.
    const QFontMetrics metrics(lblCurrentName_->font());
    int widest = 0;
    for (const std::string& name : gameNames_) {
        lstGames_->addItem(QString::fromStdString(name));
        widest =
            std::max(widest, metrics.horizontalAdvance(CurrentName(QString::fromStdString(name))));
    }
    lblCurrentName_->setMinimumWidth(widest + 4);
    lstGames_->setFixedWidth(lstGames_->sizeHintForColumn(0) +
                             lstGames_->verticalScrollBar()->sizeHint().width() +
                             2 * lstGames_->frameWidth() + 12);
    lstGames_->setFixedHeight(lstGames_->sizeHintForRow(0) * 13 + 2 * lstGames_->frameWidth());

    auto* side = new QVBoxLayout;
    side->addWidget(lblCurrentName_);
    side->addWidget(lblColor_, 0, Qt::AlignHCenter);
    side->addWidget(cmdChange_);
    side->addStretch(1);
    side->addWidget(cmdOK_);
    side->addWidget(cmdCancel_);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lstGames_);
    layout->addLayout(side);

    connect(lstGames_, &QListWidget::currentRowChanged, this, [this] { ShowSelectedGame(); });
    connect(cmdChange_, &QPushButton::clicked, this, [this] { ChangeColor(); });
    connect(cmdOK_, &QPushButton::clicked, this, [this] { StoreAndClose(); });
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);

    if (lstGames_->count() > 0) lstGames_->setCurrentRow(0);
    ShowSelectedGame();
    adjustSize();
    CentreOnScreen(*this);
}

void Backgrnd::ShowSelectedGame() {
    const QListWidgetItem* item = lstGames_->currentItem();
    shownGame_ = 0;
    if (item == nullptr) return;
    const std::string text = item->text().toStdString();
    const auto found = std::find(gameNames_.begin(), gameNames_.end(), text);
    const auto index = found - gameNames_.begin();
    if (found == gameNames_.end() || index + 1 >= static_cast<long>(backColors_.size())) return;
    shownGame_ = static_cast<int>(index + 1);
    lblCurrentName_->setText(CurrentName(item->text()));
    SetSwatch(ColorFromValue(backColors_[static_cast<size_t>(shownGame_)]));
}

void Backgrnd::SetSwatch(QColor color) {
    swatch_ = color;
    QPalette palette = lblColor_->palette();
    palette.setColor(QPalette::Window, color);
    lblColor_->setPalette(palette);
}

void Backgrnd::ChangeColor() {
    if (shownGame_ == 0 || !chooseColor) return;
    const std::optional<QColor> chosen = chooseColor(swatch_, this);
    if (chosen && chosen->isValid()) SetSwatch(*chosen);
}

void Backgrnd::StoreAndClose() {
    if (shownGame_ != 0) {
        WriteTableColour(settings_, playerName_, shownGame_, ColorValue(swatch_), backColors_);
    }
    accept();
}

}  // namespace cw

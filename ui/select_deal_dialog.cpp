#include "ui/select_deal_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/random_source.h"

namespace cw {

QValidator::State DealNumberValidator::validate(QString& input, int&) const {
    if (input.isEmpty()) return Intermediate;
    if (input.size() > 10) return Invalid;
    for (QChar c : input)
        if (c < '0' || c > '9') return Invalid;
    if (ParseDealNumber(input.toStdString())) return Acceptable;
    // Only zeros so far can still become a number; anything else is too large already.
    return input.toULongLong() == 0 ? Intermediate : Invalid;
}

SelectDealDialog::SelectDealDialog(uint32_t current, QWidget* parent) : QDialog(parent) {
    setObjectName("SelectDeal");
    setWindowTitle(tr("Select Deal"));
    auto* layout = new QVBoxLayout(this);
    const QString prompt =
        current == NoDealNumber
            ? tr("The number of this deal is not known.\nDeal number (1 to 4294967295):")
            //: %1 the deal's number.
            : tr("This is deal %1.\nDeal number (1 to 4294967295):").arg(current);
    lblDeal_ = new QLabel(prompt, this);
    lblDeal_->setObjectName("lblDeal");
    layout->addWidget(lblDeal_);
    txtDeal_ = new QLineEdit(this);
    txtDeal_->setObjectName("txtDeal");
    txtDeal_->setValidator(new DealNumberValidator(txtDeal_));
    if (current != NoDealNumber) txtDeal_->setText(QString::number(current));
    txtDeal_->selectAll();
    lblDeal_->setBuddy(txtDeal_);
    layout->addWidget(txtDeal_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (Chosen()) accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto enableOk = [this] { ok_->setEnabled(Chosen().has_value()); };
    connect(txtDeal_, &QLineEdit::textChanged, this, enableOk);
    enableOk();
}

std::optional<uint32_t> SelectDealDialog::Chosen() const {
    return ParseDealNumber(txtDeal_->text().toStdString());
}

std::optional<uint32_t> SelectDealDialog::Ask(QWidget* parent, uint32_t current) {
    SelectDealDialog dialog(current, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Chosen();
}

}  // namespace cw

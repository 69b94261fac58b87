#pragma once

#include <QDialog>
#include <QValidator>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace cw {

// Deal numbers 1..4294967295, past the 2^31 - 1 where Qt's integer validator stops.
class DealNumberValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// The Select Deal box: the number of the deal on the table, preselected for typing over.
class SelectDealDialog : public QDialog {
    Q_OBJECT

public:
    SelectDealDialog(uint32_t current, QWidget* parent = nullptr);

    // The number typed, when it is one.
    std::optional<uint32_t> Chosen() const;
    QLineEdit* field() const { return txtDeal_; }
    QLabel* label() const { return lblDeal_; }

    // Shows the box modally; the chosen number, or nullopt when it was cancelled.
    static std::optional<uint32_t> Ask(QWidget* parent, uint32_t current);

private:
    QLabel* lblDeal_ = nullptr;
    QLineEdit* txtDeal_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace cw

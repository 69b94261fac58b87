#pragma once

#include <QStatusBar>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

class QLabel;

namespace cw {

struct GameProgress;

// A field of one fixed width whose text may change every second: a label would ask the whole
// line to lay itself out, and so repaint every field, at each change.
class ClockField : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)

public:
    ClockField(const QString& widest, QWidget* parent);
    QString text() const { return text_; }
    void setText(const QString& text);
    QSize sizeHint() const override { return hint_; }
    QSize minimumSizeHint() const override { return hint_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QSize hint_;
};

// The table's status line: the solver's verdict on the left; the deal number, moves, time, cards
// home and redeals left on the right. Each field is named for assistive technology by what it
// shows, the verdict and cards home in words of their own. Each field changes only when its text
// does, so a still table repaints nothing here but the clock, once a second.
class StatusLine : public QStatusBar {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent = nullptr);

    // Empty (nullopt / "") leaves the field blank.
    void SetDealNumber(std::optional<uint32_t> number);
    void SetVerdict(const QString& verdict);
    // The move a hint marks, in words, or "Thinking..." while it is looked for.
    void SetHint(const QString& hint);
    // While New Game waits for a deal proven winnable.
    void ShowLookingForDeal(bool looking);
    void ShowMoves(int moves);
    void ShowProgress(const GameProgress& progress);
    // nullopt: the time is not known (a restored game whose time did not belong to it).
    void ShowTime(std::optional<long long> seconds);

    // Lays the fields out for their texts and paints them before this returns: for a box about
    // to open, whose own event loop would come too late for the player looking at the line.
    void PaintNow();

    // The text of a field by its name: "lblDeal", "lblMoves", "lblTime", "lblHome",
    // "lblRedeals", "lblVerdict", "lblHint", "lblLooking".
    QString FieldText(const QString& name) const;

    // Called once a second while the line exists.
    std::function<void()> onTick;

signals:
    // A new verdict, in the words assistive technology is given: "Verdict: Winnable".
    void verdictCame(const QString& verdict);

private:
    QLabel* AddField(const char* name, bool permanent);
    static void SetText(QLabel* label, const QString& text);
    void SetTime(const QString& text);

    QLabel* verdict_;
    QLabel* hint_;
    QLabel* looking_;
    QLabel* deal_;
    QLabel* moves_;
    ClockField* time_;
    QLabel* home_;
    QLabel* redeals_;
    QTimer tick_;
    QString toldVerdict_;
};

}  // namespace cw

/*
 * Exercises a StatusLine on its own, with no game behind it. One test fills its fields through the
 * setters and compares three readings of each: the visible text, the accessible name and the
 * accessible description. The other sends a run of verdicts through SetVerdict and collects what
 * verdictCame emits. Fields are looked up by object name, so the strings here must match the names
 * the widget gives its children.
 */
#include "ui/status_line.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "games/progress.h"

namespace cw {
namespace {

QString AccessibleName(const StatusLine& line, const char* field) {
    auto* widget = line.findChild<QWidget*>(field);
    if (!widget) return "(missing)";
    QAccessibleInterface* part = QAccessible::queryAccessibleInterface(widget);
    return part ? part->text(QAccessible::Name) : "(no interface)";
}

TEST(StatusLine, EachFieldIsNamedForAssistiveTechnologyAndKeepsItsText) {
    StatusLine line;
    line.SetDealNumber(7);
    line.ShowMoves(12);
    // The argument counts seconds: 65 is one minute and five seconds, shown as 1:05 with the
    // seconds padded to two digits.
    line.ShowTime(65);
    GameProgress progress;
    progress.home = 3;
    progress.total = 52;
    progress.redealsLeft = 2;
    line.ShowProgress(progress);
    line.SetVerdict("Winnable");
    struct Field {
        const char* name;
        const char* shown;
        const char* told;
    };
    const Field fields[] = {
        {"lblDeal", "Deal 7", "Deal 7"},
        {"lblMoves", "Moves: 12", "Moves: 12"},
        {"lblTime", "Time: 1:05", "Time: 1:05"},
        {"lblHome", "Home: 3 of 52", "Cards home: 3 of 52"},
        {"lblRedeals", "Redeals left: 2", "Redeals left: 2"},
        {"lblVerdict", "Winnable", "Verdict: Winnable"},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(line.FieldText(f.name).toStdString(), f.shown);
        EXPECT_EQ(AccessibleName(line, f.name).toStdString(), f.told);
        auto* widget = line.findChild<QWidget*>(f.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_FALSE(widget->accessibleDescription().isEmpty()) << "the field says what it is";
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&line)->text(QAccessible::Name), "Status line");
}

TEST(StatusLine, AVerdictIsToldOnceWhenItComesAndASearchIsNotTold) {
    StatusLine line;
    QStringList told;
    QObject::connect(&line, &StatusLine::verdictCame,
                     [&told](const QString& verdict) { told.append(verdict); });
    const QString searching = QString::fromUtf8("Searching\u2026");
    // "Winnable" comes three times, with a search or an empty verdict between, yet is emitted
    // once: neither gap makes it news again. Only the different last verdict adds a second entry,
    // so eight calls give two.
    for (const QString& verdict :
         {searching, QString("Winnable"), searching, QString("Winnable"), QString(),
          QString("Winnable"), searching, QString("Cannot be won from here")})
        line.SetVerdict(verdict);
    EXPECT_EQ(told, QStringList({"Verdict: Winnable", "Verdict: Cannot be won from here"}));
}

}  // namespace
}  // namespace cw

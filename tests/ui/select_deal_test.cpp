/*
 * Checks choosing a deal by number at three levels: the validator alone, the dialog built
 * directly, and the Game menu entry in a running form. The last goes through a fixture that opens
 * game 1 with deal 31, then answers the dialog from a queued callback while the menu action is
 * still running. Deal numbers above the signed 32-bit range recur throughout, so a narrowing to
 * int would show.
 */
#include "ui/select_deal_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "games/catalogue.h"
#include "session/commands.h"
#include "store/statistics.h"
#include "support/fixtures.h"
#include "support/session_fixture.h"
#include "ui/game_form.h"

namespace cw {
namespace {

TEST(SelectDeal, TheValidatorTakesEveryDealNumberAndNothingElse) {
    struct Case {
        const char* text;
        QValidator::State state;
    };
    // The upper edge is the largest unsigned 32-bit value: 4294967295 passes and 4294967296 is
    // refused. Empty text and "0" are Intermediate rather than Invalid, so a user can pass through
    // them while typing; leading zeros do no harm, as "007" shows.
    const Case cases[] = {
        {"1", QValidator::Acceptable},
        {"2147483648", QValidator::Acceptable},
        {"4294967295", QValidator::Acceptable},
        {"4294967296", QValidator::Invalid},
        {"99999999999", QValidator::Invalid},
        {"", QValidator::Intermediate},
        {"0", QValidator::Intermediate},
        {"007", QValidator::Acceptable},
        {"-5", QValidator::Invalid},
        {"+5", QValidator::Invalid},
        {"12a", QValidator::Invalid},
        {" 5", QValidator::Invalid},
    };
    DealNumberValidator validator;
    for (const Case& c : cases) {
        QString text = c.text;
        // validate takes both arguments by non-const reference, so each case needs its own
        // variables.
        int pos = 0;
        EXPECT_EQ(validator.validate(text, pos), c.state) << c.text;
    }
}

TEST(SelectDeal, TheBoxShowsTheCurrentNumberSelected) {
    SelectDealDialog box(4000000000u);
    EXPECT_EQ(box.field()->text(), "4000000000");
    EXPECT_EQ(box.field()->selectedText(), "4000000000");
    EXPECT_TRUE(box.label()->text().contains("This is deal 4000000000."));
    EXPECT_EQ(box.Chosen(), 4000000000u);

    // Without a known number the field starts empty, which is not an acceptable entry, so Ok stays
    // disabled until a number is entered.
    SelectDealDialog unknown(NoDealNumber);
    EXPECT_EQ(unknown.field()->text(), "");
    EXPECT_TRUE(unknown.label()->text().contains("not known"));
    auto* ok = unknown.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok->isEnabled());
    unknown.field()->setText("12");
    EXPECT_TRUE(ok->isEnabled());
}

struct FormFixture : test::SessionFixture {
    FormFixture() {
        form = std::make_unique<GameForm>(app, "");
        form->resize(800, 600);
        opened = form->OpenGame(1, 31u);
        QCoreApplication::processEvents();
    }
    // Runs before the base fixture is torn down, so the form closes while the settings and session
    // support still exist.
    ~FormFixture() {
        if (form) form->close();
    }
    // Triggers Select Deal and answers its box: a number typed, or a cancel for nullptr.
    void SelectDeal(const char* typed) {
        // Must be queued before the trigger below: the dialog holds up that call, and its own
        // event loop is what runs this callback.
        QTimer::singleShot(0, [typed] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<SelectDealDialog*>(w);
                if (!box || !box->isVisible()) continue;
                if (!typed) {
                    box->reject();
                    return;
                }
                // setText bypasses the validator, and clicking a disabled Ok does nothing, so
                // typed has to be an acceptable number or the dialog stays open.
                box->field()->setText(typed);
                box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                return;
            }
        });
        form->action("mnuSelectDeal")->trigger();
    }
    std::unique_ptr<GameForm> form;
    bool opened = false;
};

TEST(SelectDeal, TheGameMenuEntryDealsTheChosenNumberAfterCountingALoss) {
    FormFixture f;
    ASSERT_TRUE(f.opened);
    Session& s = f.form->session();
    EXPECT_EQ(s.CurrentDealNumber(), 31u);
    EXPECT_EQ(ReadLosses(f.settings, "Klondike", "Ann"), 0);

    // Right after Restart, in the group that the separator before Exit closes.
    QList<QAction*> entries = f.form->findChild<QMenu*>("mnuGame")->actions();
    // With five entries the separator is at index 3 and Exit at 4, clear of the two entries
    // checked by position.
    ASSERT_GE(entries.size(), 5);
    EXPECT_EQ(entries[1]->objectName(), "mnuReStart");
    EXPECT_EQ(entries[2]->objectName(), "mnuSelectDeal");
    EXPECT_EQ(entries[2]->text(), "Select &Deal...");
    EXPECT_TRUE(entries[entries.size() - 2]->isSeparator());
    EXPECT_EQ(entries.back()->objectName(), "mnuExit");

    // Cancelling must leave the deal number, the cards and the loss count as they were.
    const std::string before = test::Snapshot(s.table);
    f.SelectDeal(nullptr);
    EXPECT_EQ(s.CurrentDealNumber(), 31u);
    EXPECT_EQ(test::Snapshot(s.table), before);
    EXPECT_EQ(ReadLosses(f.settings, "Klondike", "Ann"), 0);

    f.SelectDeal("3000000000");
    EXPECT_EQ(s.CurrentDealNumber(), 3000000000u);
    EXPECT_EQ(ReadLosses(f.settings, "Klondike", "Ann"), 1);
    // A separate session dealt the same number must give the same piles, which shows that the
    // number alone fixes the layout.
    test::SessionFixture other;
    ASSERT_TRUE(other.session->OpenTable(1));
    other.session->DealNumbered(3000000000u);
    EXPECT_EQ(PilesText(s.table), PilesText(other.table()));
}

}  // namespace
}  // namespace cw

/*
 * Checks how TableAccessibility keeps its parts in step with a changing list of piles. A test
 * edits the list in PickedPiles and then calls SyncPiles, while the fixture records the created
 * and destroyed events that result. Parts are addressed by index and piles by number, and
 * QAccessible ids tell whether a part is still the same one after the indexes shift.
 */
#include "ui/table_accessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

namespace cw {
namespace {

// A table whose piles the test chooses, each named after its number.
class PickedPiles : public TableTexts {
public:
    QList<int> piles;
    QString TableName() const override { return "Test table"; }
    QList<int> Piles() const override { return piles; }
    QString PileName(int pile) const override { return QString("Pile %1").arg(pile); }
    QString PileDescription(int) const override { return {}; }
    QRect PileArea(int) const override { return {}; }
    QString HeldName() const override { return {}; }
};

// The member order matters: parts comes last because its initializer uses view and texts, and told
// is declared before view so that it still exists when the dying view causes events.
struct PartsFixture {
    PartsFixture() : parts(new TableAccessibility(&view, texts)) {
        QObject::connect(
            parts, &TableAccessibility::sent, &view, [this](QAccessible::Event type, int index) {
                if (type == QAccessible::ObjectCreated || type == QAccessible::ObjectDestroyed)
                    told.emplace_back(type, index);
            });
    }
    std::string Names() const {
        std::string names;
        // The last three parts are not piles: the held cards and two notices follow them. With
        // piles 1, 3 and 4 there are six parts, and the loop reads indexes 0 to 2.
        for (int i = 0; i < parts->PartCount() - 3; ++i)
            names += parts->Part(i)->text(QAccessible::Name).toStdString() + ";";
        return names;
    }
    // The view goes first: hiding it as it goes still tells of its parts.
    PickedPiles texts;
    std::vector<std::pair<QAccessible::Event, int>> told;
    QWidget view;
    TableAccessibility* parts;
};

using Told = std::vector<std::pair<QAccessible::Event, int>>;
constexpr QAccessible::Event Created = QAccessible::ObjectCreated;
constexpr QAccessible::Event Destroyed = QAccessible::ObjectDestroyed;

TEST(TableParts, PilesThatComeAndGoAreToldAndAGonePileIsNoLongerKnown) {
    PartsFixture f;
    f.texts.piles = {1, 2, 3};
    f.parts->SyncPiles();
    EXPECT_EQ(f.told, (Told{{Created, 0}, {Created, 1}, {Created, 2}}));
    f.view.show();
    f.view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.view));
    f.view.setFocus();
    f.parts->FocusPile(2);
    ASSERT_EQ(f.parts->FocusedIndex(), 1);
    const QAccessible::Id second = QAccessible::uniqueId(f.parts->Part(1));
    const QAccessible::Id third = QAccessible::uniqueId(f.parts->Part(2));

    // Pile 2 emptied for good, pile 4 laid out.
    f.told.clear();
    f.texts.piles = {1, 3, 4};
    f.parts->SyncPiles();
    // Destroyed carries the index in the old list, where pile 2 was at 1; Created carries the
    // index in the new one, where pile 4 is at 2. Pile 3 slides from 2 to 1 without an event.
    EXPECT_EQ(f.told, (Told{{Destroyed, 1}, {Created, 2}}));
    EXPECT_EQ(QAccessible::accessibleInterface(second), nullptr);
    EXPECT_EQ(QAccessible::uniqueId(f.parts->Part(1)), third) << "pile 3 keeps its part";
    EXPECT_EQ(f.Names(), "Pile 1;Pile 3;Pile 4;");
    EXPECT_EQ(f.parts->FocusedIndex(), -1) << "the focus does not stay on a part that is gone";

    f.told.clear();
    f.parts->SyncPiles();
    EXPECT_TRUE(f.told.empty()) << "nothing changed";

    // The same pile back is a new part.
    f.texts.piles = {1, 2, 3, 4};
    f.parts->SyncPiles();
    EXPECT_EQ(f.told, (Told{{Created, 1}}));
    EXPECT_NE(QAccessible::uniqueId(f.parts->Part(1)), second);
}

TEST(TableParts, AClosedTableTakesEveryPartWithItAndShownAgainTellsItsPiles) {
    PartsFixture f;
    f.texts.piles = {5, 6};
    f.parts->SyncPiles();
    f.view.show();
    const QAccessible::Id pile = QAccessible::uniqueId(f.parts->Part(0));
    // With two piles, index 2 is the held cards and index 3 the first notice. Asking for the
    // notice here is what makes hiding the table report it destroyed.
    const QAccessible::Id notice = QAccessible::uniqueId(f.parts->Part(3));
    f.told.clear();
    f.view.hide();
    EXPECT_EQ(f.told, (Told{{Destroyed, 0}, {Destroyed, 1}, {Destroyed, 3}}))
        << "the held cards were never asked for";
    EXPECT_EQ(QAccessible::accessibleInterface(pile), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(notice), nullptr);
    f.told.clear();
    f.view.show();
    f.parts->SyncPiles();
    EXPECT_EQ(f.told, (Told{{Created, 0}, {Created, 1}}));
    EXPECT_EQ(f.Names(), "Pile 5;Pile 6;");
}

}  // namespace
}  // namespace cw

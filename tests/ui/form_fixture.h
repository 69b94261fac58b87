#pragma once

#include <QCoreApplication>
#include <QPoint>
#include <QTest>
#include <memory>
#include <optional>

#include "core/table.h"
#include "games/catalogue.h"
#include "support/session_fixture.h"
#include "ui/game_form.h"
#include "ui/table_view.h"

namespace cw::test {

// A table window over the fixture's settings; its host is the window itself. Cards move at
// once unless animations are asked for; a random deal unless a deal number is given.
struct FormFixture : SessionFixture {
    explicit FormFixture(int game = 1, bool autoPlay = false, bool animations = false,
                         std::optional<uint32_t> deal = std::nullopt) {
        settings.WriteFlag(GameName(game), "AnnAutoPlay", autoPlay);
        settings.WriteFlag("Global", "AnnAnimations", animations);
        form = std::make_unique<GameForm>(app, "");
        form->resize(800, 600);
        opened = form->OpenGame(game, deal);
        QCoreApplication::processEvents();
    }
    ~FormFixture() {
        if (form) form->close();
    }
    Table& t() { return form->session().table; }
    // A point on the card, in the view's pixels.
    QPoint At(int card) const {
        const Table& table = form->session().table;
        return Window(table.Lib.GetCardX(card) + 20, table.Lib.GetCardY(card) + 10);
    }
    // A point of the table, in the view's pixels.
    QPoint Window(double x, double y) const {
        return form->view()->ToWindow(QPointF(x, y)).toPoint();
    }
    // A double click as a window system delivers it: its second press comes as the double click.
    void DoubleClick(QPoint at) {
        QWidget* v = form->view();
        QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(v, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, at);
    }
    void Drag(QPoint from, QPoint to) {
        QWidget* v = form->view();
        QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(v, (from + to) / 2);
        QTest::mouseMove(v, to);
        QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, to);
    }
    std::unique_ptr<GameForm> form;
    bool opened = false;
};

}  // namespace cw::test

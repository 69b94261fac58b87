// The bare toolkit's floor for start-up: a main window with one menu of one entry and a central
// widget filled with one colour. What the program spends beyond this is ours to answer for.
//   cardwright_floor            quits after its first paint (CPU to the first paint)
//   cardwright_floor --stay     stays 3 s after it is shown, then quits (memory while shown)
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {

class Felt : public QWidget {
public:
    explicit Felt(bool quitAfterPaint) : quitAfterPaint_(quitAfterPaint) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(0, 128, 0));
        if (quitAfterPaint_ && !quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
    }

private:
    bool quitAfterPaint_;
    bool quitting_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    bool stay = argc > 1 && std::strcmp(argv[1], "--stay") == 0;
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu("&Game")->addAction("E&xit", &app, &QCoreApplication::quit);
    window.setCentralWidget(new Felt(!stay));
    window.resize(640, 480);
    window.show();
    if (stay) QTimer::singleShot(3000, &app, &QCoreApplication::quit);
    return app.exec();
}

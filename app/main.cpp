#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

#include "app/single_instance.h"
#include "core/random_source.h"
#include "games/catalogue.h"
#include "session/session.h"
#include "store/players.h"
#include "store/settings.h"
#include "ui/close_on_signal.h"
#include "ui/dialog_host.h"
#include "ui/game_form.h"
#include "ui/game_menu.h"

namespace {

// Ends the program once the first window has painted itself: how start-up time is measured.
class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    static bool IsMainWindow(QObject* watched) {
        QString name = static_cast<QWidget*>(watched)->window()->objectName();
        return name == "gamemenu" || name == "GameForm";
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && IsMainWindow(watched)) {
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            qApp->removeEventFilter(this);
        }
        return false;
    }
};

// The program's own folder when the player may write there, else the user's configuration
// folder for the program; --data-dir overrides both.
QString ResolveDataFolder(const QString& requested) {
    if (!requested.isEmpty()) {
        QDir().mkpath(requested);
        return QDir(requested).absolutePath();
    }
    QString programDir = QCoreApplication::applicationDirPath();
    if (QFileInfo(programDir).isWritable()) return programDir;
    QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    return config;
}

// A game by exact name (case ignored) or by number 1..30; 0 when neither.
int ParseGame(const QString& text) {
    bool isNumber = false;
    int n = text.toInt(&isNumber);
    if (isNumber) return n >= 1 && n <= cw::GameCount ? n : 0;
    for (const cw::GameRecord& g : cw::Games())
        if (text.compare(QString::fromUtf8(g.name), Qt::CaseInsensitive) == 0) return g.number;
    return 0;
}

void Raise(QWidget* w) {
    w->show();
    w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    w->raise();
    w->activateWindow();
}

// A later start's request: "game N" opens that game when the selection window is showing;
// otherwise, and for "raise", the window in use comes forward. The answer says which.
QString RaiseFor(cw::GameMenu& menu, const QString& request) {
    if (cw::GameForm* table = menu.table()) {
        Raise(table);
        return "raised the table";
    }
    if (request.startsWith("game ")) {
        int game = request.mid(5).toInt();
        if (game >= 1 && game <= cw::GameCount && menu.OpenGame(game))
            return QString("opened game %1").arg(game);
    }
    Raise(&menu);
    return "raised the selection window";
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Cardwright");
    QCoreApplication::setOrganizationName("Cardwright");
    QCoreApplication::setApplicationVersion("2.0a");

    QCommandLineParser parser;
    parser.setApplicationDescription("Cardwright: 30 patience games.");
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption dataDir("data-dir", "Keep settings and saved games in DIR.", "DIR");
    QCommandLineOption gameOption("game", "Open the table of game NAME or NUMBER (1-30).", "GAME");
    QCommandLineOption quitAfterPaint("quit-after-first-paint",
                                      "Quit as soon as the first window has painted.");
    quitAfterPaint.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(dataDir);
    parser.addOption(gameOption);
    parser.addOption(quitAfterPaint);
    parser.process(app);

    int game = 0;
    if (parser.isSet(gameOption)) {
        game = ParseGame(parser.value(gameOption));
        if (game == 0) {
            QTextStream(stderr) << "Unknown game: " << parser.value(gameOption) << "\n";
            return 2;
        }
    }

    const QString dataFolder = ResolveDataFolder(parser.value(dataDir));
    const std::string folder = dataFolder.toStdString();
    const QString helpFile = QDir(QCoreApplication::applicationDirPath()).filePath("Cardwrt2.hlp");

    // Before the players are read, so that a second start never asks for a name.
    cw::SingleInstance instance(dataFolder);
    const QString request = game != 0 ? QString("game %1").arg(game) : QString("raise");
    if (instance.Start(request) == cw::SingleInstance::Outcome::HandedOver) {
        QTextStream(stderr) << "Cardwright is already running on " << dataFolder << ": "
                            << instance.Answer() << "\n";
        return 0;
    }

    cw::GameMenu* shownMenu = nullptr;
    cw::CloseOnSignal closeOnSignal([&shownMenu] {
        if (shownMenu) shownMenu->close();
        QCoreApplication::quit();
    });

    cw::DialogHost dialogs;
    cw::SettingsFile settings(cw::JoinPath(folder, "Cardwrt2.ini"), &dialogs);
    cw::Players players;
    cw::RandomSource random = cw::RandomSource::FromClock();
    cw::AppContext context{settings, players, random, folder};
    context.backColors = cw::DefaultBackColors();
    cw::LoadPlayers(players, settings, dialogs);
    // A name given at the first start is stored at once, not only at exit.
    if (players.PlayerCount() > 0 && settings.ReadInt16("Global", "Players", 0) == 0)
        cw::SavePlayers(players, settings);

    QuitAfterFirstPaint quitWatch;
    if (parser.isSet(quitAfterPaint)) app.installEventFilter(&quitWatch);

    cw::GameMenu menu(context, helpFile);
    shownMenu = &menu;
    dialogs.SetParent(&menu);
    QObject::connect(
        &instance, &cw::SingleInstance::requested, &menu,
        [&menu](const QString& asked, QString* reply) { *reply = RaiseFor(menu, asked); });
    if (parser.isSet(gameOption)) {
        if (!menu.OpenGame(game)) menu.show();
    } else {
        menu.show();
    }
    // The selection window writes the players when it closes.
    return app.exec();
}

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

#include "core/random_source.h"
#include "games/catalogue.h"
#include "session/session.h"
#include "store/players.h"
#include "store/settings.h"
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

    const std::string folder = ResolveDataFolder(parser.value(dataDir)).toStdString();
    const QString helpFile = QDir(QCoreApplication::applicationDirPath()).filePath("Cardwrt2.hlp");

    cw::RemoveLeftoverTempFiles(folder);
    cw::DialogHost dialogs;
    cw::SettingsFile settings(cw::JoinPath(folder, "Cardwrt2.ini"), &dialogs);
    cw::Players players;
    cw::RandomSource random = cw::RandomSource::FromClock();
    cw::AppContext context{settings, players, random, folder};
    context.backColors = cw::DefaultBackColors();
    cw::LoadPlayers(players, settings, dialogs);

    QuitAfterFirstPaint quitWatch;
    if (parser.isSet(quitAfterPaint)) app.installEventFilter(&quitWatch);

    cw::GameMenu menu(context, helpFile);
    dialogs.SetParent(&menu);
    if (parser.isSet(gameOption)) {
        if (!menu.OpenGame(game)) menu.show();
    } else {
        menu.show();
    }
    // The selection window writes the players when it closes.
    return app.exec();
}

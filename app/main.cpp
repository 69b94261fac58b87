#include <QApplication>
#include <QByteArray>
#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>
#include <QTimer>

#include "app/paths.h"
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

// A game by exact name (case ignored) or by number 1..30; 0 when neither.
int ParseGame(const QString& text) {
    bool isNumber = false;
    int n = text.toInt(&isNumber);
    if (isNumber) return n >= 1 && n <= cw::GameCount ? n : 0;
    for (const cw::GameRecord& g : cw::Games())
        if (text.compare(QString::fromUtf8(g.name), Qt::CaseInsensitive) == 0) return g.number;
    return 0;
}

// --paths answers before any window system starts, and creates neither folder it names.
bool PathsRequested(int argc, char** argv, QString& dataDir) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    QCommandLineOption paths("paths", "Print the help file found and the data folder, then quit.");
    QCommandLineOption data("data-dir", "", "DIR");
    parser.addOption(paths);
    parser.addOption(data);
    // Other options are the window's to judge; only --paths and --data-dir matter here.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    parser.parse(arguments);
    dataDir = parser.value(data);
    return parser.isSet(paths);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName("Cardwright");
    QCoreApplication::setOrganizationName("Cardwright");
    QCoreApplication::setApplicationVersion("2.0a");

    QString requestedDataDir;
    if (PathsRequested(argc, argv, requestedDataDir)) {
        const cw::ProgramPaths paths =
            cw::ResolvePaths(cw::ProgramFolder(argv[0]), cw::UserConfigFolder(), requestedDataDir);
        QTextStream(stdout) << cw::DescribePaths(paths);
        return 0;
    }

    QApplication app(argc, argv);
    // Lets a desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName("org.cardwright.Cardwright");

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
    QCommandLineOption pathsOption("paths",
                                   "Print the help file found and the data folder, then quit.");
    parser.addOption(quitAfterPaint);
    parser.addOption(pathsOption);
    parser.process(app);

    int game = 0;
    if (parser.isSet(gameOption)) {
        game = ParseGame(parser.value(gameOption));
        if (game == 0) {
            QTextStream(stderr) << "Unknown game: " << parser.value(gameOption) << "\n";
            return 2;
        }
    }

    const cw::ProgramPaths paths =
        cw::ResolvePaths(cw::ProgramFolder(argv[0]), cw::UserConfigFolder(), parser.value(dataDir));
    QDir().mkpath(paths.dataFolder);
    const std::string folder = QFile::encodeName(paths.dataFolder).toStdString();
    const QString helpFile = paths.helpFile;

    cw::DialogHost dialogs;
    cw::SettingsFile settings(cw::JoinPath(folder, cw::SettingsFileName), &dialogs);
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

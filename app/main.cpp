#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "core/random_source.h"
#include "session/commands.h"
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

int BadArguments(const std::string& message) {
    std::cerr << "cardwright: " << message << "\n";
    return 2;
}

// The commands that need no window system: nothing is read or written, nothing is asked.
int RunWindowless(const cw::CommandLine& line) {
    switch (line.command) {
        case cw::Command::Help:
            std::cout << cw::HelpText();
            return 0;
        case cw::Command::Version:
            std::cout << "Cardwright " << cw::ProgramVersion << "\n";
            return 0;
        case cw::Command::PrintDeal: {
            uint32_t number =
                line.deal ? *line.deal : cw::RandomSource::FromClock().PickDealNumber();
            cw::CommandOutput result = cw::PrintDeal(line.game, number, line.options);
            std::cout << result.out;
            if (result.status != 0) return BadArguments(result.err);
            return 0;
        }
        case cw::Command::Solve: {
            uint32_t number =
                line.deal ? *line.deal : cw::RandomSource::FromClock().PickDealNumber();
            cw::CommandOutput result =
                cw::SolveDeal(line.game, number, line.options, line.seconds.value_or(10.0));
            std::cout << result.out;
            if (result.status != 0) return BadArguments(result.err);
            return 0;
        }
        case cw::Command::Paths:
            return BadArguments("--paths is not part of this build yet");
        case cw::Command::Window:
            break;
    }
    return 0;
}

std::vector<std::string> Arguments(const QStringList& list) {
    std::vector<std::string> args;
    for (qsizetype i = 1; i < list.size(); ++i) args.push_back(list[i].toStdString());
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    // Checked before the toolkit starts, so that the commands and bad arguments need no
    // display. Only a list with the toolkit's own options ("-platform ...") waits for it.
    std::vector<std::string> raw(argv + (argc > 0 ? 1 : 0), argv + argc);
    cw::ParsedCommandLine early = cw::ParseCommandLine(raw);
    if (early.error.empty() && early.line.command != cw::Command::Window)
        return RunWindowless(early.line);
    if (!early.error.empty() && (cw::AsksForWindowlessCommand(raw) || !cw::HasToolkitOptions(raw)))
        return BadArguments(early.error);

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Cardwright");
    QCoreApplication::setOrganizationName("Cardwright");
    QCoreApplication::setApplicationVersion(cw::ProgramVersion);

    // The toolkit has taken its own options out of the list.
    cw::ParsedCommandLine parsed = cw::ParseCommandLine(Arguments(QCoreApplication::arguments()));
    if (!parsed.error.empty()) return BadArguments(parsed.error);
    const cw::CommandLine& line = parsed.line;
    if (line.command != cw::Command::Window) return RunWindowless(line);

    const std::string folder =
        ResolveDataFolder(QString::fromStdString(line.dataDir)).toStdString();
    const QString helpFile = QDir(QCoreApplication::applicationDirPath()).filePath("Cardwrt2.hlp");

    cw::DialogHost dialogs;
    cw::SettingsFile settings(cw::JoinPath(folder, "Cardwrt2.ini"), &dialogs);
    cw::Players players;
    cw::RandomSource random = cw::RandomSource::FromClock();
    cw::AppContext context{settings, players, random, folder};
    context.backColors = cw::DefaultBackColors();
    cw::LoadPlayers(players, settings, dialogs);

    QuitAfterFirstPaint quitWatch;
    if (line.quitAfterFirstPaint) app.installEventFilter(&quitWatch);

    cw::GameMenu menu(context, helpFile);
    dialogs.SetParent(&menu);
    if (line.game != 0) {
        if (!menu.OpenGame(line.game, line.deal)) menu.show();
    } else {
        menu.show();
    }
    // The selection window writes the players when it closes.
    return app.exec();
}

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/paths.h"
#include "app/single_instance.h"
#include "core/random_source.h"
#include "core/text_mark.h"
#include "games/catalogue.h"
#include "session/commands.h"
#include "session/proven_deals.h"
#include "session/session.h"
#include "store/file_writer.h"
#include "store/ini_file.h"
#include "store/players.h"
#include "store/settings.h"
#include "ui/card_painter.h"
#include "ui/close_on_signal.h"
#include "ui/dialog_host.h"
#include "ui/game_form.h"
#include "ui/game_menu.h"
#include "ui/prerendered_cards.h"
#include "ui/random_player.h"
#include "ui/translations.h"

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

// Ends the program a while after the first window is shown: how memory in use is measured.
class QuitAfterShown : public QObject {
public:
    explicit QuitAfterShown(double seconds)
        : ms_(static_cast<int>(std::min(seconds * 1000, 1e9))) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            const QString name = watched->objectName();
            if (name == "gamemenu" || name == "GameForm") {
                QTimer::singleShot(ms_, qApp, [] { QCoreApplication::exit(0); });
                qApp->removeEventFilter(this);
            }
        }
        return false;
    }

private:
    int ms_;
};

// The user's configuration folder for the program (XDG_CONFIG_HOME honoured), not created.
// Needs only the application's names, so the commands without a window can ask for it too.
std::string UserConfigFolder() {
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .toStdString();
}

int BadArguments(const std::string& message) {
    std::cerr << "cardwright: " << message << "\n";
    return 2;
}

// The commands that need no window system: nothing is read or written, nothing is asked.
int RunWindowless(const cw::CommandLine& line, const char* argv0) {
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
            cw::CommandOutput result = cw::SolveDeal(line.game, number, line.options,
                                                     line.seconds.value_or(cw::DefaultSolveSeconds),
                                                     line.memoryMiB.value_or(cw::DefaultSolveMiB));
            std::cout << result.out;
            if (result.status != 0) return BadArguments(result.err);
            if (line.stats) std::cerr << result.stats << "\n";
            return 0;
        }
        case cw::Command::Paths:
            std::cout << cw::DescribePaths(
                cw::ResolvePaths(cw::ProgramFolder(argv0), UserConfigFolder(), line.dataDir));
            return 0;
        case cw::Command::Window:
            break;
    }
    return 0;
}

// Ends a start that may not run: on stderr, and in a box when there is a screen to show it on.
int Refuse(const cw::Phrase& message) {
    std::cerr << cw::English(message) << "\n";
    const QString platform = QGuiApplication::platformName();
    if (platform != "offscreen" && platform != "minimal")
        QMessageBox::critical(nullptr, "Cardwright", cw::Translated(message));
    return 1;
}

int Refuse(const char* message) {
    return Refuse(cw::Marked("Message", message));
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
    // "game N" or "game N deal D": a deal asked for on the command line comes along.
    const QStringList words = request.split(' ', Qt::SkipEmptyParts);
    if (words.size() >= 2 && words[0] == "game") {
        bool gameRead = false;
        const int game = words[1].toInt(&gameRead);
        std::optional<uint32_t> deal;
        bool dealRead = words.size() == 2;
        if (words.size() == 4 && words[2] == "deal") {
            const uint number = words[3].toUInt(&dealRead);
            if (dealRead) deal = number;
        }
        if (gameRead && dealRead && game >= 1 && game <= cw::GameCount && menu.OpenGame(game, deal))
            return deal ? QString("opened game %1 deal %2").arg(game).arg(*deal)
                        : QString("opened game %1").arg(game);
    }
    Raise(&menu);
    return "raised the selection window";
}

std::vector<std::string> Arguments(const QStringList& list) {
    std::vector<std::string> args;
    for (qsizetype i = 1; i < list.size(); ++i) args.push_back(list[i].toStdString());
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName("Cardwright");
    QCoreApplication::setOrganizationName("Cardwright");
    QCoreApplication::setApplicationVersion(cw::ProgramVersion);
    const char* argv0 = argc > 0 ? argv[0] : nullptr;

    // Checked before the toolkit starts, so that the commands and bad arguments need no
    // display. Only a list with the toolkit's own options ("-platform ...") waits for it.
    std::vector<std::string> raw(argv + (argc > 0 ? 1 : 0), argv + argc);
    cw::ParsedCommandLine early = cw::ParseCommandLine(raw);
    if (early.error.empty() && early.line.command != cw::Command::Window)
        return RunWindowless(early.line, argv0);
    if (!early.error.empty() && (cw::AsksForWindowlessCommand(raw) || !cw::HasToolkitOptions(raw)))
        return BadArguments(early.error);

    QApplication app(argc, argv);
    // The raster engine shares every tall fill out among the pool's threads; for a window of
    // cards each hand-over costs more CPU than the fill, and each thread its own memory.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // Lets a desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName("org.cardwright.Cardwright");
    cw::CardPainter::UsePrerendered(&cw::BuiltImages);

    // The toolkit has taken its own options out of the list.
    cw::ParsedCommandLine parsed = cw::ParseCommandLine(Arguments(QCoreApplication::arguments()));
    if (!parsed.error.empty()) return BadArguments(parsed.error);
    const cw::CommandLine& line = parsed.line;
    if (line.command != cw::Command::Window) return RunWindowless(line, argv0);
    // Only a program with windows speaks the desktop's language; the commands stay English.
    cw::UseDesktopLanguage();

    const cw::ProgramPaths paths =
        cw::ResolvePaths(cw::ProgramFolder(argv0), UserConfigFolder(), line.dataDir);
    const std::string& folder = paths.dataFolder;
    // Other failures show later, where the lock or the first write reports them.
    if (cw::MakeDataFolder(folder) == ENAMETOOLONG)
        return Refuse(
            CW_TEXT("Message", "Cardwright cannot use this folder: its name is too long."));
    const QString helpFile = QFile::decodeName(paths.helpFile.c_str());
    const QString dataFolder = QFile::decodeName(folder.c_str());

    // Before the lock is taken: from the moment a later start can find this program, a signal
    // closes it as Exit does instead of ending it where it stands.
    cw::GameMenu* shownMenu = nullptr;
    cw::CloseOnSignal closeOnSignal([&shownMenu] {
        if (shownMenu) shownMenu->close();
        QCoreApplication::quit();
    });

    // Before the players are read, so that a second start never asks for a name.
    cw::SingleInstance instance(dataFolder);
    QString request = line.game != 0 ? QString("game %1").arg(line.game) : QString("raise");
    if (line.game != 0 && line.deal) request += QString(" deal %1").arg(*line.deal);
    const cw::SingleInstance::Outcome outcome = instance.Start(request);
    std::cerr << instance.Warnings();
    if (outcome == cw::SingleInstance::Outcome::HandedOver) {
        std::cerr << "Cardwright is already running on " << dataFolder.toStdString() << ": "
                  << instance.Answer().toStdString() << "\n";
        return 0;
    }
    if (outcome != cw::SingleInstance::Outcome::First) return Refuse(instance.MessagePhrase());

    cw::RemoveLeftoverTempFiles(folder);
    cw::DialogHost dialogs;
    cw::SettingsFile* reportTo = nullptr;
    // Outlives the settings file: every write of it and of the saved games goes through here.
    cw::FileWriter writer(
        [](std::function<void()> work) {
            QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
        },
        [&reportTo](const std::string& path, int error) {
            if (reportTo) reportTo->ReportFailedWrite(path, error);
        });
    cw::SettingsFile settings(cw::JoinPath(folder, cw::SettingsFileName), &dialogs);
    settings.UseWriter(&writer);
    reportTo = &settings;
    cw::Players players;
    cw::RandomSource random = cw::RandomSource::FromClock();
    cw::AppContext context{settings, players, random, folder};
    cw::ProvenDeals provenDeals(
        cw::JoinPath(cw::ini::FolderOf(paths.helpFile), cw::DealListFileName),
        cw::JoinPath(folder, cw::ProvenDealsFileName), &writer);
    context.provenDeals = &provenDeals;
    context.backColors = cw::DefaultBackColors();
    cw::LoadPlayers(players, settings, dialogs);
    // A name given at the first start is stored at once, not only at exit.
    if (players.PlayerCount() > 0 && settings.ReadInt16("Global", "Players", 0) == 0)
        cw::SavePlayers(players, settings);

    QuitAfterFirstPaint quitWatch;
    if (line.quitAfterFirstPaint) app.installEventFilter(&quitWatch);
    QuitAfterShown stayWatch(line.quitAfterShown.value_or(0));
    if (line.quitAfterShown) app.installEventFilter(&stayWatch);

    cw::GameMenu menu(context, helpFile);
    shownMenu = &menu;
    dialogs.SetParent(&menu);
    QObject::connect(
        &instance, &cw::SingleInstance::requested, &menu,
        [&menu](const QString& asked, QString* reply) { *reply = RaiseFor(menu, asked); });
    if (line.game != 0) {
        if (!menu.OpenGame(line.game, line.deal)) menu.show();
        constexpr int RandomStepMs = 15;
        if (line.playRandomly && menu.table())
            new cw::RandomPlayer(*menu.table(), *line.playRandomly, RandomStepMs);
    } else {
        menu.show();
    }
    // The selection window writes the players when it closes.
    int status = app.exec();
    // Exit, the close on a signal and the end of the session all come here: nothing ends
    // before what was handed to the writer is on the disk, or its failure reported.
    writer.WaitIdle();
    cw::SetMessagesToStderr(true);
    QCoreApplication::sendPostedEvents();
    return status;
}

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

struct ProgramRun {
    int status = -1;
    QString out;
};

// Runs the program with a platform plugin that does not exist: a window system started by
// mistake would end the run with Qt's own failure instead of status 0.
ProgramRun RunProgram(const QString& program, const QStringList& arguments,
                      const QString& configHome) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForFinished(30000)) return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    return run;
}

QString Expected(const QString& help, const QString& data) {
    return QStringLiteral("help file: ") + help + QStringLiteral("\ndata folder: ") + data +
           QLatin1Char('\n');
}

TEST(PathsCommand, TheBuiltProgramUsesItsOwnFolder) {
    QTemporaryDir home;
    const QString program = QStringLiteral(CARDWRIGHT_PROGRAM);
    const QString folder = QFileInfo(program).canonicalPath();
    const ProgramRun run = RunProgram(program, {QStringLiteral("--paths")}, home.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, Expected(folder + QStringLiteral("/Cardwrt2.hlp"), folder));
}

TEST(PathsCommand, AnInstalledCopyNamesShareAndTheConfigurationFolderAndCreatesNeither) {
    QTemporaryDir root;
    const QString prefix = QFileInfo(root.path()).canonicalFilePath() + QStringLiteral("/usr");
    ASSERT_TRUE(QDir().mkpath(prefix + QStringLiteral("/bin")));
    ASSERT_TRUE(QDir().mkpath(prefix + QStringLiteral("/share/cardwright")));
    const QString program = prefix + QStringLiteral("/bin/cardwright");
    ASSERT_TRUE(QFile::copy(QStringLiteral(CARDWRIGHT_PROGRAM), program));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CARDWRIGHT_SOURCE_DIR "/help/Cardwrt2.hlp"),
                            prefix + QStringLiteral("/share/cardwright/Cardwrt2.hlp")));
    const QString configHome = root.path() + QStringLiteral("/config");
    const QString help = prefix + QStringLiteral("/share/cardwright/Cardwrt2.hlp");

    ProgramRun run = RunProgram(program, {QStringLiteral("--paths")}, configHome);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, Expected(help, configHome + QStringLiteral("/Cardwright/Cardwright")));

    const QString chosen = root.path() + QStringLiteral("/chosen");
    run = RunProgram(program, {QStringLiteral("--data-dir"), chosen, QStringLiteral("--paths")},
                     configHome);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, Expected(help, chosen));

    EXPECT_FALSE(QFileInfo::exists(configHome));
    EXPECT_FALSE(QFileInfo::exists(chosen));
}

}  // namespace

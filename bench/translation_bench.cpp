#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include "core/keyboard_focus.h"
#include "support/session_fixture.h"
#include "ui/translations.h"

namespace {

// The build folder, where the program's .qm files lie beside it.
QStringList BuildFolder() {
    return {QDir::cleanPath(QCoreApplication::applicationDirPath() + "/..")};
}

// What a German start adds before the first paint: the program's file and Qt's own found,
// loaded and installed. Each round goes back to English, so that every round loads anew.
void BM_UseLanguage(benchmark::State& state) {
    const QString language = state.range(0) ? "de" : "ru";
    const QStringList folders = BuildFolder();
    for (auto _ : state) {
        if (!cw::UseLanguage(language, folders)) {
            state.SkipWithError("no translation in the build folder");
            break;
        }
        cw::UseLanguage("", folders);
    }
    state.SetLabel(language.toStdString());
}
BENCHMARK(BM_UseLanguage)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// A pile told to a screen reader in German: its phrase built and each part looked up.
void BM_TranslatedPile(benchmark::State& state) {
    cw::test::SessionFixture f;
    f.session->OpenTable(1);
    f.session->NewGame();
    cw::KeyboardFocus focus(f.table());
    focus.Validate();
    const bool german = cw::UseLanguage("de", BuildFolder());
    for (auto _ : state) benchmark::DoNotOptimize(cw::Translated(focus.DescribePhrase()));
    if (!german) state.SkipWithError("no translation in the build folder");
    cw::UseLanguage("", BuildFolder());
}
BENCHMARK(BM_TranslatedPile)->Unit(benchmark::kMicrosecond);

}  // namespace

#pragma once

#include <optional>
#include <string>

#include "core/host.h"
#include "core/random_source.h"
#include "core/table.h"

namespace cw {

// The screen of the commands that run without a window, and the table of the default window
// on it (the large games size it themselves).
constexpr Size SilentScreenSize{1024, 768};
constexpr Size SilentTableSize{840, 640};

// A host that shows nothing and answers every question so that play goes on: No to a resign,
// Cancel to a rule change or a new deal, OK where OK is all there is.
class SilentHost : public Host {
public:
    SilentHost() = default;
    SilentHost(Size table, Size screen) : table_(table), screen_(screen) {}

    Answer ShowMessage(const std::string&, const std::string&, Icon, Buttons buttons) override {
        switch (buttons) {
            case Buttons::Ok:
                return Answer::Ok;
            case Buttons::OkCancel:
            case Buttons::RetryCancel:
                return Answer::Cancel;
            case Buttons::YesNo:
                return Answer::No;
        }
        return Answer::Cancel;
    }
    std::optional<std::string> AskText(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    Size TableSize() const override { return table_; }
    Size ScreenSize() const override { return screen_; }
    void SizeTable(int width, int height) override { table_ = {width, height}; }
    void RequestRepaint() override {}
    void MenuChanged() override {}
    void CloseTable() override {}
    void OpenHelp(int) override {}
    void Quit() override {}

private:
    Size table_ = SilentTableSize;
    Size screen_ = SilentScreenSize;
};

enum class SilentResult { Playing, Won, Lost };

// Game ends become a result instead of a message and a statistic; nothing is restored.
class SilentEvents : public TableEvents {
public:
    explicit SilentEvents(Table& t) : t_(t) { t.events = this; }
    void GameWon() override {
        result = SilentResult::Won;
        t_.GameOver = true;
    }
    void GameLost() override {
        result = SilentResult::Lost;
        t_.GameOver = true;
    }
    bool ConfirmResign() override { return false; }
    void Resign() override {}
    void NewGame() override {}
    bool RestoreSavedGame() override { return false; }

    SilentResult result = SilentResult::Playing;

private:
    Table& t_;
};

// A table of its own that shows nothing, reads and writes no file and counts nothing.
struct SilentTable {
    SilentHost host;
    RandomSource random{0};
    Table table{host, random};
    SilentEvents events{table};
};

}  // namespace cw

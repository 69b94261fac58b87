#pragma once

#include "core/host.h"

namespace cw::test {

// A host that answers every question with its default and records nothing: for fuzzing and
// benchmarks, where a recording host would only cost time.
class QuietHost : public Host {
public:
    QuietHost() = default;
    QuietHost(Size table, Size screen) : table_(table), screen_(screen) {}

    Answer ShowMessage(const std::string&, const std::string&, Icon, Buttons buttons) override {
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
    std::optional<std::string> AskText(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    Size TableSize() const override { return table_; }
    Size ScreenSize() const override { return screen_; }
    void SizeTable(int, int) override {}
    void RequestRepaint() override {}
    void MenuChanged() override {}
    void CloseTable() override {}
    void OpenHelp(int) override {}
    void Quit() override {}

private:
    Size table_{640, 480};
    Size screen_{1024, 768};
};

}  // namespace cw::test

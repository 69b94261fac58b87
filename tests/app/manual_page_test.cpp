#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/command_line.h"

namespace {

using Names = std::set<std::string>;

// The long options --help lists: each option line starts with two blanks and the option.
Names HelpOptions(const std::string& help) {
    Names names;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  --", 0) != 0) continue;
        names.insert(line.substr(2, line.find(' ', 2) - 2));
    }
    return names;
}

// The options the manual page describes: each is the tag of a paragraph (".TP", then a bold
// line that starts with the option). roff writes a minus as "\-".
Names ManualOptions(const std::string& page) {
    Names names;
    std::istringstream lines(page);
    bool tag = false;
    for (std::string line; std::getline(lines, line);) {
        const bool isTag =
            tag && (line.rfind(".B \\-\\-", 0) == 0 || line.rfind(".BI \\-\\-", 0) == 0);
        tag = line == ".TP";
        if (!isTag) continue;
        std::string word = line.substr(line.find(' ') + 1);
        word = word.substr(0, word.find(' '));
        std::string name;
        for (size_t i = 0; i < word.size(); ++i) {
            if (word[i] == '\\' && i + 1 < word.size() && word[i + 1] == '-') continue;
            name += word[i];
        }
        names.insert(name);
    }
    return names;
}

std::string ReadManualPage() {
    std::ifstream in(CARDWRIGHT_SOURCE_DIR "/data/cardwright.6");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ManualPage, ListsTheSameOptionsAsHelp) {
    const Names help = HelpOptions(cw::HelpText());
    const Names manual = ManualOptions(ReadManualPage());
    // A guard against a parser that finds nothing on either side.
    EXPECT_GE(help.size(), 10u);
    EXPECT_TRUE(help.count("--paths"));
    EXPECT_TRUE(manual.count("--data-dir"));
    EXPECT_EQ(manual, help);
    EXPECT_FALSE(manual.count("--quit-after-first-paint"));
}

}  // namespace

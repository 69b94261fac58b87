#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cw {

// The help file "Cardwrt2.hlp" is plain UTF-8 text. A line "@topic <number> <title>" starts a
// topic; its body, simple HTML, runs to the next such line. Before the first topic only blank
// lines and lines starting with "#" (notes for whoever edits the file) may stand.
inline constexpr int ContentsTopic = 0;
inline constexpr int GameTopicBase = 1100;
inline constexpr int KeyboardTopic = 1200;
// Topic numbers stay small so that a link's number always fits an int.
inline constexpr int HighestTopic = 999999;

constexpr int GameTopic(int gameNumber) {
    return GameTopicBase + gameNumber;
}

struct HelpTopic {
    int Number = 0;
    std::string Title;
    std::string Body;
};

enum class HelpFileState { Loaded, Missing, Damaged };

struct HelpFile {
    HelpFileState State = HelpFileState::Missing;
    // Why the file could not be used, in words for the player, with the line at fault; empty
    // when loaded.
    std::string Problem;
    // In file order; always empty unless State is Loaded, so a damaged file shows nothing
    // rather than half a manual.
    std::vector<HelpTopic> Topics;

    bool Loaded() const { return State == HelpFileState::Loaded; }
    // nullptr when the file has no such topic.
    const HelpTopic* FindTopic(int number) const;
};

HelpFile ParseHelpText(std::string_view text);
HelpFile LoadHelpFile(const std::string& path);

// A topic number written in decimal digits only, 0..HighestTopic; -1 for anything else.
int ParseTopicNumber(std::string_view text);

// The targets of the body's links of the form href="topic:N", in order of appearance; a link
// whose target is not a valid topic number is listed as -1.
std::vector<int> TopicLinks(std::string_view body);

}  // namespace cw

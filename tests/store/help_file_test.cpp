#include "store/help_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "games/catalogue.h"

namespace cw {
namespace {

namespace fs = std::filesystem;

class TempFolder {
public:
    TempFolder() {
        path_ = fs::temp_directory_path() /
                ("cardwright_help_" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string Write(const std::string& name, const std::string& content) const {
        const fs::path file = path_ / name;
        std::ofstream(file, std::ios::binary) << content;
        return file.string();
    }
    std::string PathOf(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

TEST(HelpFileTest, ParsesTopicsInFileOrder) {
    const std::string text =
        "\xEF\xBB\xBF# a note for editors\n"
        "\n"
        "@topic 0 Contents\n"
        "\n"
        "<h1>Welcome</h1>\r\n"
        "@topical is body text, not a topic\n"
        "  <p>second line</p>  \n"
        "\n"
        "@topic\t1112   Baker's Dozen  \r\n"
        "<p>only line</p>\n"
        "@topic 7 Empty\n";
    const HelpFile file = ParseHelpText(text);

    ASSERT_TRUE(file.Loaded()) << file.Problem;
    ASSERT_EQ(file.Topics.size(), 3u);
    EXPECT_EQ(file.Topics[0].Number, 0);
    EXPECT_EQ(file.Topics[0].Title, "Contents");
    EXPECT_EQ(file.Topics[0].Body,
              "<h1>Welcome</h1>\n@topical is body text, not a topic\n  <p>second line</p>  ");
    EXPECT_EQ(file.Topics[1].Number, 1112);
    EXPECT_EQ(file.Topics[1].Title, "Baker's Dozen");
    EXPECT_EQ(file.Topics[1].Body, "<p>only line</p>");
    EXPECT_EQ(file.Topics[2].Body, "");

    ASSERT_NE(file.FindTopic(1112), nullptr);
    EXPECT_EQ(file.FindTopic(1112)->Title, "Baker's Dozen");
    EXPECT_EQ(file.FindTopic(1111), nullptr);
}

TEST(HelpFileTest, DamagedTextGivesNoTopicsAndSaysWhere) {
    struct Case {
        const char* name;
        std::string text;
        std::string problem;
    };
    const std::string good = "@topic 0 Contents\n<p>x</p>\n";
    const std::vector<Case> cases = {
        {"text before the first topic", "hello\n" + good, "line 1: text stands before"},
        {"marker without a number", good + "@topic\n", "line 3: the topic has no valid number"},
        {"number not decimal", good + "@topic 1x1 Title\n", "line 3: the topic has no valid"},
        {"negative number", good + "@topic -5 Title\n", "line 3: the topic has no valid"},
        {"number too large", good + "@topic 1000000 Title\n", "line 3: the topic has no valid"},
        {"missing title", good + "@topic 1101   \n", "line 3: the topic has no title"},
        {"duplicate number", good + "@topic 0 Again\n", "line 3: topic 0 appears twice"},
        {"empty file", "", "holds no topics"},
        {"notes only", "# nothing else\n\n", "holds no topics"},
        {"broken UTF-8", good + "<p>caf\xC3</p>\n", "line 3: the text is not readable UTF-8"},
        {"overlong UTF-8", "@topic 0 A\xC0\xAF\n", "line 1: the text is not readable"},
        {"UTF-16 surrogate", good + "\xED\xA0\x80\n", "line 3: the text is not readable"},
        {"NUL byte", good + std::string("a\0b\n", 4), "line 3: the text is not readable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HelpFile file = ParseHelpText(c.text);
        EXPECT_EQ(file.State, HelpFileState::Damaged);
        EXPECT_TRUE(file.Topics.empty());
        EXPECT_NE(file.Problem.find(c.problem), std::string::npos) << file.Problem;
    }
}

TEST(HelpFileTest, LoadsFromDiskAndTellsMissingFromDamaged) {
    TempFolder folder;
    const HelpFile good =
        LoadHelpFile(folder.Write("good.hlp", "@topic 0 Contents\n<p>Hi</p>\n@topic 1101 K\n"));
    ASSERT_TRUE(good.Loaded()) << good.Problem;
    EXPECT_EQ(good.Topics.size(), 2u);

    const HelpFile damaged = LoadHelpFile(folder.Write("bad.hlp", "\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(damaged.State, HelpFileState::Damaged);
    EXPECT_TRUE(damaged.Topics.empty());

    const HelpFile oversized = LoadHelpFile(
        folder.Write("big.hlp", "@topic 0 Contents\n" + std::string(5 * 1024 * 1024, 'x')));
    EXPECT_EQ(oversized.State, HelpFileState::Damaged);
    EXPECT_NE(oversized.Problem.find("too large"), std::string::npos);

    for (const std::string& path : {folder.PathOf("absent.hlp"), folder.PathOf("")}) {
        SCOPED_TRACE(path);
        const HelpFile missing = LoadHelpFile(path);
        EXPECT_EQ(missing.State, HelpFileState::Missing);
        EXPECT_TRUE(missing.Topics.empty());
        EXPECT_FALSE(missing.Problem.empty());
    }
}

TEST(HelpFileTest, TopicLinksListsTargetsAndFlagsBadOnes) {
    const std::string body =
        "<a href=\"topic:1101\">K</a> <a href='topic:0'>C</a> <a href=\"http://x.org\">w</a>"
        " <a href=\"topic:12a\">bad</a> <a href=\"topic:\">empty</a> <a href=topic:5>bare</a>";
    EXPECT_EQ(TopicLinks(body), (std::vector<int>{1101, 0, -1, -1}));
    EXPECT_TRUE(TopicLinks("<p>no links</p> href=\"topic:3").empty());
}

// The shipped help file.

struct GameHelp {
    int number;
    std::string name;
    bool autoPlay;
    bool kingOnly;
    std::vector<std::string> rules;
    bool trunkAndShuffles;
};

const std::vector<GameHelp>& Games() {
    static const std::vector<GameHelp> games = {
        {1, "Klondike", true, true, {"1 card deal", "3 card deal"}, false},
        {2, "Yukon", true, false, {}, false},
        {3, "EastHaven", true, true, {}, false},
        {4, "Busy Aces", true, false, {}, false},
        {5, "Spiderette", false, false, {"Regular Spiderette", "Baby Spiderette"}, false},
        {6, "Will o the Wisp", false, false, {}, false},
        {7, "Deuces", true, false, {}, false},
        {8, "Scorpion", false, true, {}, false},
        {9, "Storehouse", true, false, {}, false},
        {10, "Canfield", true, false, {"1 card deal", "3 card deal"}, false},
        {11, "FreeCell", true, true, {}, false},
        {12, "Baker's Dozen", true, false, {}, false},
        {13, "St. Helena", false, false, {}, false},
        {14, "Four Seasons", true, false, {}, false},
        {15, "Seahaven Towers", true, true, {}, false},
        {16, "Golf", false, false, {}, false},
        {17, "Fourteen Out", false, false, {}, false},
        {18, "Rouge et Noir", true, false, {}, false},
        {19, "Five Piles", false, false, {}, false},
        {20, "Beleaguered Castle", true, false, {}, false},
        {21, "Eagle Wing", true, false, {}, true},
        {22, "Spider", false, false, {}, false},
        {23, "La Belle Lucie", true, false, {"Drag and drop", "Click"}, false},
        {24, "Shamrocks", true, false, {}, false},
        {25, "Strategy", false, false, {}, false},
        {26, "Perpetual Motion", false, false, {"Drag and drop", "Click"}, false},
        {27, "Forty Thieves", true, false, {}, false},
        {28, "Fortune's Favor", true, false, {}, false},
        {29, "Three's Company", true, false, {}, false},
        {30, "Duke", true, false, {}, false},
    };
    return games;
}

class ShippedHelpFileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        file_ =
            new HelpFile(LoadHelpFile(std::string(CARDWRIGHT_SOURCE_DIR) + "/help/Cardwrt2.hlp"));
    }
    static void TearDownTestSuite() {
        delete file_;
        file_ = nullptr;
    }
    static const HelpFile& File() { return *file_; }

private:
    static inline HelpFile* file_ = nullptr;
};

bool Mentions(const std::string& body, const std::string& caption) {
    return body.find("<b>" + caption + "</b>") != std::string::npos;
}

TEST_F(ShippedHelpFileTest, HasContentsAndOneTopicPerGameUnderItsName) {
    ASSERT_TRUE(File().Loaded()) << File().Problem;
    ASSERT_NE(File().FindTopic(ContentsTopic), nullptr);
    for (const GameHelp& game : Games()) {
        SCOPED_TRACE(game.name);
        const HelpTopic* topic = File().FindTopic(GameTopic(game.number));
        ASSERT_NE(topic, nullptr);
        EXPECT_EQ(topic->Title, game.name);
        EXPECT_NE(topic->Body.find("<h1>" + game.name + "</h1>"), std::string::npos);
        const std::vector<int> links = TopicLinks(topic->Body);
        ASSERT_FALSE(links.empty());
        EXPECT_EQ(links.back(), ContentsTopic) << "the page should end with the way back";
    }
}

TEST_F(ShippedHelpFileTest, EveryLinkLeadsToATopic) {
    ASSERT_TRUE(File().Loaded()) << File().Problem;
    for (const HelpTopic& topic : File().Topics) {
        for (int target : TopicLinks(topic.Body)) {
            EXPECT_NE(File().FindTopic(target), nullptr)
                << "topic " << topic.Number << " links to " << target;
        }
    }
}

TEST_F(ShippedHelpFileTest, ContentsListsTheGamesInTheSelectionWindowGroups) {
    ASSERT_TRUE(File().Loaded()) << File().Problem;
    const std::string& contents = File().FindTopic(ContentsTopic)->Body;
    const std::vector<std::pair<std::string, std::vector<int>>> groups = {
        {"Klondike type", {1, 2, 3, 5, 6, 8}}, {"Canfield type", {10, 9, 30}},
        {"2 Deck games", {4, 7, 29, 13, 18}},  {"Miscellaneous", {11, 12, 20, 21, 14, 23, 24, 25}},
        {"800 x 600 games", {15, 22, 27}},     {"Simple games", {16, 17, 19, 26, 28}},
    };
    // Each group's heading is followed by its games' links and nothing else until the next
    // heading, wherever on the page the groups stand.
    std::vector<std::size_t> headings;
    const std::regex heading("<h[1-6][^>]*>");
    for (auto it = std::sregex_iterator(contents.begin(), contents.end(), heading);
         it != std::sregex_iterator(); ++it) {
        headings.push_back(static_cast<std::size_t>(it->position()));
    }
    std::set<int> listed;
    for (const auto& [caption, games] : groups) {
        SCOPED_TRACE(caption);
        const std::regex own("<h[1-6][^>]*>" + caption + "</h[1-6]>");
        std::smatch match;
        ASSERT_TRUE(std::regex_search(contents, match, own));
        const auto start = static_cast<std::size_t>(match.position());
        std::size_t end = contents.size();
        for (std::size_t h : headings) {
            if (h > start) {
                end = h;
                break;
            }
        }
        std::vector<int> expected;
        for (int game : games) expected.push_back(GameTopic(game));
        EXPECT_EQ(TopicLinks(contents.substr(start, end - start)), expected);
        listed.insert(expected.begin(), expected.end());
    }
    EXPECT_EQ(listed.size(), static_cast<size_t>(GameCount));
}

TEST_F(ShippedHelpFileTest, EachGameDescribesExactlyTheOptionsItOffers) {
    ASSERT_TRUE(File().Loaded()) << File().Problem;
    const std::set<std::string> allRuleCaptions = {"1 card deal",        "3 card deal",
                                                   "Regular Spiderette", "Baby Spiderette",
                                                   "Drag and drop",      "Click"};
    for (const GameHelp& game : Games()) {
        SCOPED_TRACE(game.name);
        const HelpTopic* topic = File().FindTopic(GameTopic(game.number));
        ASSERT_NE(topic, nullptr);
        const std::string& body = topic->Body;
        EXPECT_EQ(Mentions(body, "AutoPlay"), game.autoPlay);
        EXPECT_EQ(Mentions(body, "King Only"), game.kingOnly);
        EXPECT_EQ(Mentions(body, "Rules"), !game.rules.empty());
        EXPECT_EQ(Mentions(body, "Trunk"), game.trunkAndShuffles);
        EXPECT_EQ(Mentions(body, "Shuffles"), game.trunkAndShuffles);
        for (const std::string& caption : allRuleCaptions) {
            const bool own =
                std::find(game.rules.begin(), game.rules.end(), caption) != game.rules.end();
            EXPECT_EQ(Mentions(body, caption), own) << caption;
        }
    }
}

TEST_F(ShippedHelpFileTest, TheKeyboardTopicIsReachedFromTheContentsAndEveryGame) {
    ASSERT_TRUE(File().Loaded()) << File().Problem;
    const HelpTopic* keyboard = File().FindTopic(KeyboardTopic);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->Title, "Keyboard");
    for (const char* key : {"Left", "Right", "Up", "Down", "Home", "End", "Tab", "Shift+Tab", "F6",
                            "Shift+F6", "Space", "Enter", "Escape", "F"})
        EXPECT_TRUE(Mentions(keyboard->Body, key)) << key;
    EXPECT_EQ(TopicLinks(keyboard->Body).back(), ContentsTopic);
    auto linksToKeyboard = [](const HelpTopic& topic) {
        const std::vector<int> links = TopicLinks(topic.Body);
        return std::find(links.begin(), links.end(), KeyboardTopic) != links.end();
    };
    EXPECT_TRUE(linksToKeyboard(*File().FindTopic(ContentsTopic)));
    for (const GameHelp& game : Games()) {
        SCOPED_TRACE(game.name);
        EXPECT_TRUE(linksToKeyboard(*File().FindTopic(GameTopic(game.number))));
    }
}

}  // namespace
}  // namespace cw

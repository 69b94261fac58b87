#pragma once

#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/host.h"
#include "core/table.h"

namespace cw {

// Rule codes print in a failed check as the numbers the files keep.
inline void PrintTo(DropRule rule, std::ostream* out) {
    *out << "DropRule " << static_cast<int>(rule);
}
inline void PrintTo(SequenceRule rule, std::ostream* out) {
    *out << "SequenceRule " << static_cast<int>(rule);
}
inline void PrintTo(EmptyMark mark, std::ostream* out) {
    *out << "EmptyMark " << static_cast<int>(mark);
}
inline void PrintTo(EmptyRank rank, std::ostream* out) {
    *out << "EmptyRank " << static_cast<int>(rank);
}

}  // namespace cw

namespace cw::test {

struct ShownMessage {
    std::string text;
    std::string title;
    Icon icon;
    Buttons buttons;
    std::string detail = {};
};

// A host that answers from a script and records what it was asked.
class ScriptedHost : public Host {
public:
    Answer ShowMessage(const std::string& text, const std::string& title, Icon icon,
                       Buttons buttons) override;
    Answer ShowMessageWithDetail(const std::string& text, const std::string& title, Icon icon,
                                 Buttons buttons, const std::string& detail) override {
        Answer answer = ShowMessage(text, title, icon, buttons);
        messages.back().detail = detail;
        return answer;
    }
    std::optional<std::string> AskText(const std::string& prompt,
                                       const std::string& title) override;
    Size TableSize() const override { return table; }
    Size ScreenSize() const override { return screen; }
    void SizeTable(int width, int height) override { table = {width, height}; }
    void RequestRepaint() override { ++repaints; }
    void MenuChanged() override { ++menuChanges; }
    void CloseTable() override { ++closeRequests; }
    void OpenHelp(int topic) override { helpTopics.push_back(topic); }
    void Quit() override { ++quits; }

    Size table{640, 480};
    Size screen{1024, 768};
    std::deque<Answer> answers;  // taken in order; when empty, the last button's answer
    std::deque<std::optional<std::string>> texts;
    std::vector<ShownMessage> messages;
    std::vector<std::string> prompts;
    int repaints = 0;
    int menuChanges = 0;
    int closeRequests = 0;
    int quits = 0;
    std::vector<int> helpTopics;
};

// Card number from a name such as "AS", "10H", "TD", "KC"; a trailing ' means the second deck.
int CardFromName(const std::string& name);
std::string CardName(int card);
std::vector<int> CardsFromNames(const std::string& names);

// Counts the results the rules report, without any lifecycle around the table.
struct CountingEvents : TableEvents {
    explicit CountingEvents(Table& t) : t(t) { t.events = this; }
    void GameWon() override {
        ++won;
        t.GameOver = true;
    }
    void GameLost() override {
        ++lost;
        t.GameOver = true;
    }
    bool ConfirmResign() override { return false; }
    void Resign() override {}
    void NewGame() override {}
    bool RestoreSavedGame() override { return false; }
    Table& t;
    int won = 0;
    int lost = 0;
};

// A host, a fixed-seed random source and a table that uses them.
struct TestTable {
    explicit TestTable(uint64_t seed = 1) : random(seed) {}
    ScriptedHost host;
    RandomSource random;
    Table table{host, random};
};

// A pile as text, bottom first: "5C 4D* 3S" with * for a face-down card.
std::string PileText(const Table& t, int pile);

// Cards on a pile: all of them, the face-down ones, the face-up ones.
int Count(const Table& t, int pile);
int FaceDown(const Table& t, int pile);
int FaceUpCount(const Table& t, int pile);

// Sets Deck so that the deal takes these cards in order; the remaining cards follow in number
// order.
void StackDeck(Table& t, const std::string& names);

// Checks the model's invariants: every card in play lies in exactly one pile, and the library's
// user fields 2 and 3 agree with the piles. Returns an empty string when all hold.
std::string CheckInvariants(const Table& t);

// Everything that describes a position: piles with their cards and card states.
std::string Snapshot(const Table& t);

}  // namespace cw::test

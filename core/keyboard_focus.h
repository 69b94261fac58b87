#pragma once

#include <string>
#include <vector>

#include "core/cardlib.h"
#include "core/phrase.h"
#include "core/press_points.h"

namespace cw {

class Table;

// The kinds of piles the Tab key moves between.
enum class PileGroup { Tableau, Foundations, Cells, Stock };

// What a key asks of the table, whatever key the window maps to it.
enum class TableKey {
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    NextGroup,
    PreviousGroup,
    Activate,
    Cancel,
    DoubleClick,
};

// Where the keyboard points on a table, and the moves it makes there. The focus lies on a pile
// and, on it, on one of the cards that a press can reach, counted from the top (depth 0 is the
// top card); an empty pile is focused at its place. Every move is a press, release or double
// click of the move input at a point in table units, so the keys play by the mouse's rules.
// Toolkit-free: the window maps keys to TableKey and paints Outline().
class KeyboardFocus {
public:
    explicit KeyboardFocus(Table& table) : t_(table) {}

    int Pile() const { return pile_; }
    int Depth() const { return depth_; }
    // The focused card, 0 on an empty place.
    int Card() const;
    bool Holding() const;

    // The piles the focus can stand on, in screen order: rows from the top, each from the left,
    // one group of piles after the other.
    std::vector<int> Order() const;
    PileGroup GroupOf(int pile) const;
    // The cards of a pile a press can reach, top card first.
    std::vector<int> Reachable(int pile) const;

    // Puts the focus back on a pile that exists after the table changed: the same pile when the
    // focus can still stand there, else the nearest one. True when the focus moved.
    bool Validate();
    // Focuses pile p (at its top card) when the focus can stand there.
    bool Focus(int pile);

    // Acts on one key; true when the focus or the table changed.
    bool Handle(TableKey key);

    // Where a press on the focused card or place goes.
    TablePoint PressPoint() const;
    // The area the focus outline surrounds: the focused card with the cards lying on it, or the
    // place; while cards are held, the place they would be dropped on.
    Rect Outline() const;

    // "Seven of Hearts, tableau pile 3, 4 cards, 2 face down".
    std::string Describe() const;
    // The face-up cards of the focused pile, or what is held.
    std::string Details() const;

    static std::string CardName(int card);
    std::string PileName(int pile) const;

    // The same as phrases, for a window that says them in the player's language.
    Phrase DescribePhrase() const;
    Phrase DetailsPhrase() const;
    Phrase PilePhrase(int pile) const;

private:
    bool Move(int step);
    bool JumpGroup(int step);
    bool Deeper(int step);
    void Press();
    void Release();
    void HoverHeld();
    // The uppermost card of pile p that is not held, 0 when there is none.
    int DropCard(int pile) const;
    bool Focusable(int pile) const;

    Table& t_;
    int pile_ = 0;
    int depth_ = 0;
};

}  // namespace cw

/*
 * Lets the keyboard play the table by moving a focus over its piles and turning keys into the
 * mouse calls the table already understands. The focus is pile_, 0 for none, and depth_, the steps
 * down from that pile's top card along the list Reachable builds. Handle first lets Validate
 * repair the focus, since the table may have changed since the last key, then moves it, presses,
 * releases or cancels; held cards follow the focus through HoverHeld. Whether cards are held is
 * read from the table's own drag state. The phrase methods put the focus and the held cards into
 * words.
 */
#include "core/keyboard_focus.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <utility>

#include "core/card_text.h"
#include "core/move_input.h"
#include "core/piles.h"
#include "core/table.h"
#include "core/text_mark.h"

namespace cw {

namespace {

// A pile no game lays out has every edge at 0.
bool LaidOut(const cw::Pile& pile) {
    return pile.Left != 0 || pile.Top != 0 || pile.DropRight != 0 || pile.DropBottom != 0;
}

constexpr const char* Context = "Focus";

Phrase Cards(int n) {
    return Counted(Context, CW_TEXT("Focus", "1 card"), CW_COUNTED("Focus", "%n cards"), n);
}

// Parts of a description one after the other.
Phrase Then(Phrase first, Phrase second) {
    return Marked(Context, CW_TEXT("Focus", "%1, %2"), {std::move(first), std::move(second)});
}

// The pile's top card has nothing on it and keeps its bare name; a card two below the top reads
// "King of Spades with 2 cards on it".
Phrase WithCardsOnIt(Phrase card, int onIt) {
    if (onIt <= 0) return card;
    return Marked(Context, CW_TEXT("Focus", "%1 with %2 on it"), {std::move(card), Cards(onIt)});
}

Phrase Numbered(const char* pattern, int n) {
    return Marked(Context, pattern, {Verbatim(std::to_string(n))});
}

// Piles whose tops lie within half a card of the first pile of a row belong to that row.
std::vector<int> RowsOf(const Table& t, const std::vector<int>& piles) {
    std::vector<int> byTop = piles;
    std::stable_sort(byTop.begin(), byTop.end(),
                     [&t](int a, int b) { return t.PileAt(a).Top < t.PileAt(b).Top; });
    // Indexed by pile number, with slot 0 unused; piles missing from the list keep row 0, so
    // callers should look up only piles they passed in.
    std::vector<int> row(static_cast<size_t>(t.PileTotal + 1), 0);
    int current = -1;
    // Half of INT_MIN is low enough that the first pile opens row 0, yet leaves room for the
    // subtraction below, which would overflow with INT_MIN itself.
    int rowTop = INT_MIN / 2;
    for (int p : byTop) {
        // Measured from the pile that opened the row, not from the previous one, so small steps
        // cannot add up into one long row. Tops of 10, 40 and 58 give rows 0, 0 and 1: 40 is 30
        // below 10, but 58 is 48 below, half a card.
        if (t.PileAt(p).Top - rowTop >= CardHeight / 2) {
            ++current;
            rowTop = t.PileAt(p).Top;
        }
        row[static_cast<size_t>(p)] = current;
    }
    return row;
}

// A tableau whose piles all stand in columns of their own (Eagle Wing's slanting one) reads
// from left to right, whatever their heights, as its piles are numbered.
bool OwnColumns(const Table& t, const std::vector<int>& piles) {
    // Every pair is compared, not just neighbours, since the list is in pile order. Lefts closer
    // than 35 pixels share a column; a list of one pile or none passes.
    for (size_t i = 0; i < piles.size(); ++i)
        for (size_t j = i + 1; j < piles.size(); ++j)
            if (std::abs(t.PileAt(piles[i]).Left - t.PileAt(piles[j]).Left) < CardWidth / 2)
                return false;
    return true;
}

}  // namespace

std::string KeyboardFocus::CardName(int card) {
    if (card < 1 || card > MaxCards) return "";
    return CardTitle(card);
}

PileGroup KeyboardFocus::GroupOf(int pile) const {
    if (t_.IsTableau(pile)) return PileGroup::Tableau;
    if (t_.IsFoundation(pile)) return PileGroup::Foundations;
    // Pile 0, the focus on nothing, must not match a StockPile or WastePile that is 0 itself.
    if (pile != 0 && (pile == t_.StockPile || pile == t_.WastePile)) return PileGroup::Stock;
    return PileGroup::Cells;
}

// An empty pile without a mark that takes no card is only a passage of the rules (Perpetual
// Motion's gathering pile, an emptied fan of La Belle Lucie): nothing can be done there.
bool KeyboardFocus::Focusable(int pile) const {
    if (pile < 1 || pile > t_.PileTotal) return false;
    const cw::Pile& p = t_.PileAt(pile);
    if (!LaidOut(p)) return false;
    return p.CardCount > 0 || p.EmptyMark != cw::EmptyMark::None ||
           p.EmptyRank != cw::EmptyRank::Never;
}

// Splits the focusable piles by group, sorts each group by row and then left edge, and strings the
// groups together by their earliest pile. With the stock at row 0, left 10, the foundations from
// row 0, left 300, and the tableau in row 1, the stock comes first and the tableau last. Each
// group stays in one unbroken run, which JumpGroup relies on to find where groups start.
std::vector<int> KeyboardFocus::Order() const {
    std::vector<int> piles;
    for (int p = 1; p <= t_.PileTotal; ++p)
        if (Focusable(p)) piles.push_back(p);
    const std::vector<int> row = RowsOf(t_, piles);
    auto key = [&](int p) {
        return std::make_pair(row[static_cast<size_t>(p)], static_cast<int>(t_.PileAt(p).Left));
    };
    struct Group {
        std::vector<int> piles;
        // Starts above every real key, so the first pile replaces it; a group without piles sorts
        // to the end and adds nothing.
        std::pair<int, int> first{INT_MAX, INT_MAX};
    };
    // Indexed by the value of PileGroup, so a fifth group needs a larger array.
    std::array<Group, 4> groups;
    for (int p : piles) {
        Group& g = groups[static_cast<size_t>(GroupOf(p))];
        g.piles.push_back(p);
        g.first = std::min(g.first, key(p));
    }
    for (Group& g : groups) {
        // Only the order inside the tableau changes here; its place among the groups still follows
        // g.first, taken by row and left edge.
        if (&g == &groups[static_cast<size_t>(PileGroup::Tableau)] && OwnColumns(t_, g.piles))
            std::stable_sort(g.piles.begin(), g.piles.end(),
                             [&](int a, int b) { return t_.PileAt(a).Left < t_.PileAt(b).Left; });
        else
            std::stable_sort(g.piles.begin(), g.piles.end(),
                             [&](int a, int b) { return key(a) < key(b); });
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return a.first < b.first; });
    std::vector<int> order;
    for (const Group& g : groups) order.insert(order.end(), g.piles.begin(), g.piles.end());
    return order;
}

// Lists the cards the focus can stand on, top card first; depth_ is an index into this list. The
// top card is taken even when face down or without a press point, so a pile with cards never gives
// an empty list. In a pile of four whose bottom card is face down, and whose others can be
// pressed, the depths run from 0 to 2.
std::vector<int> KeyboardFocus::Reachable(int pile) const {
    std::vector<int> cards;
    if (pile < 1 || pile > t_.PileTotal) return cards;
    const cw::Pile& p = t_.PileAt(pile);
    if (p.CardCount == 0) return cards;
    cards.push_back(p.Cards[static_cast<size_t>(p.CardCount)]);
    for (int k = p.CardCount - 1; k >= 1; --k) {
        int card = p.Cards[static_cast<size_t>(k)];
        // The walk ends at the first card that fails, so no card below a face-down one is reached.
        // The cw:: is needed because the member PressPoint hides the free function.
        if (!t_.Lib.GetCardStatus(card) || !cw::PressPoint(t_, card)) break;
        cards.push_back(card);
    }
    return cards;
}

// Limits depth_ to the list once more, because the pile can have shrunk since the last Validate.
int KeyboardFocus::Card() const {
    std::vector<int> cards = Reachable(pile_);
    if (cards.empty()) return 0;
    return cards[static_cast<size_t>(std::min(depth_, static_cast<int>(cards.size()) - 1))];
}

bool KeyboardFocus::Holding() const {
    return t_.Drag != DragMode::None;
}

// Keeps the pile when it is still in the order and otherwise picks a replacement at depth 0; true
// means the focus changed. Without a usable old place to measure from, such as pile 0, the first
// pile in the order is taken.
bool KeyboardFocus::Validate() {
    const int oldPile = pile_, oldDepth = depth_;
    std::vector<int> order = Order();
    if (order.empty()) {
        pile_ = depth_ = 0;
    } else if (std::find(order.begin(), order.end(), pile_) == order.end()) {
        int nearest = order.front();
        if (pile_ >= 1 && pile_ <= t_.PileTotal && LaidOut(t_.PileAt(pile_))) {
            // The nearest pile of the same kind, else the nearest of any.
            const cw::Pile& gone = t_.PileAt(pile_);
            long best = -1;
            bool bestSameGroup = false;
            for (int p : order) {
                long dx = t_.PileAt(p).Left - gone.Left, dy = t_.PileAt(p).Top - gone.Top;
                bool sameGroup = GroupOf(p) == GroupOf(pile_);
                if (bestSameGroup && !sameGroup) continue;
                // A pile of the same group replaces one of another group at any distance, and
                // after that the other groups are skipped. A foreign pile 10 pixels away sets best
                // to 100; one of the same group 80 away still takes over with 6400. On equal
                // distances the earlier pile in the order stays.
                if (best < 0 || (sameGroup && !bestSameGroup) || dx * dx + dy * dy < best) {
                    best = dx * dx + dy * dy;
                    bestSameGroup = sameGroup;
                    nearest = p;
                }
            }
        }
        pile_ = nearest;
        depth_ = 0;
    }
    int reachable = static_cast<int>(Reachable(pile_).size());
    // An empty pile has 0 reachable cards; the inner max keeps the upper bound from becoming -1,
    // below the lower one, which std::clamp does not allow.
    depth_ = std::clamp(depth_, 0, std::max(0, reachable - 1));
    return pile_ != oldPile || depth_ != oldDepth;
}

// Goes back to the top card even when the pile is the same, and reports that as a change if the
// focus stood deeper. A pile that cannot take the focus leaves it untouched.
bool KeyboardFocus::Focus(int pile) {
    if (!Focusable(pile)) return false;
    bool changed = pile != pile_ || depth_ != 0;
    pile_ = pile;
    depth_ = 0;
    return changed;
}

// Stops at both ends of the order, where JumpGroup goes round. A step of -1 from the first pile
// gives index -1, which is refused.
bool KeyboardFocus::Move(int step) {
    std::vector<int> order = Order();
    auto it = std::find(order.begin(), order.end(), pile_);
    if (it == order.end()) return false;
    long index = (it - order.begin()) + step;
    if (index < 0 || index >= static_cast<long>(order.size())) return false;
    return Focus(order[static_cast<size_t>(index)]);
}

bool KeyboardFocus::JumpGroup(int step) {
    std::vector<int> order = Order();
    if (order.empty()) return false;
    // The first pile of each group, in screen order.
    std::vector<int> starts;
    for (size_t i = 0; i < order.size(); ++i)
        if (i == 0 || GroupOf(order[i]) != GroupOf(order[i - 1])) starts.push_back(order[i]);
    int current = 0;
    for (size_t g = 0; g < starts.size(); ++g)
        if (GroupOf(starts[g]) == GroupOf(pile_)) current = static_cast<int>(g);
    int count = static_cast<int>(starts.size());
    // The remainder of a negative number is negative in C++, so count is added before the second
    // one. With 3 groups, current 0 and step -1 this gives -1, then 2, the last group.
    int next = ((current + step) % count + count) % count;
    return Focus(starts[static_cast<size_t>(next)]);
}

// A positive step goes down from the top card into the pile; a step beyond either end of the
// reachable cards is refused and leaves the depth as it was.
bool KeyboardFocus::Deeper(int step) {
    int reachable = static_cast<int>(Reachable(pile_).size());
    int depth = depth_ + step;
    if (depth < 0 || depth >= reachable) return false;
    depth_ = depth;
    return true;
}

// The fallback matters for a top card, which Reachable lists without asking for a press point: it
// is then pressed in its middle, so a card at 100,50 gets 135,98. An empty pile uses the press
// point of its place in the same way.
TablePoint KeyboardFocus::PressPoint() const {
    int card = Card();
    if (card != 0)
        return cw::PressPoint(t_, card).value_or(TablePoint{
            t_.Lib.GetCardX(card) + CardWidth / 2, t_.Lib.GetCardY(card) + CardHeight / 2});
    if (pile_ < 1 || pile_ > t_.PileTotal) return {};
    const cw::Pile& p = t_.PileAt(pile_);
    return PlacePressPoint(t_, pile_).value_or(
        TablePoint{p.Left + CardWidth / 2, p.Top + CardHeight / 2});
}

// Finds the topmost card that is not being held, as held cards can still be listed in their pile
// during a drag. With the upper two of three cards held, the bottom one is the answer; 0 means the
// pile's bare place is the target.
int KeyboardFocus::DropCard(int pile) const {
    if (pile < 1 || pile > t_.PileTotal) return 0;
    const cw::Pile& p = t_.PileAt(pile);
    for (int k = p.CardCount; k >= 1; --k) {
        int card = p.Cards[static_cast<size_t>(k)];
        bool held = false;
        if (t_.Drag == DragMode::Single) held = card == t_.DragCard;
        if (t_.Drag == DragMode::Block)
            for (int i = 0; i < t_.BlockCount; ++i)
                held = held || card == t_.BlockCards[static_cast<size_t>(i)];
        if (!held) return card;
    }
    return 0;
}

Rect KeyboardFocus::Outline() const {
    if (pile_ < 1 || pile_ > t_.PileTotal) return {};
    const cw::Pile& p = t_.PileAt(pile_);
    if (Holding()) {
        int card = DropCard(pile_);
        if (card == 0) return Rect::OfCard(p.Left, p.Top);
        return Rect::OfCard(t_.Lib.GetCardX(card), t_.Lib.GetCardY(card));
    }
    int card = Card();
    if (card == 0) return Rect::OfCard(p.Left, p.Top);
    Rect area = Rect::OfCard(t_.Lib.GetCardX(card), t_.Lib.GetCardY(card));
    // User3 serves as the card's index in its pile. For card 3 of 5 the outline grows over cards 4
    // and 5, the same two that DescribePhrase counts as lying on it.
    for (int k = t_.Lib.GetUser3(card) + 1; k <= p.CardCount; ++k) {
        int above = p.Cards[static_cast<size_t>(k)];
        area = area.United(Rect::OfCard(t_.Lib.GetCardX(above), t_.Lib.GetCardY(above)));
    }
    return area;
}

// Held cards float a little below and right of the place they would be dropped on, so that
// the card under them stays readable.
void KeyboardFocus::HoverHeld() {
    if (!Holding() || pile_ < 1) return;
    const cw::Pile& p = t_.PileAt(pile_);
    int card = DropCard(pile_);
    int x = card ? t_.Lib.GetCardX(card) : p.Left;
    int y = card ? t_.Lib.GetCardY(card) : p.Top;
    // LastMouse less DragHome is taken as the pointer's offset inside the held card, so the
    // pointer is sent to the wanted corner plus that offset. Pressed at 135,98 on a card whose
    // home is 100,50, the offset is 35,48; over a drop card at 300,50 the pointer goes to 345,116.
    // Release uses the same sum without the 10 and 18.
    MouseMove(t_, x + 10 + t_.LastMouseX - t_.DragHomeX, y + 18 + t_.LastMouseY - t_.DragHomeY);
}

void KeyboardFocus::Press() {
    TablePoint at = PressPoint();
    MousePress(t_, MouseButton::Left, at.x, at.y);
    // Does nothing if the press picked up no card.
    HoverHeld();
}

// The release puts the held card exactly over the drop card, so that the card library's
// choice of target (the card overlapped most) is that card, and the pointer over the place.
void KeyboardFocus::Release() {
    // Needs a real pile; Handle has returned before this when pile_ is 0.
    const cw::Pile& p = t_.PileAt(pile_);
    int card = DropCard(pile_);
    int x = card ? t_.Lib.GetCardX(card) : p.Left;
    int y = card ? t_.Lib.GetCardY(card) : p.Top;
    MouseRelease(t_, MouseButton::Left, x + t_.LastMouseX - t_.DragHomeX,
                 y + t_.LastMouseY - t_.DragHomeY);
    // The release may have changed the pile, so the old depth would no longer name the same card.
    depth_ = 0;
}

// Returns true when the key had an effect. A press, release or double-click counts as one whatever
// the table made of it, while a move the focus could not make gives false.
bool KeyboardFocus::Handle(TableKey key) {
    Validate();
    if (pile_ == 0) return false;
    bool changed = false;
    switch (key) {
        case TableKey::Left:
            changed = Move(-1);
            break;
        case TableKey::Right:
            changed = Move(1);
            break;
        case TableKey::Home: {
            // The order has at least one pile here: Validate would have set pile_ to 0 otherwise,
            // and the method would have returned.
            std::vector<int> order = Order();
            changed = Focus(order.front());
            break;
        }
        case TableKey::End: {
            std::vector<int> order = Order();
            changed = Focus(order.back());
            break;
        }
        case TableKey::NextGroup:
            changed = JumpGroup(1);
            break;
        case TableKey::PreviousGroup:
            changed = JumpGroup(-1);
            break;
        case TableKey::Up:
            // Depth has no part in a drop, which goes to the pile's topmost card not held, so Up
            // and Down do nothing during a drag.
            return !Holding() && Deeper(1);
        case TableKey::Down:
            return !Holding() && Deeper(-1);
        case TableKey::Activate:
            if (Holding())
                Release();
            else
                Press();
            // The press or release can empty the focused pile or change its cards, so the focus is
            // repaired before anyone reads it.
            Validate();
            return true;
        case TableKey::Cancel:
            if (!Holding()) return false;
            CancelDrag(t_);
            return true;
        case TableKey::DoubleClick: {
            if (Holding()) return false;
            TablePoint at = PressPoint();
            // MouseDoubleClick takes no position, so the press point is stored as the last mouse
            // place before the call.
            t_.LastMouseX = at.x;
            t_.LastMouseY = at.y;
            MouseDoubleClick(t_);
            Validate();
            return true;
        }
    }
    // Cards being held are carried along to the newly focused pile.
    if (changed) HoverHeld();
    return changed;
}

std::string KeyboardFocus::PileName(int pile) const {
    return English(PilePhrase(pile));
}

// Numbers start at 1 within each kind and follow pile numbers, not the screen: with FirstTableau
// 8, pile 10 is "tableau pile 3".
Phrase KeyboardFocus::PilePhrase(int pile) const {
    switch (GroupOf(pile)) {
        case PileGroup::Tableau:
            return Numbered(CW_TEXT("Focus", "tableau pile %1"), pile - t_.FirstTableau + 1);
        case PileGroup::Foundations:
            return Numbered(CW_TEXT("Focus", "foundation %1"), pile - t_.FirstFoundation + 1);
        case PileGroup::Stock:
            return pile == t_.StockPile ? Marked(Context, CW_TEXT("Focus", "stock"))
                                        : Marked(Context, CW_TEXT("Focus", "waste"));
        case PileGroup::Cells:
            break;
    }
    if (pile == t_.ReservePile) return Marked(Context, CW_TEXT("Focus", "reserve"));
    // A free cell takes any single card when empty and nothing on a card.
    auto isCell = [this](int p) {
        return t_.PileAt(p).EmptyRank == cw::EmptyRank::Any &&
               t_.PileAt(p).DropRule == cw::DropRule::Never;
    };
    const bool cell = isCell(pile);
    int index = 0;
    // Cells and reserve piles are counted apart, and ReservePile, which has a name of its own, in
    // neither. If piles 1 and 3 are cells and pile 2 is not, pile 3 becomes "cell 2". The loop
    // includes the pile itself, so the number is at least 1.
    for (int p = 1; p <= pile; ++p)
        if (GroupOf(p) == PileGroup::Cells && p != t_.ReservePile && isCell(p) == cell) ++index;
    return Numbered(cell ? CW_TEXT("Focus", "cell %1") : CW_TEXT("Focus", "reserve pile %1"),
                    index);
}

std::string KeyboardFocus::Describe() const {
    return English(DescribePhrase());
}

// Builds the sentence from the front, wrapping what is there with each new part: "Ten of Hearts
// with 2 cards on it, tableau pile 3, 7 cards, 3 face down". Card gives 0 exactly when the pile
// has no cards, and then the pile's name leads and "empty" ends it.
Phrase KeyboardFocus::DescribePhrase() const {
    if (pile_ < 1 || pile_ > t_.PileTotal) return Marked(Context, CW_TEXT("Focus", "No pile"));
    const cw::Pile& p = t_.PileAt(pile_);
    Phrase text;
    if (int card = Card()) {
        Phrase name = t_.Lib.GetCardStatus(card)
                          ? CardPhrase(card, GrammaticalCase::Nominative)
                          : Marked(Context, CW_TEXT("Focus", "Face-down card"));
        text = Then(WithCardsOnIt(std::move(name), p.CardCount - t_.Lib.GetUser3(card)),
                    PilePhrase(pile_));
    } else {
        text = PilePhrase(pile_);
    }
    // Set before the text is wrapped further, because it belongs to the leading part: a pile's
    // name such as "stock" is written in lower case.
    text.capital = true;
    if (p.CardCount == 0) return Marked(Context, CW_TEXT("Focus", "%1, empty"), {std::move(text)});
    text = Then(std::move(text), Cards(p.CardCount));
    int faceDown = 0;
    for (int k = 1; k <= p.CardCount; ++k)
        if (!t_.Lib.GetCardStatus(p.Cards[static_cast<size_t>(k)])) ++faceDown;
    if (faceDown > 0) {
        // English says it alike for every number; other languages have forms.
        Phrase down = Marked(Context, CW_COUNTED("Focus", "%n face down"));
        down.count = faceDown;
        text = Then(std::move(text), std::move(down));
    }
    return text;
}

std::string KeyboardFocus::Details() const {
    return English(DetailsPhrase());
}

Phrase KeyboardFocus::DetailsPhrase() const {
    if (Holding()) {
        // BlockCount includes the card that leads the block, so a block of 4 has 3 on it; a single
        // card gets 0 and keeps its bare name.
        const int onIt = t_.Drag == DragMode::Block ? t_.BlockCount - 1 : 0;
        return Marked(Context, CW_TEXT("Focus", "Holding %1"),
                      {WithCardsOnIt(CardPhrase(t_.DragCard, GrammaticalCase::Nominative), onIt)});
    }
    if (pile_ < 1 || pile_ > t_.PileTotal) return Verbatim("");
    const cw::Pile& p = t_.PileAt(pile_);
    Phrase list;
    for (int k = 1; k <= p.CardCount; ++k) {
        int card = p.Cards[static_cast<size_t>(k)];
        if (!t_.Lib.GetCardStatus(card)) continue;
        Phrase name = CardPhrase(card, GrammaticalCase::Nominative);
        // The first name starts the list by itself, since joining it to an empty phrase would put
        // a comma in front. Names run from the bottom of the pile to its top.
        list = list.text.empty() ? std::move(name) : Then(std::move(list), std::move(name));
    }
    if (list.text.empty()) return Marked(Context, CW_TEXT("Focus", "No face-up cards"));
    return Marked(Context, CW_TEXT("Focus", "Face up: %1"), {std::move(list)});
}

}  // namespace cw

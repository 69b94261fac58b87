#pragma once

#include <functional>
#include <utility>

namespace cw {

// The ways input reaches the table window. Each takes the same road in the same order; what
// differs between them is only which of its steps apply (TableInput::RoadOf).
enum class InputKind {
    // A press of the primary button: a card still held lost its release and goes home first.
    Press,
    // A press of another button; a held card stays held.
    OtherPress,
    // A move with a button held: held cards follow at once, cards on their way keep flying.
    Move,
    Release,
    // The second press of a double click.
    DoubleClick,
    Key,
    // A menu entry, its shortcut or a toolbar button.
    Command,
    ReDeal,
    // A move the solver plays for the player: a step of Solve, or Hint's move.
    SolverMove,
    // Hint, from its key, menu entry or toolbar button: the one command that keeps the hint's
    // mark, since the second Hint plays what the first one marked.
    Hint,
};

// The window's parts that input passes through, as the window wires them.
struct InputSteps {
    // Stops Solve; true when it was playing or about to.
    std::function<bool()> stopSolving;
    // What is in flight lands, so that input acts on the table as it is shown; the kind tells a
    // release, which leaves its own press's cards on their way.
    std::function<void(InputKind)> land;
    std::function<void()> cancelDrag;
    // The mark of a hint goes: the player did something else than take it.
    std::function<void()> endHint;
    // After a move with a button held: the held cards are shown where they lie.
    std::function<void()> showHeld;
    // After input: menus, status line, solver and saving follow the table.
    std::function<void()> update;
};

// The one way in for every input of the table window: stop Solve where the input is the
// player's, land what is in flight, cancel a drag where the input needs it, end a hint's mark,
// act, then update.
class TableInput {
public:
    explicit TableInput(InputSteps steps) : steps_(std::move(steps)) {}

    void Run(InputKind kind, const std::function<void()>& act);

    // Which steps an input kind takes; RoadOf is the one table of them.
    struct Road {
        // The player's input stops Solve; the solver's own moves do not.
        bool players = true;
        // A press that stops Solve does nothing else: the player clicked to stop it.
        bool onlyStops = false;
        bool lands = true;
        bool cancelsDrag = false;
        bool endsHint = true;
        bool updates = true;
    };
    static Road RoadOf(InputKind kind);

private:
    InputSteps steps_;
};

}  // namespace cw

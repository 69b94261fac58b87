#pragma once

#include <array>
#include <string_view>

#include "core/text_mark.h"

namespace cw {

struct MenuEntry {
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    // Always one of the program's own texts, which live as long as it: a position with its
    // menus then copies as plain values, as often as a search copies it.
    std::string_view caption;
};

// The table window's menu entries and redeal button as data; the window mirrors them.
struct MenuState {
    MenuEntry mnuUndo{true, false, false, CW_TEXT("Menu", "&Undo")};
    MenuEntry mnuRedo{true, false, false, CW_TEXT("Menu", "Re&Do")};
    std::array<MenuEntry, 6> mnuBacks{{{true, true, false, CW_TEXT("Menu", "Balls")},
                                       {true, true, false, CW_TEXT("Menu", "Blue")},
                                       {true, true, false, CW_TEXT("Menu", "Red")},
                                       {true, true, false, CW_TEXT("Menu", "Mountains")},
                                       {true, true, false, CW_TEXT("Menu", "Checkerboard")},
                                       {true, true, false, CW_TEXT("Menu", "Music")}}};
    MenuEntry mnuSave{true, true, false, CW_TEXT("Menu", "Game Saving")};
    MenuEntry mnuStatistics{false, false, false, CW_TEXT("Menu", "Statistics...")};
    MenuEntry mnuKing{false, true, false, CW_TEXT("Menu", "King Only")};
    MenuEntry mnuAuto{false, true, false, CW_TEXT("Menu", "AutoPlay")};
    MenuEntry mnuRules{false, true, false, CW_TEXT("Menu", "Rules")};
    std::array<MenuEntry, 2> mnuRuleType{
        {{true, true, false, "type 1"}, {true, true, false, "type 2"}}};
    MenuEntry mnuTrunk{false, true, false, CW_TEXT("Menu", "Trunk")};
    std::array<MenuEntry, 5> mnuCards{{{true, true, true, "13"},
                                       {true, true, false, "15"},
                                       {true, true, false, "17"},
                                       {true, true, false, "19"},
                                       {true, true, false, "21"}}};
    MenuEntry mnuShuffles{false, true, false, CW_TEXT("Menu", "Shuffles")};
    std::array<MenuEntry, 3> mnuShuf{
        {{true, true, false, "0"}, {true, true, false, "1"}, {true, true, true, "2"}}};
    MenuEntry mnuAnimations{true, true, true, CW_TEXT("Menu", "&Animations")};
    MenuEntry mnuDropTargets{true, true, true, CW_TEXT("Menu", "Show Drop Tar&gets")};
    MenuEntry cmdReDeal{false, true, false, CW_TEXT("Menu", "Re&Deal")};
    int reDealX = 0;
    int reDealY = 0;
};

}  // namespace cw

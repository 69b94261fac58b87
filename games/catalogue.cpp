#include "games/catalogue.h"

#include <algorithm>

#include "core/text_mark.h"

#include "games/behaviours.h"
#include "games/canfield_type.h"
#include "games/eagle_wing.h"
#include "games/fans.h"
#include "games/forty_thieves.h"
#include "games/golf.h"
#include "games/klondike_type.h"
#include "games/open_tableau.h"
#include "games/pair_games.h"
#include "games/perpetual_motion.h"
#include "games/spider_type.h"
#include "games/st_helena.h"
#include "games/stock_builders.h"
#include "games/strategy.h"
#include "games/two_deck.h"

namespace cw {

namespace {

using namespace Option;

constexpr unsigned A = AutoPlay;
constexpr unsigned K = KingOnly;
constexpr unsigned R = RuleType;
constexpr unsigned T = NumTrunk;
constexpr unsigned S = MaxShuffles;

constexpr std::array<const char*, 2> DealCaptions{CW_TEXT("Menu", "1 card deal"),
                                                  CW_TEXT("Menu", "3 card deal")};
constexpr std::array<const char*, 2> InputCaptions{CW_TEXT("Menu", "Drag and drop"),
                                                   CW_TEXT("Menu", "Click")};

// Autoplay sends a card home the moment it fits, which may be before the table is done with it,
// so it changes which deals can be won.
GameOptions AutoOnly() {
    return {.keys = A, .menus = A, .autoPlay = 1, .changeWinnable = A};
}
GameOptions AutoAndKing() {
    return {.keys = A | K, .menus = A | K, .autoPlay = 1, .kingOnly = 1, .changeWinnable = A | K};
}

// Piles a game does not have are 0 here, so that no test of "the waste" or "the stock" can hit
// a pile of another game.
std::array<GameRecord, GameCount> MakeGames() {
    using enum SelectionGroup;
    using enum Gathering;
    // clang-format off
    return {{
        {.number = 1, .name = "Klondike",
         .config = {.cardTotal = 52, .pileTotal = 13, .columnCount = 7,
                    .firstTableau = 1, .lastTableau = 7,
                    .firstFoundation = 8, .lastFoundation = 11, .stockPile = 12, .wastePile = 13,
                    .faceUpOffset = 18, .faceDownOffset = 6,
                    .sequenceRule = SequenceRule::DownAlternateColours, .safeAutoPlay = 1},
         .options = {.keys = A | K | R, .menus = A | K | R, .ruleCaptions = DealCaptions,
          .autoPlay = 1, .kingOnly = 1, .ruleType = 0, .changeWinnable = A | K | R},
         .deal = DealKlondike, .afterMove = TurnUpThenAutoPlay, .isWon = FoundationsComplete,
         .stockClicked = TurnOneOrThree, .tableClicked = RedealUnlimited,
         .solver = {.interchangeable = {{{1, 7}, {8, 11}}}, .tableauLeftOnlyByMoves = true},
         .group = Klondike, .place = 1, .caption = "Klondike", .helpTopic = 1101},
        {.number = 2, .name = "Yukon",
         .config = {.cardTotal = 52, .pileTotal = 11, .columnCount = 7,
                    .firstTableau = 1, .lastTableau = 7,
                    .firstFoundation = 8, .lastFoundation = 11,
                    .faceUpOffset = 16, .faceDownOffset = 3, .sequenceRule = SequenceRule::AnyRun,
                    .safeAutoPlay = 1},
         .options = AutoOnly(),
         .deal = DealYukon, .afterMove = TurnUpThenAutoPlay, .isWon = FoundationsComplete,
         .stockClicked = CancelPress, .tableClicked = CancelTablePress,
         .solver = {.interchangeable = {{{1, 7}, {8, 11}}}, .tableauLeftOnlyByMoves = true},
         .group = Klondike, .place = 2, .caption = "Yukon", .helpTopic = 1102},
        // Each row dealt from the stock buries every pile: the search keeps the stock for when
        // the piles give nothing more (bench, deals 1-200 within 1 s: 73.5% to 84%).
        {.number = 3, .name = "EastHaven",
         .config = {.cardTotal = 52, .pileTotal = 12, .columnCount = 7,
                    .firstTableau = 1, .lastTableau = 7,
                    .firstFoundation = 8, .lastFoundation = 11, .stockPile = 12,
                    .faceUpOffset = 18, .faceDownOffset = 6,
                    .sequenceRule = SequenceRule::DownAlternateColours, .safeAutoPlay = 1},
         .options = AutoAndKing(),
         .deal = DealEastHaven, .afterMove = TurnUpThenAutoPlay, .isWon = FoundationsComplete,
         .stockClicked = DealRow, .tableClicked = CancelTablePress,
         // Once the rows are all dealt nothing reads the tableau piles' order: they build alike
         // and take the same cards on an empty place.
         .solver = {.interchangeable = {{{8, 11}}},
                    .stockWorth = 30,
                    .tableauAlikeWithoutStock = true,
                    .tableauLeftOnlyByMoves = true},
         .group = Klondike, .place = 3, .caption = "EastHaven", .helpTopic = 1103},
        // Turning the stock buries the waste's top card for good: the search keeps the stock
        // for when the piles give nothing more (bench, deals 1-80 within 1 s: 55% to 81%).
        {.number = 4, .name = "Busy Aces",
         .config = {.cardTotal = 104, .pileTotal = 22, .columnCount = 12,
                    .firstTableau = 1, .lastTableau = 12,
                    .firstFoundation = 13, .lastFoundation = 20, .stockPile = 21, .wastePile = 22,
                    .faceUpOffset = 16, .sequenceRule = SequenceRule::AnyRun},
         .options = AutoOnly(),
         .outline = {OutlineSpan::Tableau, 7, 3},
         .deal = DealBusyAces,
         .afterMove = AutoPlayIfOn, .isWon = FoundationsComplete,
         .stockClicked = TurnOne, .tableClicked = CancelTablePress,
         .solver = {.interchangeable = {{{1, 12}, {13, 20}}},
                    .stockWorth = 8, .tableauLeftOnlyByMoves = true},
         .group = TwoDeck, .place = 1, .caption = "Busy Aces", .helpTopic = 1104},
        {.number = 5, .name = "Spiderette",
         .config = {.cardTotal = 52, .pileTotal = 9, .columnCount = 7,
                    .firstTableau = 1, .lastTableau = 7, .stockPile = 8, .wastePile = 9,
                    .faceUpOffset = 16, .faceDownOffset = 3,
                    .sequenceRule = SequenceRule::DownInSuit},
         .options = {.keys = R, .menus = R, .ruleCaptions = {CW_TEXT("Menu", "Regular Spiderette"), CW_TEXT("Menu", "Baby Spiderette")},
          .ruleType = 0, .changeWinnable = R, .sequenceByRule = {SequenceRule::DownInSuit, SequenceRule::DownAnySuit}},
         .deal = DealSpiderette, .afterMove = TurnUpRemoveRunsTurnUp, .isWon = WasteHoldsAll,
         .stockClicked = DealRowWhenFilled, .tableClicked = CancelTablePress,
         .dragRefused = WasteRefused,
         .solver = {.inSuitWorth = 40, .beamWidth = 400, .stockWorth = 10, .beamSkipsSpaces = true,
                    .tableauAlikeWithoutStock = true},
         .group = Klondike, .place = 4, .caption = "Spiderette", .helpTopic = 1105, .gathering = Waste},
        {.number = 6, .name = "Will o the Wisp",
         .config = {.cardTotal = 52, .pileTotal = 9, .columnCount = 7,
                    .firstTableau = 1, .lastTableau = 7, .stockPile = 8, .wastePile = 9,
                    .faceUpOffset = 16, .faceDownOffset = 3,
                    .sequenceRule = SequenceRule::DownInSuit},
         .options = {},
         .deal = DealWillOTheWisp, .afterMove = TurnUpRemoveRunsTurnUp, .isWon = WasteHoldsAll,
         .stockClicked = DealRowWhenFilled, .tableClicked = CancelTablePress,
         .dragRefused = WasteRefused,
         .solver = {.inSuitWorth = 40, .beamWidth = 100, .stockWorth = 6, .beamSkipsSpaces = true,
                    .tableauAlikeWithoutStock = true},
         .group = Klondike, .place = 5, .caption = "Will o the Wisp", .helpTopic = 1106, .gathering = Waste},
        // Turning the stock buries the waste's top card for good: the search keeps the stock
        // for when the piles give nothing more, and follows its measure as the other builders do
        // (bench, deals 1-80 within 1 s: 26% best first, 64% so).
        {.number = 7, .name = "Deuces",
         .config = {.cardTotal = 104, .pileTotal = 22, .columnCount = 10,
                    .firstTableau = 1, .lastTableau = 10,
                    .firstFoundation = 11, .lastFoundation = 18, .stockPile = 19, .wastePile = 20,
                    .faceUpOffset = 16, .sequenceRule = SequenceRule::AnyRun},
         .options = AutoOnly(),
         .outline = {OutlineSpan::Foundations, 7, 3},
         .deal = DealDeuces,
         .afterMove = AutoPlayIfOn, .isWon = FoundationsComplete,
         .stockClicked = TurnOne, .tableClicked = CancelTablePress,
         .dragRefused = FoundationBaseRefused,
         .solver = {.interchangeable = {{{1, 10}, {11, 18}}}, .stockWorth = 8,
                    .tableauLeftOnlyByMoves = true},
         .group = TwoDeck, .place = 2, .caption = "Deuces", .helpTopic = 1107},
        {.number = 8, .name = "Scorpion",
         .config = {.cardTotal = 52, .pileTotal = 8, .columnCount = 7,
                    .firstTableau = 1, .lastTableau = 7, .stockPile = 8,
                    .faceUpOffset = 18, .faceDownOffset = 6, .sequenceRule = SequenceRule::AnyRun},
         .options = {.keys = K, .menus = K, .kingOnly = 1, .changeWinnable = K},
         .faceDownUncounted = true,
         .deal = DealScorpion, .afterMove = TurnUpOnly, .isWon = FourCompletedRuns,
         .stockClicked = DealRow, .tableClicked = CancelTablePress,
         .dragRefused = WasteRefused,
         .solver = {.inSuitLinksStay = true, .tableauAlikeWithoutStock = true},
         .group = Klondike, .place = 6, .caption = "Scorpion", .helpTopic = 1108, .gathering = CompletedRuns},
        {.number = 9, .name = "Storehouse",
         .config = {.cardTotal = 52, .pileTotal = 11, .columnCount = 4,
                    .firstTableau = 1, .lastTableau = 4, .firstFoundation = 5, .lastFoundation = 8,
                    .stockPile = 9, .wastePile = 10, .reservePile = 11,
                    .faceUpOffset = 18, .faceDownOffset = 3,
                    .sequenceRule = SequenceRule::DownInSuit},
         .options = {.keys = A, .menus = A, .autoPlay = 1, .maxShuffles = 2, .changeWinnable = A},
         .countsRedeals = true,
         .deal = DealStorehouse,
         .afterMove = FillFromReserveThenAutoPlay, .isWon = FoundationsComplete,
         .stockClicked = TurnOne, .tableClicked = RedealLimited,
         .dragRefused = FoundationBaseRefused,
         .solver = {.interchangeable = {{{1, 4}, {5, 8}}}},
         .group = Canfield, .place = 2, .caption = "Storehouse", .helpTopic = 1109},
        {.number = 10, .name = "Canfield",
         .config = {.cardTotal = 52, .pileTotal = 11, .columnCount = 4,
                    .firstTableau = 1, .lastTableau = 4, .firstFoundation = 5, .lastFoundation = 8,
                    .stockPile = 9, .wastePile = 10, .reservePile = 11,
                    .faceUpOffset = 18, .faceDownOffset = 3,
                    .sequenceRule = SequenceRule::DownAlternateColoursWrapping},
         .options = {.keys = A | R, .menus = A | R, .ruleCaptions = DealCaptions, .autoPlay = 1,
          .ruleType = 1, .changeWinnable = A | R},
         .deal = DealCanfield,
         .afterMove = FillFromReserveThenAutoPlay, .isWon = FoundationsComplete,
         .stockClicked = TurnOneOrThree, .tableClicked = RedealUnlimited,
         .solver = {.interchangeable = {{{1, 4}, {5, 8}}}},
         .group = Canfield, .place = 1, .caption = "Canfield", .helpTopic = 1110},
        // Verdict on by default: 96.5% of deals 1-200 decided within 1 s (bench, 2027-01)
        {.number = 11, .name = "FreeCell",
         .config = {.cardTotal = 52, .pileTotal = 16, .columnCount = 8,
                    .firstTableau = 1, .lastTableau = 8,
                    .firstFoundation = 13, .lastFoundation = 16, .faceUpOffset = 18,
                    .sequenceRule = SequenceRule::DownAlternateColoursWithinCells,
                    .safeAutoPlay = 1},
         .options = AutoAndKing(),
         .deal = DealFreeCell,
         .afterMove = AutoPlayIfOn, .isWon = FoundationsComplete,
         .stockClicked = CancelPress, .tableClicked = CancelTablePress,
         .solver = {.interchangeable = {{{1, 8}, {9, 12}, {13, 16}}}},
         .group = Misc, .place = 1, .caption = "FreeCell", .allFaceUp = true, .helpTopic = 1111},
        // Verdict on by default: 94% of deals 1-200 decided within 1 s in 64 MiB (bench, 2027-01),
        // a narrow beam first finding the easy wins.
        {.number = 12, .name = "Baker's Dozen",
         .config = {.cardTotal = 52, .pileTotal = 17, .columnCount = 13,
                    .firstTableau = 1, .lastTableau = 13,
                    .firstFoundation = 14, .lastFoundation = 17, .faceUpOffset = 16,
                    .sequenceRule = SequenceRule::SingleCards, .safeAutoPlay = 1},
         .options = AutoOnly(),
         .deal = DealBakersDozen,
         .afterMove = AutoPlayIfOn, .isWon = FoundationsComplete,
         .stockClicked = CancelPress, .tableClicked = CancelTablePress,
         .solver = {.interchangeable = {{{1, 13}, {14, 17}}}, .beamWidth = 10, .beamShare = 0.3,
                    .tableauLeftOnlyByMoves = true},
         .group = Misc, .place = 2, .caption = "Baker's Dozen", .allFaceUp = true, .helpTopic = 1112},
        // A redeal still to come is worth a little more than a card gathered: the search keeps
        // the redeals for when the piles give nothing more; a narrow beam first finds the easy
        // wins. Verdict on by default: 99% of deals 1-200 decided within 1 s in 64 MiB (bench,
        // 2027-01; 24% before).
        {.number = 13, .name = "St. Helena",
         .config = {.cardTotal = 104, .pileTotal = 21, .columnCount = 12,
                    .firstTableau = 1, .lastTableau = 12,
                    .firstFoundation = 13, .lastFoundation = 20, .stockPile = 21,
                    .faceUpOffset = 16, .sequenceRule = SequenceRule::SingleCards},
         .options = {.maxShuffles = 2},
         .countsRedeals = true,
         .outline = {OutlineSpan::Foundations, 6, 4},
         .deal = DealStHelena, .afterMove = StHelenaAfterMove, .isWon = FoundationsComplete,
         .stockClicked = CancelPress, .tableClicked = StHelenaTableClicked,
         .dragRefused = FoundationBaseRefused, .moveRefused = StHelenaMoveRefused,
         .solver = {.order = SearchOrder::BestFirst, .beamWidth = 10, .beamShare = 0.3,
                    .redealWorth = 80},
         .group = TwoDeck, .place = 4, .caption = "St. Helena", .allFaceUp = true, .helpTopic = 1113},
        // Turning the stock buries the waste's top card for good: the search keeps the stock
        // for when the piles give nothing more (bench, deals 1-80 within 1 s: 50% to 77.5%).
        {.number = 14, .name = "Four Seasons",
         .config = {.cardTotal = 52, .pileTotal = 11, .columnCount = 5,
                    .firstTableau = 1, .lastTableau = 5, .firstFoundation = 6, .lastFoundation = 9,
                    .stockPile = 10, .wastePile = 11, .faceUpOffset = 16,
                    .sequenceRule = SequenceRule::SingleCards},
         .options = AutoOnly(),
         .outline = {OutlineSpan::FoundationsToPile8, 5, 3},
         .deal = DealFourSeasons,
         .afterMove = AutoPlayIfOn, .isWon = FoundationsComplete,
         .stockClicked = TurnOne, .tableClicked = CancelTablePress,
         .dragRefused = FoundationBaseRefused,
         .solver = {.interchangeable = {{{1, 5}, {6, 9}}},
                    .stockWorth = 8, .tableauLeftOnlyByMoves = true},
         .group = Misc, .place = 5, .caption = "Four Seasons", .helpTopic = 1114},
        // Verdict on by default: 99% of deals 1-200 decided within 1 s (bench, 2027-01)
        {.number = 15, .name = "Seahaven Towers",
         .config = {.cardTotal = 52, .pileTotal = 18, .columnCount = 10,
                    .firstTableau = 1, .lastTableau = 10,
                    .firstFoundation = 15, .lastFoundation = 18, .faceUpOffset = 22,
                    .sequenceRule = SequenceRule::DownInSuitWithinCells},
         .options = AutoAndKing(),
         .needsLargeScreen = true,
         .deal = DealSeahavenTowers,
         .afterMove = AutoPlayIfOn, .isWon = FoundationsComplete,
         .stockClicked = CancelPress, .tableClicked = CancelTablePress,
         .solver = {.interchangeable = {{{1, 10}, {11, 14}, {15, 18}}}},
         .group = LargeScreen, .place = 1, .caption = "Seahaven Towers", .allFaceUp = true, .helpTopic = 1115},
        {.number = 16, .name = "Golf",
         .config = {.cardTotal = 52, .pileTotal = 9, .columnCount = 7,
                    .firstTableau = 1, .lastTableau = 7, .stockPile = 8, .wastePile = 9,
                    .faceUpOffset = 18, .faceDownOffset = 6,
                    .sequenceRule = SequenceRule::SingleCards, .clickInput = true},
         .options = {},
         .deal = DealGolf, .clickPress = GolfClick,
         .solver = {},
         .group = Simple, .place = 1, .caption = "Golf", .helpTopic = 1116, .gathering = Waste},
        // Verdict on by default: 95.5% of deals 1-200 decided within 1 s (bench, 2027-01)
        {.number = 17, .name = "Fourteen Out",
         .config = {.cardTotal = 52, .pileTotal = 13, .columnCount = 12,
                    .firstTableau = 1, .lastTableau = 12, .wastePile = 13, .faceUpOffset = 16,
                    .sequenceRule = SequenceRule::SingleCards},
         .options = {},
         .deal = DealFourteenOut, .afterMove = RemoveDroppedPair, .isWon = WasteHoldsAll,
         .stockClicked = CancelPress, .tableClicked = CancelTablePress,
         .dragRefused = WasteRefused,
         .solver = {.interchangeable = {{{1, 12}}}},
         .group = Simple, .place = 2, .caption = "Fourteen Out", .allFaceUp = true, .helpTopic = 1117, .gathering = Waste},
        // Turning the stock buries the waste's top card for good: the search keeps the stock
        // for when the piles give nothing more (bench, deals 1-80 within 1 s: 67.5% to 94%).
        {.number = 18, .name = "Rouge et Noir",
         .config = {.cardTotal = 104, .pileTotal = 18, .columnCount = 8,
                    .firstTableau = 1, .lastTableau = 8,
                    .firstFoundation = 9, .lastFoundation = 16, .stockPile = 17, .wastePile = 18,
                    .faceUpOffset = 16, .faceDownOffset = 6,
                    .sequenceRule = SequenceRule::DownAlternateColours},
         .options = AutoOnly(),
         .deal = DealRougeEtNoir,
         .afterMove = AutoPlayIfOn, .isWon = FoundationsComplete,
         .stockClicked = TurnOne, .tableClicked = CancelTablePress,
         .dragRefused = FoundationBaseRefused,
         .solver = {.interchangeable = {{{1, 8}, {9, 16}}}, .stockWorth = 8},
         .group = TwoDeck, .place = 5, .caption = "Rouge et Noir", .helpTopic = 1118},
        {.number = 19, .name = "Five Piles",
         .config = {.cardTotal = 52, .pileTotal = 9, .columnCount = 5,
                    .firstTableau = 1, .lastTableau = 5, .stockPile = 8, .wastePile = 9,
                    .faceUpOffset = 3, .faceDownOffset = 2,
                    .sequenceRule = SequenceRule::SingleCards, .clickInput = true},
         .options = {},
         .deal = DealFivePiles, .afterMove = RemovePairThenCheckNoPairs, .isWon = WasteHoldsAll,
         .stockClicked = FivePilesStockClicked, .tableClicked = CancelTablePress,
         .dragRefused = WasteRefused, .clickPress = FivePilesPress,
         .solver = {},
         .group = Simple, .place = 3, .caption = "5 Piles", .helpTopic = 1119, .gathering = Waste},
        // Verdict on by default: 91.5-92.5% of deals 1-200 decided within 1 s (bench, 2027-01)
        {.number = 20, .name = "Beleaguered Castle",
         .config = {.cardTotal = 52, .pileTotal = 13, .columnCount = 8,
                    .firstTableau = 1, .lastTableau = 8,
                    .firstFoundation = 9, .lastFoundation = 12,
                    .faceUpOffset = 18, .faceDownOffset = 6,
                    .sequenceRule = SequenceRule::SingleCards, .safeAutoPlay = 1},
         .options = AutoOnly(),
         .deal = DealBeleagueredCastle,
         .afterMove = AutoPlayIfOn, .isWon = FoundationsComplete,
         .stockClicked = CancelPress, .tableClicked = CancelTablePress,
         .dragRefused = FoundationBaseRefused,
         .solver = {.interchangeable = {{{1, 8}, {9, 12}}}},
         .group = Misc, .place = 3, .caption = "Beleaguered Castle", .allFaceUp = true, .helpTopic = 1120},
        {.number = 21, .name = "Eagle Wing",
         .config = {.cardTotal = 52, .pileTotal = 15, .columnCount = 8,
                    .firstTableau = 1, .lastTableau = 8,
                    .firstFoundation = 9, .lastFoundation = 12,
                    .stockPile = 14, .wastePile = 15, .reservePile = 13,
                    .faceUpOffset = 18, .faceDownOffset = 6,
                    .sequenceRule = SequenceRule::DownInSuitWrapping},
         .options = {.keys = A | T | S, .menus = A | T | S, .autoPlay = 1, .numTrunk = 13,
          .changeWinnable = A | T | S},
         .countsRedeals = true,
         .deal = DealEagleWing,
         .afterMove = FillFromReserveThenAutoPlay, .isWon = FoundationsComplete,
         .stockClicked = TurnOne, .tableClicked = RedealLimited,
         .dragRefused = FoundationBaseRefused,
         .solver = {.interchangeable = {{{1, 8}, {9, 12}}}},
         .group = Misc, .place = 4, .caption = "Eagle Wing", .helpTopic = 1121},
        {.number = 22, .name = "Spider",
         .config = {.cardTotal = 104, .pileTotal = 12, .columnCount = 10,
                    .firstTableau = 1, .lastTableau = 10, .stockPile = 11, .wastePile = 12,
                    .faceUpOffset = 22, .faceDownOffset = 6,
                    .sequenceRule = SequenceRule::DownInSuit},
         .options = {},
         .needsLargeScreen = true,
         .deal = DealSpider, .afterMove = TurnUpRemoveRunsTurnUp, .isWon = WasteHoldsAll,
         .stockClicked = DealRowWhenFilled, .tableClicked = CancelTablePress,
         .dragRefused = WasteRefused,
         .solver = {.inSuitWorth = 40, .beamWidth = 100, .stockWorth = 6, .beamSkipsSpaces = true,
                    .tableauAlikeWithoutStock = true},
         .group = LargeScreen, .place = 2, .caption = "Spider", .helpTopic = 1122, .gathering = Waste},
        // Verdict on by default: 99.5% of deals 1-200 decided within 1 s (bench, 2027-01)
        {.number = 23, .name = "La Belle Lucie",
         .config = {.cardTotal = 52, .pileTotal = 23, .columnCount = 18,
                    .firstTableau = 1, .lastTableau = 18,
                    .firstFoundation = 19, .lastFoundation = 22, .stockPile = 23,
                    .faceUpOffset = 18, .faceDownOffset = 6,
                    .sequenceRule = SequenceRule::SingleCards, .clickInput = true},
         .options = {.keys = A | R, .menus = A | R, .ruleCaptions = InputCaptions, .autoPlay = 1,
          .ruleType = 0, .maxShuffles = 2, .changeWinnable = A | R},
         .countsRedeals = true,
         .deal = DealLaBelleLucie, .afterMove = AutoPlayIfOn, .isWon = FoundationsComplete,
         .stockClicked = CancelPress, .tableClicked = LaBelleLucieTableClicked,
         .clickPress = LaBelleLuciePress,
         .solver = {.interchangeable = {{{19, 22}}}},
         .group = Misc, .place = 6, .caption = "La Belle Lucie", .allFaceUp = true, .helpTopic = 1123},
        // A narrow beam first finds the easy wins (bench, deals 1-200 within 1 s in 64 MiB: 83% to
        // 89.5%).
        {.number = 24, .name = "Shamrocks",
         .config = {.cardTotal = 52, .pileTotal = 22, .columnCount = 18,
                    .firstTableau = 1, .lastTableau = 18,
                    .firstFoundation = 19, .lastFoundation = 22,
                    .faceUpOffset = 18, .faceDownOffset = 6,
                    .sequenceRule = SequenceRule::SingleCards, .safeAutoPlay = 1},
         .options = AutoOnly(),
         .deal = DealShamrocks, .afterMove = AutoPlayIfOn, .isWon = FoundationsComplete,
         .stockClicked = CancelPress, .tableClicked = CancelTablePress,
         .solver = {.interchangeable = {{{1, 18}, {19, 22}}}, .beamWidth = 10, .beamShare = 0.3,
                    .tableauLeftOnlyByMoves = true},
         .group = Misc, .place = 7, .caption = "Shamrocks", .allFaceUp = true, .helpTopic = 1124},
        // Verdict on by default: 100% of deals 1-200 decided within 1 s, at most 7.2 MiB (bench,
        // 2027-01)
        {.number = 25, .name = "Strategy",
         .config = {.cardTotal = 52, .pileTotal = 13, .columnCount = 8,
                    .firstTableau = 1, .lastTableau = 8,
                    .firstFoundation = 9, .lastFoundation = 12, .stockPile = 13,
                    .faceUpOffset = 18, .faceDownOffset = 6,
                    .sequenceRule = SequenceRule::SingleCards, .clickInput = true},
         .options = {.autoPlay = 1},
         .deal = DealStrategy, .afterMove = PlayStockAce, .isWon = StrategyEnded,
         .stockClicked = CancelPress,
         .dragRefused = FoundationBaseRefused, .clickPress = StrategyPress,
         .solver = {.interchangeable = {{{1, 8}, {9, 12}}}, .foundationBase = 1,
                    .tableauOnlyGoesHome = true, .homeNeverHurts = true,
                    .stockLaidOnTableau = true},
         .group = Misc, .place = 8, .caption = "Strategy", .allFaceUp = true, .helpTopic = 1125},
        {.number = 26, .name = "Perpetual Motion",
         .config = {.cardTotal = 52, .pileTotal = 7, .columnCount = 4,
                    .firstTableau = 1, .lastTableau = 4,
                    .stockPile = 5, .wastePile = 6, .reservePile = 7,
                    .faceUpOffset = 3, .faceDownOffset = 3,
                    .sequenceRule = SequenceRule::SingleCards, .clickInput = true},
         .options = {.keys = R, .menus = R, .ruleCaptions = InputCaptions, .ruleType = 0,
          .reDealButton = true, .changeWinnable = R},
         .deal = DealPerpetualMotion, .afterMove = EnableReDealWhenStockEmpty,
         .isWon = WasteHoldsAll, .stockClicked = DealRow, .tableClicked = CancelTablePress,
         .dragRefused = WasteRefused, .clickPress = PerpetualMotionPress,
         .afterRestore = PerpetualMotionRestored, .reDealClicked = GatherPiles,
         .solver = {.order = SearchOrder::DepthFirst},
         .group = Simple, .place = 4, .caption = "Perpetual Motion", .helpTopic = 1126, .gathering = Waste},
        {.number = 27, .name = "Forty Thieves",
         .config = {.cardTotal = 104, .pileTotal = 20, .columnCount = 10,
                    .firstTableau = 1, .lastTableau = 10,
                    .firstFoundation = 11, .lastFoundation = 18, .stockPile = 19, .wastePile = 20,
                    .faceUpOffset = 22, .faceDownOffset = 6,
                    .sequenceRule = SequenceRule::SingleCards},
         .options = AutoOnly(),
         .needsLargeScreen = true,
         .deal = DealFortyThieves,
         .afterMove = AutoPlayIfOn, .isWon = FoundationsComplete,
         .stockClicked = TurnOne, .tableClicked = CancelTablePress,
         .solver = {.interchangeable = {{{1, 10}, {11, 18}}}, .tableauLeftOnlyByMoves = true},
         .group = LargeScreen, .place = 3, .caption = "Forty Thieves", .helpTopic = 1127},
        {.number = 28, .name = "Fortune's Favor",
         .config = {.cardTotal = 52, .pileTotal = 18, .columnCount = 12,
                    .firstTableau = 1, .lastTableau = 12,
                    .firstFoundation = 13, .lastFoundation = 16, .stockPile = 17, .wastePile = 18,
                    .faceUpOffset = 16, .sequenceRule = SequenceRule::AnyRun},
         .options = AutoOnly(),
         .outline = {OutlineSpan::Tableau, 7, 3},
         .deal = DealFortunesFavor,
         .afterMove = AutoPlayIfOn, .isWon = FoundationsComplete,
         .stockClicked = TurnOne, .tableClicked = CancelTablePress,
         .dragRefused = FoundationBaseRefused,
         .solver = {.interchangeable = {{{1, 12}, {13, 16}}}},
         .group = Simple, .place = 5, .caption = "Fortune's Favor", .helpTopic = 1128},
        // Turning the stock buries the waste's top card for good: the search keeps the stock
        // for when the piles give nothing more (bench, deals 1-80 within 1 s: 11% to 27.5%).
        {.number = 29, .name = "Three's Company",
         .config = {.cardTotal = 104, .pileTotal = 18, .columnCount = 8,
                    .firstTableau = 1, .lastTableau = 8,
                    .firstFoundation = 9, .lastFoundation = 16, .stockPile = 17, .wastePile = 18,
                    .faceUpOffset = 18, .sequenceRule = SequenceRule::DownInSuitWrapping},
         .options = AutoOnly(),
         .deal = DealThreesCompany,
         .afterMove = AutoPlayIfOn, .isWon = FoundationsComplete,
         .stockClicked = TurnOne, .tableClicked = CancelTablePress,
         .dragRefused = FoundationBaseRefused,
         .solver = {.interchangeable = {{{1, 8}, {9, 16}}},
                    .stockWorth = 8, .tableauLeftOnlyByMoves = true},
         .group = TwoDeck, .place = 3, .caption = "Three's Company", .helpTopic = 1129},
        {.number = 30, .name = "Duke",
         .config = {.cardTotal = 52, .pileTotal = 15, .columnCount = 4,
                    .firstTableau = 1, .lastTableau = 4, .firstFoundation = 5, .lastFoundation = 8,
                    .stockPile = 9, .wastePile = 10, .reservePile = 12,
                    .faceUpOffset = 18, .faceDownOffset = 3,
                    .sequenceRule = SequenceRule::DownAlternateColoursWrapping, .safeAutoPlay = 1},
         .options = {.keys = A, .menus = A, .autoPlay = 1, .maxShuffles = 2, .changeWinnable = A},
         .countsRedeals = true,
         .deal = DealDuke,
         .afterMove = AutoPlayIfOn, .isWon = FoundationsComplete,
         .stockClicked = TurnOne, .tableClicked = RedealLimited,
         .solver = {.interchangeable = {{{1, 4}, {5, 8}}}},
         .group = Canfield, .place = 3, .caption = "Duke", .helpTopic = 1130},
    }};
    // clang-format on
}

}  // namespace

const std::array<GameRecord, GameCount>& Games() {
    static const std::array<GameRecord, GameCount> games = MakeGames();
    return games;
}

const GameRecord* FindGame(int number) {
    if (number < 1 || number > GameCount) return nullptr;
    return &Games()[static_cast<size_t>(number - 1)];
}

int GameNumberByName(const std::string& name) {
    for (const GameRecord& g : Games())
        if (name == g.name) return g.number;
    return 0;
}

const char* GameName(int number) {
    const GameRecord* g = FindGame(number);
    return g ? g->name : "";
}

int GameHelpTopic(int number) {
    const GameRecord* g = FindGame(number);
    return g ? g->helpTopic : 0;
}

std::vector<int> GroupGames(SelectionGroup group) {
    std::vector<const GameRecord*> members;
    for (const GameRecord& g : Games())
        if (g.group == group) members.push_back(&g);
    std::sort(members.begin(), members.end(),
              [](const GameRecord* a, const GameRecord* b) { return a->place < b->place; });
    std::vector<int> games;
    for (const GameRecord* g : members) games.push_back(g->number);
    return games;
}

const std::vector<std::string>& GameNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const GameRecord& g : Games()) all.emplace_back(g.name);
        return all;
    }();
    return names;
}

}  // namespace cw

#include "games/dispatch.h"

#include "core/phrase.h"
#include "core/piles.h"
#include "games/catalogue.h"
#include "games/deal_support.h"

namespace cw {

namespace {

void ClickPress(Table& t, int x, int y) {
    if (t.game && t.game->clickPress)
        t.game->clickPress(t, t.Lib.InitDrag(t.LibDrag, x, y), x, y);
    else
        t.LibDrag.Abort();
}

void ClickCard(Table& t, int card) {
    if (t.game && t.game->clickPress)
        t.game->clickPress(t, card, t.Lib.GetCardX(card), t.Lib.GetCardY(card));
    else
        t.LibDrag.Abort();
}

void ApplyConfig(Table& t, const GameConfig& c) {
    t.CardTotal = c.cardTotal;
    t.PileTotal = c.pileTotal;
    t.ColumnCount = c.columnCount;
    t.FirstTableau = c.firstTableau;
    t.LastTableau = c.lastTableau;
    t.FirstFoundation = c.firstFoundation;
    t.LastFoundation = c.lastFoundation;
    t.StockPile = c.stockPile;
    t.WastePile = c.wastePile;
    t.ReservePile = c.reservePile;
    t.FaceUpOffset = c.faceUpOffset;
    t.FaceDownOffset = c.faceDownOffset;
    t.SequenceRule = c.sequenceRule;
    t.SafeAutoPlay = c.safeAutoPlay;
    t.ClickInput = c.clickInput;
}

void ApplyDefaults(Table& t, const GameOptions& o) {
    if (o.autoPlay != Keep) t.AutoPlay = o.autoPlay != 0;
    if (o.kingOnly != Keep) t.KingOnly = o.kingOnly != 0;
    if (o.ruleType != Keep) t.RuleType = o.ruleType;
    if (o.maxShuffles != Keep) t.MaxShuffles = o.maxShuffles;
    if (o.numTrunk != Keep) t.NumTrunk = o.numTrunk;
}

void ShowMenus(Table& t, const GameOptions& o) {
    MenuState& m = t.Menu;
    m.mnuAuto.visible = (o.menus & Option::AutoPlay) != 0;
    m.mnuKing.visible = (o.menus & Option::KingOnly) != 0;
    m.mnuRules.visible = (o.menus & Option::RuleType) != 0;
    m.mnuTrunk.visible = (o.menus & Option::NumTrunk) != 0;
    m.mnuShuffles.visible = (o.menus & Option::MaxShuffles) != 0;
    m.mnuRuleType[0].caption = o.ruleCaptions[0] ? o.ruleCaptions[0] : "type 1";
    m.mnuRuleType[1].caption = o.ruleCaptions[1] ? o.ruleCaptions[1] : "type 2";
    m.cmdReDeal.visible = o.reDealButton;
    m.cmdReDeal.enabled = false;
    if (o.reDealButton) m.reDealX = ColumnX(t, 5, 5);
}

void DrawGameMarks(Table& t) {
    DrawPileMarks(t);
    if (t.game) DrawOutline(t, t.game->outline);
}

void SizeForLargeTable(Table& t) {
    if (t.host.ScreenSize().width > 900)
        t.host.SizeTable(840, 640);
    else
        t.host.SizeTable(790, 550);
}

}  // namespace

bool CheckScreenSize(Table& t) {
    if (t.host.ScreenSize().width >= 800) return true;
    //: %1 the game's name.
    t.host.ShowPhrase(Marked("Message",
                             CW_TEXT("Message",
                                     "%1 requires a screen resolution of at least 800 x 600.  Use "
                                     "your desktop's display settings to change your resolution."),
                             {Verbatim(t.GameSection)}),
                      CW_TEXT("Message", "Sorry!"), Icon::Stop, Buttons::Ok);
    return false;
}

bool SetUpGame(Table& t, int number) {
    const GameRecord* game = FindGame(number);
    if (!game) return false;
    t.game = game;
    t.GameNumber = number;
    t.CountsRedeals = game->countsRedeals;
    t.FaceDownUncounted = game->faceDownUncounted;
    t.Hooks.DragRefused = DragRefused;
    t.Hooks.MoveRefused = MoveRefused;
    t.Hooks.TableClicked = TableClicked;
    t.Hooks.StockClicked = StockClicked;
    t.Hooks.AfterMove = AfterMove;
    t.Hooks.ClickPress = ClickPress;
    t.Hooks.ClickCard = ClickCard;
    t.Hooks.DrawTableMarks = DrawGameMarks;
    ApplyConfig(t, game->config);
    ResetPiles(t, game->config.pileTotal);
    bool screenOk = true;
    if (game->needsLargeScreen) {
        screenOk = CheckScreenSize(t);
        SizeForLargeTable(t);
    }
    ApplyDefaults(t, game->options);
    ShowMenus(t, game->options);
    t.host.MenuChanged();
    return screenOk;
}

void DealGame(Table& t) {
    if (!t.game) return;
    if (t.events && t.events->RestoreSavedGame()) {
        // The restore drew the empty-pile marks; the frames of the game come with them.
        DrawTableMarks(t);
        if (t.game->afterRestore) t.game->afterRestore(t);
        return;
    }
    if (t.game->deal) t.game->deal(t);
    AfterMove(t);
}

void AfterMove(Table& t) {
    if (!t.game) return;
    if (t.game->afterMove) t.game->afterMove(t);
    CheckForWin(t);
}

void CheckForWin(Table& t) {
    if (t.GameOver || !t.game || !t.game->isWon) return;
    if (t.game->isWon(t) && t.events) t.events->GameWon();
}

void StockClicked(Table& t) {
    if (t.game && t.game->stockClicked) t.game->stockClicked(t);
}

void TableClicked(Table& t, double x, double y) {
    if (t.game && t.game->tableClicked) t.game->tableClicked(t, x, y);
}

bool DragRefused(Table& t) {
    return t.game && t.game->dragRefused && t.game->dragRefused(t);
}

bool MoveRefused(const Table& t, int card, int from, int to) {
    return t.game && t.game->moveRefused && t.game->moveRefused(t, card, from, to);
}

void ReDealClicked(Table& t) {
    if (t.game && t.game->reDealClicked) t.game->reDealClicked(t);
}

Gathering GatheringOf(const Table& t) {
    return t.game ? t.game->gathering : Gathering::Foundations;
}

int GatheredCards(const Table& t) {
    return GatheredCards(t, GatheringOf(t));
}

GameProgress Progress(const Table& t) {
    return Progress(t, GatheringOf(t));
}

}  // namespace cw

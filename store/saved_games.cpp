/*
 * Saves, restores, moves and deletes the saved games, each a text file plus marker and vouching
 * keys in the settings. Saving turns the table into lines of numbers, works out which keys must
 * change and orders the key and file writes by whether the same game is being replaced. Loading
 * goes the other way: the marker is checked, the text is parsed into a SavedPosition, and the
 * table is laid out from it once every check has passed. The deal number is then taken from its
 * key if the restored history vouches for it. File changes go through the settings' writer when
 * there is one.
 */
#include "store/saved_games.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "core/host.h"
#include "core/phrase.h"
#include "core/piles.h"
#include "core/undo.h"
#include "store/checksum.h"
#include "store/file_writer.h"
#include "store/ini_file.h"
#include "store/player_keys.h"
#include "store/players.h"
#include "store/saved_game_file.h"
#include "store/saved_game_values.h"
#include "store/settings.h"

namespace cw {

namespace {

// The integers of one line at a time. A line holds numbers separated by blanks, tabs or commas
// and ends in LF or CR LF; anything else makes the text unreadable.
class LineReader {
public:
    // The text is kept by reference and must outlive the reader.
    explicit LineReader(const std::string& text) : text_(text) {}

    // Reads the next line, which must hold exactly `count` numbers.
    bool Read(int count, long long* values) {
        if (pos_ >= text_.size()) return false;
        size_t end = text_.find('\n', pos_);
        if (end == std::string::npos) end = text_.size();
        size_t stop = end;
        // Drops one CR at the line's end; a CR elsewhere is no separator and makes the line
        // unreadable.
        if (stop > pos_ && text_[stop - 1] == '\r') --stop;
        int found = 0;
        bool ok = true;
        size_t i = pos_;
        while (ok && i < stop) {
            char c = text_[i];
            if (c == ' ' || c == '\t' || c == ',') {
                ++i;
                continue;
            }
            long long value = 0;
            // The count is tested before the number is read, so a line with too many numbers fails
            // without writing past the caller's array.
            ok = found < count && ReadNumber(i, stop, value);
            if (ok) values[found++] = value;
        }
        // For a last line without LF this lands one past the end of the text, which the size tests
        // here and in OnlyBlanksLeft allow for.
        pos_ = end + 1;
        return ok && found == count;
    }

    // Only blank lines may follow the last record.
    bool OnlyBlanksLeft() const {
        for (size_t i = pos_; i < text_.size(); ++i) {
            char c = text_[i];
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
        }
        return true;
    }

private:
    // A decimal number with an optional leading "-"; it must end at a separator or the line's
    // end. Huge values are capped, so they fail every range check without overflowing.
    bool ReadNumber(size_t& i, size_t stop, long long& value) const {
        bool negative = false;
        if (text_[i] == '-') {
            negative = true;
            ++i;
        }
        size_t digits = 0;
        value = 0;
        // Digits past the cap are still consumed but no longer added, so the value stays below
        // 10000000000000 however long the number is, and the end of the number is still found.
        for (; i < stop && text_[i] >= '0' && text_[i] <= '9'; ++i, ++digits)
            if (value < 1000000000000LL) value = value * 10 + (text_[i] - '0');
        if (digits == 0) return false;
        // Refuses numbers run together with something else, such as "12x" or "1-2".
        if (i < stop && text_[i] != ' ' && text_[i] != '\t' && text_[i] != ',') return false;
        if (negative) value = -value;
        return true;
    }

    const std::string& text_;
    size_t pos_ = 0;
};

bool Within(long long v, long long low, long long high) {
    return v >= low && v <= high;
}
// Both 1 and -1 count as on: WriteSavedGameText writes -1 for AutoSource and 1 for a card's flags.
bool IsFlag(long long v) {
    return v == 0 || v == 1 || v == -1;
}
bool IsInt16(long long v) {
    return Within(v, -32768, 32767);
}

struct SavedCard {
    int card = 0;
    bool faceUp = false;
};

// The cards stay apart from fields until ApplyPosition copies them, and fields.CardCount is not
// set before then.
struct SavedPile {
    Pile fields;
    std::vector<SavedCard> cards;
};

// A whole saved game held away from the table, so that damage found in the last line is still
// found before any card is laid out.
struct SavedPosition {
    std::vector<SavedPile> piles;
    std::vector<MoveRecord> undoLog;
    std::vector<MoveRecord> redoLog;
    int redealsDone = 0;
};

// Three lines of four numbers describe the pile, then comes one line for each card. b[2] is how
// many card lines follow. seen is shared by all piles of the position, so a card repeated in
// another pile is caught too.
bool ReadPile(LineReader& in, const Table& t, std::vector<bool>& seen, SavedPile& pile) {
    long long a[4], b[4], c[4];
    if (!in.Read(4, a) || !in.Read(4, b) || !in.Read(4, c)) return false;
    for (long long v : a)
        if (!IsInt16(v)) return false;
    // FaceDownCount only places cards and may exceed the pile's count: a stock dealt out in
    // rounds keeps the count it was laid out with.
    if (!IsInt16(b[0]) || !Within(b[1], 0, 1) || !Within(b[2], 0, t.CardTotal) ||
        !Within(b[3], 0, t.CardTotal))
        return false;
    if (!IsEmptyMarkCode(c[0]) || !IsEmptyRankCode(c[1]) || !IsDropRuleCode(c[2]) || !IsFlag(c[3]))
        return false;
    // The checks above make these casts lossless and keep unknown codes out of the enums.
    Pile& p = pile.fields;
    p.Left = static_cast<int16_t>(a[0]);
    p.DropRight = static_cast<int16_t>(a[1]);
    p.Top = static_cast<int16_t>(a[2]);
    p.DropBottom = static_cast<int16_t>(a[3]);
    p.StepX = static_cast<int16_t>(b[0]);
    p.FanDown = static_cast<int16_t>(b[1]);
    p.FaceDownCount = static_cast<int16_t>(b[3]);
    p.EmptyMark = static_cast<EmptyMark>(c[0]);
    p.EmptyRank = static_cast<EmptyRank>(c[1]);
    p.DropRule = static_cast<DropRule>(c[2]);
    p.AutoSource = c[3] != 0;
    for (long long j = 0; j < b[2]; ++j) {
        long long card[3];
        if (!in.Read(3, card)) return false;
        // The covered flag is checked for damage only: the pile order decides it.
        if (!Within(card[0], 1, t.CardTotal) || !IsFlag(card[1]) || !IsFlag(card[2])) return false;
        // Indexing seen is possible because the card number was checked against 1 to CardTotal
        // just before, and seen has CardTotal + 1 entries.
        if (seen[static_cast<size_t>(card[0])]) return false;
        seen[static_cast<size_t>(card[0])] = true;
        pile.cards.push_back({static_cast<int>(card[0]), card[1] != 0});
    }
    return true;
}

// Checks each field's range by what the kind uses it for: Card is a card number in some kinds and
// a number of cards, possibly 0, in others. Whether the records fit the piles is left to LogFits.
bool RecordInRange(const Table& t, const MoveRecord& r) {
    auto pile = [&](int p) { return p >= 1 && p <= t.PileTotal; };
    auto card = [&](int c) { return c >= 1 && c <= t.CardTotal; };
    auto count = [&](int n) { return n >= 0 && n <= t.CardTotal; };
    switch (r.Kind) {
        case MoveKind::Single:
        case MoveKind::TurnUp:
        case MoveKind::Pair:
            return card(r.Card) && pile(r.FromPile) && pile(r.ToPile);
        case MoveKind::Block:
        case MoveKind::Turn:
        case MoveKind::Redeal:
        case MoveKind::CompletedRun:
            return count(r.Card) && pile(r.FromPile) && pile(r.ToPile);
        case MoveKind::DealRound:
            // FromPile is a face-up status and ToPile the dropped flag.
            return count(r.Card) && IsFlag(r.FromPile) && IsFlag(r.ToPile);
        default:
            return false;
    }
}

// The cards of the saved piles, as the log walks read them.
PileCards CardsOf(const std::vector<SavedPile>& piles) {
    // Entry 0 stays empty, so that pile numbers in the log records index this directly, while the
    // saved piles count from 0.
    PileCards cards(piles.size() + 1);
    for (size_t p = 1; p <= piles.size(); ++p)
        for (const SavedCard& c : piles[p - 1].cards) cards[p].push_back(c.card);
    return cards;
}

bool ReadLog(LineReader& in, const Table& t, std::vector<MoveRecord>& log) {
    long long n = 0;
    // The length is limited before the loop, so a damaged count cannot make the log grow without
    // bound.
    if (!in.Read(1, &n) || !Within(n, 0, MaxSavedLogLength)) return false;
    for (long long i = 0; i < n; ++i) {
        long long f[4];
        if (!in.Read(4, f)) return false;
        for (long long v : f)
            if (!IsInt16(v)) return false;
        // The order Kind, Card, FromPile, ToPile has to match AppendLog.
        MoveRecord r{static_cast<int16_t>(f[0]), static_cast<int16_t>(f[1]),
                     static_cast<int16_t>(f[2]), static_cast<int16_t>(f[3])};
        if (!RecordInRange(t, r)) return false;
        log.push_back(r);
    }
    return true;
}

// Reads the sections in the order WriteSavedGameText writes them: number of piles, piles, undo
// log, redo log, redeals. The table is used for its limits and is not changed. On false, s may be
// partly filled and must not be applied.
bool ParsePosition(const Table& t, const std::string& text, SavedPosition& s) {
    // Tested first because the vectors below are sized from these totals.
    if (t.CardTotal < 1 || t.CardTotal > MaxCards || t.PileTotal < 1 || t.PileTotal > MaxPiles)
        return false;
    LineReader in(text);
    long long pileTotal = 0;
    // A file with another number of piles belongs to a different layout and is refused.
    if (!in.Read(1, &pileTotal) || pileTotal != t.PileTotal) return false;
    std::vector<bool> seen(static_cast<size_t>(t.CardTotal + 1), false);
    s.piles.resize(static_cast<size_t>(t.PileTotal));
    int cardsSeen = 0;
    for (SavedPile& pile : s.piles) {
        if (!ReadPile(in, t, seen, pile)) return false;
        cardsSeen += static_cast<int>(pile.cards.size());
    }
    // ReadPile refuses repeated and out-of-range cards, so a matching total means that every card
    // of the game lies in exactly one pile.
    if (cardsSeen != t.CardTotal) return false;
    if (!ReadLog(in, t, s.undoLog) || !ReadLog(in, t, s.redoLog)) return false;
    // Undo must be able to take the whole history back from the saved position, and Redo to
    // make again all that was taken back.
    const PileCards cards = CardsOf(s.piles);
    if (!LogFits(cards, s.undoLog, LogSide::Undo) || !LogFits(cards, s.redoLog, LogSide::Redo))
        return false;
    long long redeals = 0;
    if (!in.Read(1, &redeals) || !Within(redeals, 0, MaxRedealsDone)) return false;
    s.redealsDone = static_cast<int>(redeals);
    return in.OnlyBlanksLeft();
}

// Lays out a position that ParsePosition has accepted; nothing is checked again here. The logs are
// moved out of s, so s cannot be applied a second time.
void ApplyPosition(Table& t, SavedPosition& s) {
    t.Lib.SetDefaultValues();
    t.Lib.ClearTable();
    ResetPiles(t, t.PileTotal);
    for (int p = 1; p <= t.PileTotal; ++p) {
        const SavedPile& saved = s.piles[static_cast<size_t>(p - 1)];
        Pile& pile = t.PileAt(p);
        // This replaces the whole pile, so the empty mark, the card count and the cards have to be
        // set after it.
        pile = saved.fields;
        DrawEmptyMark(t, pile);
        const int count = static_cast<int>(saved.cards.size());
        pile.CardCount = static_cast<int16_t>(count);
        for (int j = 1; j <= count; ++j) {
            const SavedCard& c = saved.cards[static_cast<size_t>(j - 1)];
            pile.Cards[static_cast<size_t>(j)] = static_cast<int16_t>(c.card);
            t.Lib.SetCardStatus(c.card, c.faceUp);
            // Every card but the last of its pile is blocked. This is worked out from the order;
            // the flag in the file was not kept.
            t.Lib.AdjustCardBlocked(c.card, j < count);
            int x = pile.Left + (j - 1) * pile.StepX;
            // Face-down cards are spaced by FaceDownOffset and the rest by FaceUpOffset. With Top
            // 100, FanDown 1, FaceDownCount 2 and offsets 5 and 20, four cards lie at 100, 105,
            // 110 and 130.
            int y = j <= pile.FaceDownCount
                        ? pile.Top + (j - 1) * pile.FanDown * t.FaceDownOffset
                        : pile.Top + pile.FaceDownCount * t.FaceDownOffset +
                              (j - pile.FaceDownCount - 1) * pile.FanDown * t.FaceUpOffset;
            t.Lib.DealCard(c.card, x, y);
            // Each card carries its pile number and its place in the pile, both counted from 1,
            // and these must agree with pile.Cards.
            t.Lib.SetUser2(c.card, p);
            t.Lib.SetUser3(c.card, j);
            // Applies to piles up to LastTableau; a face-down card in a later pile is not disabled
            // here.
            if (!c.faceUp && p <= t.LastTableau) t.Lib.SetCardDisabled(c.card, true);
        }
    }
    t.UndoLog = std::move(s.undoLog);
    t.RedoLog = std::move(s.redoLog);
    t.Redoing = false;
    // Comes after both logs are in place, since the menu has to reflect the restored ones.
    SyncUndoMenu(t);
    t.RedealsDone = s.redealsDone;
}

void AppendLine(std::string& out, std::initializer_list<long long> values) {
    bool first = true;
    for (long long v : values) {
        if (!first) out += ' ';
        out += std::to_string(v);
        first = false;
    }
    out += "\r\n";
}

// The length goes first, because ReadLog needs it to know where the undo log ends and the redo log
// begins.
void AppendLog(std::string& out, const std::vector<MoveRecord>& log) {
    AppendLine(out, {static_cast<long long>(log.size())});
    for (const MoveRecord& r : log) AppendLine(out, {r.Kind, r.Card, r.FromPile, r.ToPile});
}

void RemoveFile(const std::string& path) {
    // With an error_code, remove does not throw; a file that is already gone is no problem here.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// With a writer the removal is handed to it: deleting the file directly could be followed by a
// write of the same path still pending, which would bring the file back.
void RemoveFile(const SettingsFile& settings, const std::string& path) {
    if (FileWriter* writer = settings.Writer())
        writer->Remove(path);
    else
        RemoveFile(path);
}

}  // namespace

// Player position 2 and game 5 give "P2G5.cwg" in the folder. Both numbers are part of the name,
// so a change of player position needs RenameSavedGames.
std::string SavedGamePath(const std::string& folder, int playerPosition, int gameNumber) {
    return JoinPath(
        folder, "P" + std::to_string(playerPosition) + "G" + std::to_string(gameNumber) + ".cwg");
}

// The line order and the number of values on each line form the file format; a change here needs
// the same change in ParsePosition, ReadPile and ReadLog. The deal number is not in the text but
// in a settings key.
std::string WriteSavedGameText(const Table& t) {
    std::string out;
    // Piles has an unused entry 0, hence the size less one; a table without piles gives 0.
    const int pileTotal = std::max(0, std::min(t.PileTotal, static_cast<int>(t.Piles.size()) - 1));
    AppendLine(out, {pileTotal});
    for (int p = 1; p <= pileTotal; ++p) {
        const Pile& pile = t.PileAt(p);
        const int count = std::max(0, std::min<int>(pile.CardCount, MaxCards));
        AppendLine(out, {pile.Left, pile.DropRight, pile.Top, pile.DropBottom});
        AppendLine(out, {pile.StepX, pile.FanDown, count, pile.FaceDownCount});
        AppendLine(out, {static_cast<int>(pile.EmptyMark), static_cast<int>(pile.EmptyRank),
                         static_cast<int>(pile.DropRule), pile.AutoSource ? -1 : 0});
        for (int j = 1; j <= count; ++j) {
            int card = pile.Cards[static_cast<size_t>(j)];
            // Keeps a number outside the deck from being used to ask the card library for its
            // state.
            bool known = card >= 1 && card <= MaxCards;
            AppendLine(out, {card, known && t.Lib.GetCardStatus(card) ? 1 : 0,
                             known && t.Lib.GetCardBlocked(card) ? 1 : 0});
        }
    }
    AppendLog(out, t.UndoLog);
    AppendLog(out, t.RedoLog);
    AppendLine(out, {t.RedealsDone});
    return out;
}

// Leaves a table without cards or move history, so that a failed restore shows no half-built
// position. DealNumber and RedealsDone are not assigned here.
void ClearRestoredPosition(Table& t) {
    t.Lib.SetDefaultValues();
    t.Lib.ClearTable();
    ResetPiles(t, t.PileTotal);
    t.Redoing = false;
    ClearMoveLogs(t);
}

// A refused text still changes the table: whatever was on it is cleared. Callers must not use this
// just to test a text while a game is in play.
bool ReadSavedGameText(Table& t, const std::string& text) {
    SavedPosition s;
    if (!ParsePosition(t, text, s)) {
        ClearRestoredPosition(t);
        return false;
    }
    ApplyPosition(t, s);
    return true;
}

namespace {

// A key to write, or to remove where value is empty.
struct KeyChange {
    std::string key;
    std::optional<std::string> value;
};

// The vouching keys that must change for a save of t with this history.
std::vector<KeyChange> VouchingKeyChanges(const Table& t, const SettingsFile& settings,
                                          const std::string& playerName,
                                          const std::optional<SavedHistory>& history,
                                          const SaveContext& context, bool sameGame) {
    // Changes are collected and not written, so that SaveGameText can choose whether they go
    // before or after the file.
    std::vector<KeyChange> changes;
    const std::string numberKey = keys::DealNumber.Key(playerName);
    const std::string timeKey = keys::GameTime.Key(playerName);
    const std::string storedNumber = settings.ReadSetting(t.GameSection, numberKey, "");
    const std::string storedTime = settings.ReadSetting(t.GameSection, timeKey, "");
    // Without a history no value can be vouched for, so keys left from an earlier save are
    // removed.
    if (!history) {
        if (!storedNumber.empty()) changes.push_back({numberKey, std::nullopt});
        if (!storedTime.empty()) changes.push_back({timeKey, std::nullopt});
        return changes;
    }
    // The start of the replaced file's history, where it is not the new file's: the history a
    // redeal or Restart cleared.
    std::optional<uint32_t> earlier;
    // sameGame implies that context.replaced is set, so it needs no test of its own.
    if (sameGame && context.replaced->history.start != history->start)
        earlier = context.replaced->history.start;

    if (t.DealNumber == NoDealNumber) {
        if (!storedNumber.empty()) changes.push_back({numberKey, std::nullopt});
    } else if (!DealNumberKeyHolds(storedNumber, t.DealNumber, history->start)) {
        // The later start goes first: VouchedGameTime and readers of the deal number accept the
        // second one as the history that was cleared.
        std::vector<uint32_t> starts{history->start};
        if (earlier) starts.push_back(*earlier);
        changes.push_back({numberKey, DealNumberKeyText(t.DealNumber, starts)});
    }

    // Describes the file about to be written, to find out whether the stored time would still be
    // believed beside it.
    const SavedGameState next{true, t.DealNumber, *history, 0};
    if (context.seconds && (context.timeDue || !VouchedGameTime(storedTime, next))) {
        // Written before the file it replaces is gone, it has to hold for that file as well.
        // Out of turn (Undo went below the stored count, or the game is new) it holds for any
        // position of the game until the next time falls due, so that each further Undo does
        // not write it again.
        size_t moves = context.timeDue ? history->moves : 0;
        // If the time falls due at 50 records and the replaced file holds 45, the key says m45 and
        // holds for both files. With an earlier start this is not needed, as that start is
        // believed at any length.
        if (sameGame && !earlier) moves = std::min(moves, context.replaced->history.moves);
        changes.push_back(
            {timeKey, GameTimeKeyText(*context.seconds, moves, history->start, earlier)});
    }
    return changes;
}

// The marker is written even when no vouching key changes. Calls belong inside a SettingsBatch, as
// in SaveGameText, so that marker and values are stored together.
bool WriteKeyChanges(const Table& t, SettingsFile& settings, const std::string& playerName,
                     const std::vector<KeyChange>& changes) {
    if (!settings.WriteFlag(t.GameSection, keys::Save.Key(playerName), true)) return false;
    for (const KeyChange& change : changes) {
        if (!change.value)
            settings.DeleteSettingKey(t.GameSection, change.key);
        else if (!settings.WriteSetting(t.GameSection, change.key, *change.value))
            return false;
    }
    return true;
}

}  // namespace

// The text must have been made from t in its present state: the keys are worked out from t's own
// history, not from the text. False means that the save did not complete; saved is then left
// untouched.
bool SaveGameText(const Table& t, SettingsFile& settings, const std::string& folder,
                  const std::string& playerName, int playerPosition, const std::string& text,
                  const SaveContext& context, SavedGameState* saved) {
    // Without a marker of its own a saved game could never be found again.
    if (!PlayerKeysStored(playerName)) return false;
    const std::optional<SavedHistory> history = HistoryOf(t);
    // The same game means that the replaced file has a known history and the same deal number.
    // Just then can the new keys be made to hold for the old file too.
    const bool sameGame = history && context.replaced && context.replaced->known &&
                          context.replaced->dealNumber == t.DealNumber;
    const std::vector<KeyChange> changes =
        VouchingKeyChanges(t, settings, playerName, history, context, sameGame);
    // Keys the caller adds through otherKeys go into the same batch as the marker and the vouching
    // keys.
    auto writeKeys = [&] {
        SettingsBatch batch(settings);
        if (!WriteKeyChanges(t, settings, playerName, changes)) return false;
        if (context.otherKeys && !context.otherKeys()) return false;
        return batch.End();
    };
    // The keys go first here because they vouch for the old file as well as the new one, so
    // stopping between the two steps loses neither value. For another game they would not match
    // the old file, so they wait until the new one has been handed over.
    if (sameGame && !writeKeys()) return false;
    // A temporary file in the same folder is renamed over the old one, so a crash leaves the
    // old saved game or the new one, never a mixture.
    const std::string path = SavedGamePath(folder, playerPosition, t.GameNumber);
    if (FileWriter* writer = settings.Writer()) {
        if (!writer->Replace(path, text)) return false;
    } else if (!ini::ReplaceFile(path, ini::UniqueTempPath(path), text)) {
        // The marker is turned off after a failed replacement, so HasSavedGame does not report a
        // game whose file was not written.
        settings.WriteFlag(t.GameSection, keys::Save.Key(playerName), false);
        ForgetSavedGameValues(settings, t.GameSection, playerName);
        return false;
    }
    if (!sameGame && !writeKeys()) return false;
    // This has the form that context.replaced takes, so a later save can be compared with this
    // one.
    if (saved) *saved = {history.has_value(), t.DealNumber, history.value_or(SavedHistory{}), 0};
    return true;
}

bool SaveGame(Table& t, SettingsFile& settings, const std::string& folder,
              const std::string& playerName, int playerPosition) {
    return SaveGameText(t, settings, folder, playerName, playerPosition, WriteSavedGameText(t));
}

// Finding the history requires laying the text out on t, so the table changes even if the caller
// wants just the state. dealNumber is whatever t held before, as the text carries none.
SavedGameState StateOfSavedText(Table& t, const std::string& text) {
    if (!ReadSavedGameText(t, text)) return {};
    std::optional<SavedHistory> history = HistoryOf(t);
    if (!history) return {};
    return {true, t.DealNumber, *history, Crc32(text)};
}

// Goes by the marker alone; the file itself is not looked for.
bool HasSavedGame(const Table& t, const SettingsFile& settings, const std::string& playerName) {
    return PlayerKeysStored(playerName) &&
           settings.ReadInt16(t.GameSection, keys::Save.Key(playerName), 0) == -1;
}

// Without a marker the table is left as it is. With a marker but a missing or unreadable file it
// is cleared, so a caller cannot count on the former position after false.
bool LoadSavedGame(Table& t, SettingsFile& settings, const std::string& folder,
                   const std::string& playerName, int playerPosition, SavedGameState* restored) {
    if (!PlayerKeysStored(playerName) ||
        settings.ReadInt16(t.GameSection, keys::Save.Key(playerName), 0) != -1)
        return false;
    std::string text;
    if (!ReadSavedFile(settings, SavedGamePath(folder, playerPosition, t.GameNumber), text)) {
        ClearRestoredPosition(t);
        return false;
    }
    SavedGameState state = StateOfSavedText(t, text);
    if (!state.known) return false;
    // A number the key does not vouch for becomes NoDealNumber, and the game is restored all the
    // same. state takes the result, since StateOfSavedText filled in the table's former number.
    t.DealNumber = VouchedDealNumber(
        settings.ReadSetting(t.GameSection, keys::DealNumber.Key(playerName), ""), state);
    state.dealNumber = t.DealNumber;
    if (restored) *restored = state;
    return true;
}

// The marker is turned off before the removal is asked for, so the game is no longer reported
// while its file may still be there.
void ForgetSavedGame(Table& t, SettingsFile& settings, const std::string& folder,
                     const std::string& playerName, int playerPosition) {
    if (PlayerKeysStored(playerName)) {
        settings.WriteFlag(t.GameSection, keys::Save.Key(playerName), false);
        ForgetSavedGameValues(settings, t.GameSection, playerName);
    }
    RemoveFile(settings, SavedGamePath(folder, playerPosition, t.GameNumber));
}

// Every file of the player's position goes, even one whose marker is already 0 (left by a save
// that failed): the position may be taken over by the next player.
void DeleteSavedGames(SettingsFile& settings, const std::string& folder,
                      const std::string& playerName, int playerPosition,
                      std::span<const std::string> gameNames) {
    const std::string key = keys::Save.Key(playerName);
    SettingsBatch batch(settings);
    // A game's number is its place in gameNames counted from 1, so the list must keep the order
    // the files were numbered by.
    for (size_t g = 1; g <= gameNames.size(); ++g) {
        RemoveFile(settings, SavedGamePath(folder, playerPosition, static_cast<int>(g)));
        const std::string& section = gameNames[g - 1];
        if (!PlayerKeysStored(playerName)) continue;
        // Reading first avoids a write for each game that this player has not saved.
        if (settings.ReadInt16(section, key, 0) == -1) settings.WriteFlag(section, key, false);
        ForgetSavedGameValues(settings, section, playerName);
    }
}

// When several players move down, the lower positions must go first: moving 4 to 3 before 3 to 2
// would overwrite or remove the files of player 3.
void RenameSavedGames(const std::string& folder, int fromPosition, int toPosition, int gameCount,
                      FileWriter* writer) {
    if (fromPosition == toPosition) return;
    // Which files exist is known only once the writes asked for are made.
    if (writer) writer->WaitIdle();
    // For 3 to 2, P3G1.cwg becomes P2G1.cwg. Where player 3 has no file for a game, the one at
    // position 2 is removed, or the moved player would take over someone else's game.
    for (int g = 1; g <= gameCount; ++g) {
        const std::string from = SavedGamePath(folder, fromPosition, g);
        const std::string to = SavedGamePath(folder, toPosition, g);
        std::error_code ec;
        bool exists = std::filesystem::exists(from, ec);
        if (writer) {
            if (exists)
                writer->Rename(from, to);
            else
                writer->Remove(to);
        } else if (exists) {
            std::filesystem::rename(from, to, ec);
        } else {
            RemoveFile(to);
        }
    }
}

// Asks and reports the answer; deleting the games is left to the caller.
bool ConfirmSavingOff(Host& host, const std::string& playerName) {
    //: %1 the player's name.
    const Phrase question =
        Marked("Message",
               CW_TEXT("Message",
                       "Turning Game Saving off will destroy all currently saved "
                       "games for %1.  Do you want to remove Game Saving?"),
               {Verbatim(playerName)});
    return host.ShowPhrase(question, CW_TEXT("Message", "Game Saving"), Icon::Stop,
                           Buttons::YesNo) == Answer::Yes;
}

// Settles what becomes of the stored game when a table closes: an unfinished game replaces it and
// an ended one removes it.
void StoreOnClose(Table& t, SettingsFile& settings, const std::string& folder,
                  const std::string& playerName, int playerPosition, CloseReason reason) {
    switch (reason) {
        case CloseReason::Unfinished:
            SaveGame(t, settings, folder, playerName, playerPosition);
            break;
        case CloseReason::Ended:
            ForgetSavedGame(t, settings, folder, playerName, playerPosition);
            break;
        // The table did not get as far as a game, so an earlier saved one is neither overwritten
        // nor removed.
        case CloseReason::NotOpened:
            break;
    }
}

}  // namespace cw

/*
 * Checks how templates with numbered placeholders become English text, on plain strings and on
 * phrases that nest others or carry a count, where text put in by a part is not searched for
 * placeholders again.
 */
#include "core/phrase.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

TEST(Phrase, FillsEachPlaceholderOnceSoAPartThatLooksLikeOneStaysAsItIs) {
    EXPECT_EQ(FillPlaceholders("%2 after %1, 100%", {"%2 Ann", "Bob"}), "Bob after %2 Ann, 100%");
    // A placeholder without a part stays, as a template missing a part shows where it goes.
    EXPECT_EQ(FillPlaceholders("%1 and %3", {"x"}), "x and %3");
    EXPECT_EQ(FillPlaceholders("%", {"x"}), "%");
    const Phrase nested = Marked(
        "Moves", "Undone: %1",
        {Marked("Moves", "%1 onto %2", {Verbatim("Ten of %2"), Verbatim("Jack of Diamonds")})});
    EXPECT_EQ(English(nested), "Undone: Ten of %2 onto Jack of Diamonds");
}

TEST(Phrase, CountsKeepTheEnglishSingularAndPlural) {
    struct Case {
        int n;
        const char* expected;
    };
    for (const Case& c :
         {Case{0, "0 cards"}, Case{1, "1 card"}, Case{2, "2 cards"}, Case{21, "21 cards"}}) {
        const Phrase counted = Counted("Focus", "1 card", "%n cards", c.n);
        EXPECT_EQ(English(counted), c.expected);
        // One card selects the singular text, which has no %n, and count stays -1; 21 is kept and
        // fills %n.
        EXPECT_EQ(counted.count, c.n == 1 ? -1 : c.n);
    }
    Phrase opening = Marked("Focus", "%1 with %2", {Verbatim("stock"), Verbatim("%n")});
    // The capital falls on the filled text.
    opening.capital = true;
    EXPECT_EQ(English(opening), "Stock with %n");
}

}  // namespace
}  // namespace cw

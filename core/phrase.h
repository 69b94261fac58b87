#pragma once

#include <string>
#include <vector>

#include "core/text_mark.h"

namespace cw {

// A text a player sees, kept as its English template and the parts that fill it, so that the
// window can say the whole of it in the player's language: it translates the template in its
// context, each part the same way, and fills %1, %2 ... in one pass. A part is itself a phrase
// (a card's name in the case the template needs) or said as it is (a number, a player's name).
struct Phrase {
    // The context the template is marked in with CW_TEXT; null when `text` is said as it is.
    const char* context = nullptr;
    std::string text;
    std::vector<Phrase> parts;
    // For a template with %n: the number it is said with, which also picks a translation's
    // plural form. -1 for none.
    int count = -1;
    // The first letter said as a capital, for a phrase that opens a sentence.
    bool capital = false;
};

// A marked template and its parts.
Phrase Marked(const char* context, std::string text, std::vector<Phrase> parts = {});
// A marked template that opens a sentence: its first letter is said as a capital. Sentences
// are templates, so that a translation may put the cards in its own order.
Phrase MarkedSentence(const char* context, std::string text, std::vector<Phrase> parts = {});
// Said as it is, never translated.
Phrase Verbatim(std::string text);
// "1 card" when n is 1, else "%n cards" said with n: English keeps the singular and plural it
// has always had, and a language with more plural forms finds them under the plural source.
Phrase Counted(const char* context, const char* one, const char* many, int n);
// The phrase in English, the program's source texts.
std::string English(const Phrase& phrase);
// Fills %1 .. %9 in one pass, so that a part holding "%2" stays as it is.
std::string FillPlaceholders(const std::string& pattern, const std::vector<std::string>& parts);

}  // namespace cw

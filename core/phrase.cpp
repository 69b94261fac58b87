/*
 * Builds phrases and renders them in English. The makers just fill a Phrase's fields; English puts
 * the count into the template first, then renders the parts by recursion and fills them in, and
 * raises the first letter last.
 */
#include "core/phrase.h"

#include <cctype>
#include <utility>

namespace cw {

Phrase Marked(const char* context, std::string text, std::vector<Phrase> parts) {
    Phrase phrase;
    phrase.context = context;
    phrase.text = std::move(text);
    phrase.parts = std::move(parts);
    return phrase;
}

Phrase MarkedSentence(const char* context, std::string text, std::vector<Phrase> parts) {
    Phrase sentence = Marked(context, std::move(text), std::move(parts));
    sentence.capital = true;
    return sentence;
}

Phrase Verbatim(std::string text) {
    Phrase phrase;
    phrase.text = std::move(text);
    return phrase;
}

Phrase Counted(const char* context, const char* one, const char* many, int n) {
    if (n == 1) return Marked(context, one);
    Phrase phrase = Marked(context, many);
    phrase.count = n;
    return phrase;
}

std::string FillPlaceholders(const std::string& pattern, const std::vector<std::string>& parts) {
    std::string text;
    text.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Wraps to a huge value when `next` is below '1', so the digit test matters too. A number
        // without a part stays as text: "%3" with two parts is copied unchanged.
        const size_t index = static_cast<size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < parts.size()) {
            text += parts[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string English(const Phrase& phrase) {
    std::string text = phrase.text;
    // Done before the parts go in, so that a "%n" inside a part is not replaced by this phrase's
    // count.
    if (phrase.count >= 0) {
        const std::string number = std::to_string(phrase.count);
        for (size_t at = text.find("%n"); at != std::string::npos;
             at = text.find("%n", at + number.size()))
            text.replace(at, 2, number);
    }
    if (!phrase.parts.empty()) {
        std::vector<std::string> parts;
        parts.reserve(phrase.parts.size());
        for (const Phrase& part : phrase.parts) parts.push_back(English(part));
        text = FillPlaceholders(text, parts);
    }
    // A template may open with %1, so the capital has to wait until the part's own first letter
    // stands there.
    if (phrase.capital && !text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace cw

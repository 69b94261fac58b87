#include "store/ini_document.h"

#include "store/ini_file.h"

namespace cw::ini {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view LineEnd = "\r\n";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The line without its terminator, as ParseLine takes it.
std::string_view Bare(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// Starts of the lines whose first character other than blanks is "[", found by looking only at
// the brackets of the text.
std::vector<size_t> HeaderStarts(std::string_view text, size_t bodyStart) {
    std::vector<size_t> starts;
    size_t from = bodyStart;
    while (from < text.size()) {
        size_t bracket = text.find('[', from);
        if (bracket == std::string_view::npos) break;
        size_t lineStart = bracket;
        while (lineStart > bodyStart && IsBlank(text[lineStart - 1])) --lineStart;
        if (lineStart == bodyStart || text[lineStart - 1] == '\n') {
            starts.push_back(lineStart);
            size_t end = text.find('\n', bracket);
            from = end == std::string_view::npos ? text.size() : end + 1;
        } else {
            from = bracket + 1;
        }
    }
    return starts;
}

std::string_view LineFrom(std::string_view text, size_t start) {
    size_t end = text.find('\n', start);
    return text.substr(start,
                       end == std::string_view::npos ? std::string_view::npos : end + 1 - start);
}

}  // namespace

void Document::Load(std::string text) {
    text_ = std::move(text);
    owned_.clear();
    sections_.clear();
    sectionIndex_.clear();
    std::string_view all = text_;
    size_t bodyStart =
        all.substr(0, ByteOrderMark.size()) == ByteOrderMark ? ByteOrderMark.size() : 0;
    std::vector<size_t> starts = HeaderStarts(all, bodyStart);
    Section preamble;
    preamble.body = all.substr(0, starts.empty() ? all.size() : starts.front());
    sections_.push_back(preamble);
    for (size_t i = 0; i < starts.size(); ++i) {
        Section s;
        s.header = LineFrom(all, starts[i]);
        s.name = ParseLine(Bare(s.header)).name;
        size_t bodyFrom = starts[i] + s.header.size();
        size_t bodyTo = i + 1 < starts.size() ? starts[i + 1] : all.size();
        s.body = all.substr(bodyFrom, bodyTo - bodyFrom);
        sectionIndex_.try_emplace(Lower(s.name), sections_.size());
        sections_.push_back(std::move(s));
    }
}

Document::Section* Document::FindSection(std::string_view name) {
    auto found = sectionIndex_.find(Lower(name));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

void Document::Split(Section& s) {
    if (s.split) return;
    s.split = true;
    for (size_t pos = 0; pos < s.body.size();) {
        std::string_view line = LineFrom(s.body, pos);
        s.lines.push_back(line);
        pos += line.size();
    }
    s.body = {};
    IndexKeys(s);
}

void Document::IndexKeys(Section& s) {
    s.keys.clear();
    for (size_t i = 0; i < s.lines.size(); ++i) {
        ParsedLine parsed = ParseLine(Bare(s.lines[i]));
        if (parsed.kind == LineKind::Key) s.keys.try_emplace(Lower(parsed.name), i);
    }
}

std::string_view Document::Own(std::string text) {
    owned_.push_back(std::move(text));
    return owned_.back();
}

// A line may be followed only once it is ended. A lone CR at its end only lacks its LF: a whole
// CR LF after it would leave the CR in the line's value.
void Document::EndLine(std::string_view& line) {
    if (line.empty() || line.back() == '\n') return;
    std::string ended(line);
    ended += ended.back() == '\r' ? "\n" : LineEnd;
    line = Own(std::move(ended));
}

void Document::EndDocument() {
    for (size_t i = sections_.size(); i-- > 0;) {
        Section& s = sections_[i];
        Split(s);
        if (!s.lines.empty()) {
            // A file of nothing but the byte-order mark takes the new line right after it.
            if (i == 0 && s.lines.size() == 1 && s.lines[0] == ByteOrderMark) return;
            EndLine(s.lines.back());
            return;
        }
        if (!s.header.empty()) {
            EndLine(s.header);
            return;
        }
    }
}

std::optional<std::string_view> Document::Find(std::string_view section, std::string_view key) {
    Section* s = FindSection(section);
    if (!s) return std::nullopt;
    Split(*s);
    auto found = s->keys.find(Lower(key));
    if (found == s->keys.end()) return std::nullopt;
    return ParseLine(Bare(s->lines[found->second])).value;
}

bool Document::Set(std::string_view section, std::string_view key, std::string_view value) {
    std::string line;
    line.reserve(key.size() + value.size() + 3);
    Section* s = FindSection(section);
    if (!s) {
        EndDocument();
        Section added;
        added.header = Own("[" + std::string(section) + "]" + std::string(LineEnd));
        added.name = added.header.substr(1, section.size());
        added.split = true;
        added.lines.push_back(Own(line.append(key).append("=").append(value).append(LineEnd)));
        added.keys.emplace(Lower(key), 0);
        sectionIndex_.emplace(Lower(section), sections_.size());
        sections_.push_back(std::move(added));
        return true;
    }
    Split(*s);
    auto found = s->keys.find(Lower(key));
    if (found != s->keys.end()) {
        std::string_view& old = s->lines[found->second];
        line.append(ParseLine(Bare(old)).name).append("=").append(value).append(LineEnd);
        if (line == old) return false;
        old = Own(std::move(line));
        return true;
    }
    // After the section's last line that is not blank; only blank lines follow, so no indexed
    // line moves.
    size_t at = s->lines.size();
    while (at > 0 && ParseLine(Bare(s->lines[at - 1])).kind == LineKind::Blank) --at;
    EndLine(at > 0 ? s->lines[at - 1] : s->header);
    s->lines.insert(s->lines.begin() + static_cast<std::ptrdiff_t>(at),
                    Own(line.append(key).append("=").append(value).append(LineEnd)));
    s->keys.emplace(Lower(key), at);
    return true;
}

bool Document::Remove(std::string_view section, std::string_view key) {
    Section* s = FindSection(section);
    if (!s) return false;
    Split(*s);
    auto found = s->keys.find(Lower(key));
    if (found == s->keys.end()) return false;
    s->lines.erase(s->lines.begin() + static_cast<std::ptrdiff_t>(found->second));
    IndexKeys(*s);
    return true;
}

void Document::ForEachKey(
    std::string_view section,
    const std::function<void(std::string_view name, std::string_view value)>& visit) {
    Section* s = FindSection(section);
    if (!s) return;
    Split(*s);
    for (std::string_view line : s->lines) {
        ParsedLine parsed = ParseLine(Bare(line));
        if (parsed.kind == LineKind::Key) visit(parsed.name, parsed.value);
    }
}

std::string Document::Serialize() const {
    std::string out;
    SerializeInto(out);
    return out;
}

void Document::SerializeInto(std::string& out) const {
    size_t size = 0;
    for (const Section& s : sections_) {
        size += s.header.size() + s.body.size();
        for (std::string_view line : s.lines) size += line.size();
    }
    out.clear();
    out.reserve(size);
    for (const Section& s : sections_) {
        out.append(s.header).append(s.body);
        for (std::string_view line : s.lines) out.append(line);
    }
}

}  // namespace cw::ini

#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// INI text held in memory the way the Windows private-profile functions read and edit it, so that
// a settings file moved between the two reads the same. Finding a key costs one lookup and
// writing the text one pass over it. Sections are split into lines and indexed only when first
// used; lines nobody changed keep their bytes, lines we write end in CR LF.
namespace cw::ini {

class Document {
public:
    Document() = default;
    // Lines refer into the document's own storage, which a copy or a move would not carry.
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    void Load(std::string text);

    // The value of the first key of that name in the first section of that name; valid until
    // the next Load.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key);
    // Sets the key: an existing key line is rewritten in place keeping its spelling of the name,
    // a new key goes after the last line of its section that is not blank, a new section at the
    // end. False when the text stays the same.
    bool Set(std::string_view section, std::string_view key, std::string_view value);
    // Removes the key's line; false when there is no such key.
    bool Remove(std::string_view section, std::string_view key);
    // Every key line of the first section of that name, in order.
    void ForEachKey(
        std::string_view section,
        const std::function<void(std::string_view name, std::string_view value)>& visit);

    std::string Serialize() const;
    // The same into out, whose storage is kept where it is large enough.
    void SerializeInto(std::string& out) const;

private:
    struct Section {
        // The header line with its line end; empty for the lines before the first section.
        std::string_view header;
        std::string_view name;
        // The body as read, until the section is split into lines.
        std::string_view body;
        bool split = false;
        // Each line with its line end.
        std::vector<std::string_view> lines;
        // Lower-cased key name to the line of its first occurrence.
        std::unordered_map<std::string, size_t> keys;
    };

    Section* FindSection(std::string_view name);
    void Split(Section& s);
    void IndexKeys(Section& s);
    std::string_view Own(std::string text);
    void EndLine(std::string_view& line);
    void EndDocument();

    std::string text_;
    // Lines written since the last Load; a deque keeps every string where it is.
    std::deque<std::string> owned_;
    std::vector<Section> sections_;
    std::unordered_map<std::string, size_t> sectionIndex_;
};

}  // namespace cw::ini

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plat {

// A private-profile (INI) text held in memory: "[Section]" headers and
// "key=value" lines. It is parsed once and looked up through an index, so a
// loader asking for two hundred keys reads a large file once, not two
// hundred times. Sections and keys match without regard to letter case or
// surrounding blanks; values come back trimmed. Lines may end in LF, CRLF or
// a lone CR, and a leading UTF-8 byte-order mark is skipped. Setting a key
// keeps every other line as it was; Text() ends every line with LF.
class ProfileDocument {
public:
    ProfileDocument() = default;
    explicit ProfileDocument(std::string_view text);

    // The value of `key` in the first section named `section` that holds it.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;

    // Every key of the sections named `section` with its value, in file
    // order; of a key given more than once only the first, as Get finds it.
    std::vector<std::pair<std::string, std::string>> Entries(std::string_view section) const;

    // Stores `value` under `key`: the key's line is replaced in place (the
    // key keeps its spelling), or added after the last line of the first
    // section of that name, or a new section is added at the end. Refuses
    // (false, nothing changed) what would read back as other lines: a line
    // break anywhere, '=' in a key, a key starting with '[', ']' in a
    // section name.
    bool Set(std::string_view section, std::string_view key, std::string_view value);

    // True once a Set changed the text.
    bool Changed() const { return m_changed; }
    std::string Text() const;

private:
    // A line is a range of m_store: first the file's text as read, then
    // every line added or replaced, so a large file is held once, not once
    // more per line.
    struct Line {
        std::size_t start, size;
    };
    using KeyLines = std::unordered_map<std::string, std::size_t>;  // folded key -> its first line
    struct Block {
        std::vector<Line> lines;  // the header first, except in the lead block
        std::size_t end = 0;      // after the last non-blank line
        // Built on the first look-up in the block: a large section nobody
        // asks about costs no index.
        mutable KeyLines keys;
        mutable bool indexed = false;
    };

    std::string_view View(Line line) const { return std::string_view(m_store).substr(line.start, line.size); }
    Line Store(std::string_view text);
    void AddLine(Line line);
    const KeyLines& Keys(const Block& block) const;

    std::string m_store;
    // Block 0 holds the lines before the first header.
    std::vector<Block> m_blocks{Block{}};
    std::unordered_map<std::string, std::vector<std::size_t>> m_sections;  // folded name -> its blocks
    bool m_changed = false;
};

}  // namespace plat

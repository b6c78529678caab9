/*
 * Parses INI text into blocks: one per section header, plus a lead block for the lines before the
 * first header. Each block holds line ranges into one backing string. A map from folded section
 * name to its blocks lets repeated sections be searched in file order, and each block builds a
 * folded-key index on its first look-up. Set edits blocks in place, appending new line text to the
 * backing string and marking the document changed, and Text joins every block's lines with LF.
 */
#include "platform/ProfileDocument.h"

#include <cstring>
#include <unordered_set>

namespace plat {
namespace {

// Only ASCII counts, whatever the user's locale says about other bytes.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Keys and section names are compared in this form, trimmed and ASCII-lowercased, so " Volume" and
// "VOLUME" match.
std::string Fold(std::string_view s) {
    std::string out(Trim(s));
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Text after the closing bracket is ignored, so "[ Main ] ;x" names "Main". "[]" names the empty
// section, while "[" or "[x" is no header.
bool SectionHeader(std::string_view line, std::string_view* name) {
    const std::string_view t = Trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    const std::size_t close = t.find(']');
    if (close == std::string_view::npos) return false;
    *name = Trim(t.substr(1, close - 1));
    return true;
}

bool KeyLine(std::string_view line, std::string_view* key, std::string_view* value) {
    // Splits at the first '=', so "a = b=c" gives key "a" and value "b=c"; a line without '='
    // holds no key.
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    *key = Trim(line.substr(0, eq));
    *value = Trim(line.substr(eq + 1));
    return true;
}

bool Holds(std::string_view s, std::string_view chars) { return s.find_first_of(chars) != std::string_view::npos; }

// Where the line starting at `from` ends: at the first CR or LF.
std::size_t LineEnd(const std::string& text, std::size_t from) {
    const char* begin = text.data() + from;
    const std::size_t rest = text.size() - from;
    const void* lf = std::memchr(begin, '\n', rest);
    const std::size_t lfAt = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - begin) : rest;
    // CR is searched only before the first LF, so whichever break comes first ends the line.
    const void* cr = std::memchr(begin, '\r', lfAt);
    return from + (cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - begin) : lfAt);
}

}  // namespace

ProfileDocument::ProfileDocument(std::string_view text) : m_store(text) {
    // Marks repeated by some editor's round trip are skipped too, so the
    // text written back never starts with one.
    std::size_t at = 0;
    while (m_store.compare(at, 3, "\xEF\xBB\xBF") == 0) at += 3;
    while (at < m_store.size()) {
        const std::size_t end = LineEnd(m_store, at);
        AddLine(Line{at, end - at});
        // Text ending in a break adds no empty last line, so "a\n" reads as one line and Text
        // writes it back the same; text without a final break gains one in Text.
        if (end == m_store.size()) break;
        // A CR followed by LF is one break, and so is a lone CR or LF, so "a\r\rb" holds an empty
        // line between a and b.
        const bool crlf = m_store[end] == '\r' && end + 1 < m_store.size() && m_store[end + 1] == '\n';
        at = end + (crlf ? 2 : 1);
    }
}

// Lines keep offsets rather than views because appending may move m_store's buffer; earlier lines
// stay valid after every Store.
ProfileDocument::Line ProfileDocument::Store(std::string_view text) {
    const Line line{m_store.size(), text.size()};
    m_store.append(text);
    return line;
}

void ProfileDocument::AddLine(Line line) {
    std::string_view name;
    // A header line opens a new block and becomes its first line; a repeated section name adds
    // another block under the same folded name.
    if (SectionHeader(View(line), &name)) {
        m_sections[Fold(name)].push_back(m_blocks.size());
        m_blocks.push_back(Block{});
    }
    Block& block = m_blocks.back();
    block.lines.push_back(line);
    // Blank lines leave end where it was, so a section's trailing blanks sit after end.
    if (!Trim(View(line)).empty()) block.end = block.lines.size();
}

const ProfileDocument::KeyLines& ProfileDocument::Keys(const Block& block) const {
    if (!block.indexed) {
        std::string_view key, value;
        // Starts at 1 to skip the header; emplace keeps a key's first line when a block repeats
        // the key.
        for (std::size_t i = 1; i < block.lines.size(); ++i)
            if (KeyLine(View(block.lines[i]), &key, &value)) block.keys.emplace(Fold(key), i);
        block.indexed = true;
    }
    return block.keys;
}

std::optional<std::string> ProfileDocument::Get(std::string_view section, std::string_view key) const {
    const auto blocks = m_sections.find(Fold(section));
    if (blocks == m_sections.end()) return std::nullopt;
    const std::string folded = Fold(key);
    for (std::size_t b : blocks->second) {
        // Blocks are tried in file order, so the first section holding the key answers even when a
        // later one repeats it.
        const KeyLines& keys = Keys(m_blocks[b]);
        if (const auto it = keys.find(folded); it != keys.end()) {
            std::string_view k, value;
            // The index holds only the line position, so the line is split again to get its value.
            KeyLine(View(m_blocks[b].lines[it->second]), &k, &value);
            return std::string(value);
        }
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> ProfileDocument::Entries(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> entries;
    const auto blocks = m_sections.find(Fold(section));
    if (blocks == m_sections.end()) return entries;
    std::unordered_set<std::string> seen;  // folded keys
    for (std::size_t b : blocks->second) {
        const Block& block = m_blocks[b];
        std::string_view key, value;
        for (std::size_t i = 1; i < block.lines.size(); ++i)
            if (KeyLine(View(block.lines[i]), &key, &value) && seen.insert(Fold(key)).second)
                entries.emplace_back(key, value);
    }
    return entries;
}

bool ProfileDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    // These checks run before trimming, so a line break in the surrounding blanks is refused too.
    if (Holds(section, "]\r\n") || Holds(key, "=\r\n") || Holds(value, "\r\n")) return false;
    section = Trim(section);
    key = Trim(key);
    value = Trim(value);
    // A key starting with '[' would read back as a header; an empty key is accepted and written as
    // "=value".
    if (!key.empty() && key.front() == '[') return false;

    const std::string folded = Fold(key);
    // operator[] creates an empty list here when the section is new, and the code below fills it.
    auto& blocks = m_sections[Fold(section)];
    for (std::size_t b : blocks) {
        const KeyLines& keys = Keys(m_blocks[b]);
        if (const auto it = keys.find(folded); it != keys.end()) {
            Line& line = m_blocks[b].lines[it->second];
            std::string_view oldKey, oldValue;
            KeyLine(View(line), &oldKey, &oldValue);
            // An unchanged value leaves m_changed false, which lets WriteProfileKeys skip the
            // rewrite.
            if (oldValue == value) return true;
            // The new line drops the old blanks around '=', so "Key = 1" set to 2 becomes "Key=2";
            // the index still points at this line.
            line = Store(std::string(oldKey) + "=" + std::string(value));  // the key keeps its spelling
            m_changed = true;
            return true;
        }
    }
    if (blocks.empty()) {
        blocks.push_back(m_blocks.size());
        // A new section goes after every existing line, trailing blanks included, with an index
        // that starts built and empty.
        m_blocks.push_back(Block{{Store("[" + std::string(section) + "]")}, 1, {}, true});
    }
    // Only blank lines follow `end`, and none of them is indexed, so the
    // insertion moves no line the index points at.
    Block& block = m_blocks[blocks.front()];
    // Builds the index from the existing lines first, so the entry added below joins a complete
    // index.
    Keys(block);
    // For example, lines [header, a=1, blank] with end 2 become [header, a=1, b=2, blank], with
    // the new key at 2 and end then 3.
    block.lines.insert(block.lines.begin() + static_cast<std::ptrdiff_t>(block.end),
                       Store(std::string(key) + "=" + std::string(value)));
    block.keys.emplace(folded, block.end);
    ++block.end;
    m_changed = true;
    return true;
}

std::string ProfileDocument::Text() const {
    std::size_t size = 0;
    // Each line needs its text plus one LF, so the output is allocated once.
    for (const Block& block : m_blocks)
        for (const Line& line : block.lines) size += line.size + 1;
    std::string out;
    out.reserve(size);
    for (const Block& block : m_blocks)
        for (const Line& line : block.lines) out.append(View(line)).push_back('\n');
    return out;
}

}  // namespace plat

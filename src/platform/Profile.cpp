#include "platform/Profile.h"

#include <cctype>
#include <climits>
#include <fstream>
#include <sstream>
#include <unordered_set>
#include <vector>

namespace plat {
namespace {

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

bool EqualNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Lines without their terminators; a CR before the LF is dropped too.
std::vector<std::string> ReadLines(const std::string& path, bool* exists) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    *exists = static_cast<bool>(in);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool SectionHeader(const std::string& line, std::string* name) {
    std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    size_t close = t.find(']');
    if (close == std::string::npos) return false;
    *name = Trim(t.substr(1, close - 1));
    return true;
}

bool KeyLine(const std::string& line, std::string* key, std::string* value) {
    size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    *key = Trim(line.substr(0, eq));
    *value = Trim(line.substr(eq + 1));
    return true;
}

}  // namespace

std::string ReadProfileString(const std::string& path, const std::string& section,
                              const std::string& key, const std::string& def) {
    bool exists = false;
    std::vector<std::string> lines = ReadLines(path, &exists);
    bool inSection = false;
    for (const std::string& line : lines) {
        std::string name, k, v;
        if (SectionHeader(line, &name)) {
            inSection = EqualNoCase(name, section);
        } else if (inSection && KeyLine(line, &k, &v) && EqualNoCase(k, key)) {
            return v;
        }
    }
    return def;
}

ProfileEntries ReadProfileSection(const std::string& path, const std::string& section) {
    bool exists = false;
    ProfileEntries entries;
    std::unordered_set<std::string> seen;  // keys folded to lower case
    bool inSection = false;
    for (const std::string& line : ReadLines(path, &exists)) {
        std::string name, k, v;
        if (SectionHeader(line, &name)) {
            inSection = EqualNoCase(name, section);
        } else if (inSection && KeyLine(line, &k, &v)) {
            std::string folded = k;
            for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (seen.insert(folded).second) entries.emplace_back(k, v);
        }
    }
    return entries;
}

bool WriteProfileString(const std::string& path, const std::string& section,
                        const std::string& key, const std::string& value) {
    if (value.find_first_of("\r\n") != std::string::npos) return false;
    if (key.find_first_of("\r\n=") != std::string::npos) return false;
    bool exists = false;
    std::vector<std::string> lines = ReadLines(path, &exists);

    const std::string entry = key + "=" + value;
    bool inSection = false, done = false;
    size_t sectionEnd = std::string::npos;  // line after the section's last key
    for (size_t i = 0; i < lines.size() && !done; ++i) {
        std::string name, k, v;
        if (SectionHeader(lines[i], &name)) {
            if (inSection) break;
            inSection = EqualNoCase(name, section);
            if (inSection) sectionEnd = i + 1;
        } else if (inSection) {
            if (KeyLine(lines[i], &k, &v) && EqualNoCase(k, key)) {
                lines[i] = k + "=" + value;  // the key keeps its spelling
                done = true;
            } else if (!Trim(lines[i]).empty()) {
                sectionEnd = i + 1;
            }
        }
    }
    if (!done) {
        if (sectionEnd == std::string::npos) {
            lines.push_back("[" + section + "]");
            lines.push_back(entry);
        } else {
            lines.insert(lines.begin() + static_cast<long>(sectionEnd), entry);
        }
    }

    std::ostringstream out;
    for (const std::string& line : lines) out << line << "\n";
    const std::string tmp = path + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f << out.str();
        if (!f.flush()) return false;
    }
    // Replace in one step, so a crash never leaves half a settings file.
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

int ParseLeadingInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long v = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        v = v * 10 + (text[i++] - '0');
        if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    return static_cast<int>(v);
}

}  // namespace plat

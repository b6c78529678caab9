// Every text of the program's own that is not plain ASCII (the Chinese
// messages among them) has a font on this machine: fontconfig resolves the
// desktop's sans-serif face, asked for the text's characters, to a font
// that holds each of them. Without one they show as empty boxes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <string>
#include <vector>

#include "FileText.h"

namespace {

// The code points of UTF-8 text (well formed, as our sources are).
std::vector<FcChar32> CodePoints(const std::string& text) {
    std::vector<FcChar32> points;
    const auto* p = reinterpret_cast<const FcChar8*>(text.data());
    int left = static_cast<int>(text.size());
    while (left > 0) {
        FcChar32 c = 0;
        const int n = FcUtf8ToUcs4(p, &c, left);
        if (n <= 0) break;
        points.push_back(c);
        p += n;
        left -= n;
    }
    return points;
}

// The string literals of a source text that hold anything beyond ASCII.
std::vector<std::string> WideLiterals(const std::string& source) {
    std::vector<std::string> found;
    for (size_t at = source.find('"'); at != std::string::npos; at = source.find('"', at + 1)) {
        size_t end = at + 1;
        while (end < source.size() && source[end] != '"' && source[end] != '\n')
            end += source[end] == '\\' ? 2 : 1;
        if (end >= source.size() || source[end] != '"') continue;
        const std::string literal = source.substr(at + 1, end - at - 1);
        for (unsigned char c : literal)
            if (c >= 0x80) {
                found.push_back(literal);
                break;
            }
        at = end;
    }
    return found;
}

// The characters of `text` that the font fontconfig picks for it lacks.
std::string Missing(const std::string& text) {
    const std::vector<FcChar32> points = CodePoints(text);
    FcCharSet* wanted = FcCharSetCreate();
    for (FcChar32 c : points) FcCharSetAddChar(wanted, c);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    FcCharSet* has = nullptr;
    std::string missing;
    if (!font || FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch) missing = "no font at all";
    for (FcChar32 c : points)
        if (has && !FcCharSetHasChar(has, c)) {
            char name[16];
            std::snprintf(name, sizeof name, " U+%04X", static_cast<unsigned>(c));
            missing += name;
        }
    if (font) FcPatternDestroy(font);
    FcPatternDestroy(pattern);
    FcCharSetDestroy(wanted);
    return missing;
}

TEST(TextFonts, EveryWideTextOfTheProgramHasAFontWithAllItsGlyphs) {
    ASSERT_TRUE(FcInit());
    int texts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(VANTREL_SOURCE_DIR) + "/src")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        for (const std::string& text : WideLiterals(ReadAll(entry.path().string()))) {
            ++texts;
            EXPECT_EQ(Missing(text), "") << entry.path().filename() << ": \"" << text << "\"";
        }
    }
    // The Custom Background dialog's four picture-load messages at least.
    EXPECT_GE(texts, 4);
}

}  // namespace

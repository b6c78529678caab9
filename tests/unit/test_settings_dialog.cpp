/*
 * Tests for the settings dialog's model, driven through the SettingsDialog fixture. Each test
 * gives the fixture a file or a bare Aquarium Settings section, loads it with OnInitDialog or
 * LoadSettings, works the controls, and then checks the saved text, the globals, the volumes the
 * dialog applied and the values it shows. ChangeEverything and kSavedLines go together: the first
 * makes a dialog loaded from an empty section save exactly the second. The hostile-input test also
 * saves, loads the saved text into a fresh dialog and expects the same record.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "settings_dialog_test.h"

namespace {

using M = CSettingsModel;

// What SaveSettings writes after ChangeEverything on a dialog that loaded
// an empty section, key for key in the dialog's order.
const char* const kSavedLines[] = {
    "HjRandomImage=0",  "HjCycImage=0",      "HjRepeatImage=1",       "HjImageTime=007",
    "HjImageNo=9",      "Show Water=0",      "Show Light=0",          "Show Terra=1",
    "FRONT GUDING=0",   "FRONTCOLOR=1",      "FRONT MANJIANBIAN=0",   "FRONT COLOR1=256",
    "FRONT COLOR2=65536", "FRONT AUTOJIANBIAN=0", "CHECK LOCKFORE=0", "LOCKFORE ROT=1.500000",
    "BACK GUDING=0",    "BACKCOLOR=2",       "BACK MANJIANBIAN=1",    "BACK COLOR1=512",
    "BACK COLOR2=131072", "BACK AUTOJIANBIAN=0", "CHECK LOCKBACK=1",   "LOCKBACK ROT=-0.250000",
    "YINLIANG=40000",   "QIPAONUM=321",      "BACKGROUND=9",          "FOGNONGDU=55",
    "LIGHTQIANGDU=1",   "WIDENUM=10",        "HEIGHTNUM=10",          "GradientType=1",
};

// Every kind of control touched once, each swatch with its own colour.
void ChangeEverything(SettingsDialog& d) {
    M& m = d.model;
    // kSavedLines expects HjImageNo=9 from this thumbnail.
    m.OnThumbnail(10);
    // Pulse saves as GradientType=1; the load tests read 0 as Rainbow and 2 as WhiteNoise.
    m.OnPulse();
    // The section was empty, so every flag starts off; this toggle is why only Show Terra saves 1.
    m.OnShowTerra();
    m.OnLockBack();
    // Together with OnLockBack, this gives BACK MANJIANBIAN=1 and CHECK LOCKBACK=1, and BACK
    // GUDING saves 0.
    m.OnBackGradual();
    // Each channel lands in its own byte of the saved number, red lowest: {0,1,0} saves FRONT
    // COLOR1=256 and {0,0,2} saves BACK COLOR2=131072.
    const M::Rgb colours[M::kSwatchCount] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2}};
    for (int s = 0; s < M::kSwatchCount; ++s) m.OnColor(M::Swatch(s), colours[s]);
    // A cancelled chooser must keep the colour picked above, so FRONTCOLOR stays 1.
    m.OnColor(M::kFront, std::nullopt);  // the chooser cancelled
    // Moving any slider makes every member take its slider's shown position, so LIGHTQIANGDU saves
    // 1 and WIDENUM and HEIGHTNUM save 10 even though the section held none of them.
    m.OnHScroll(M::kFog, 55);
    m.OnHScroll(M::kVolume, 40000);
    m.OnHScroll(M::kBubbles, 321);
    // The interval is saved as typed, leading zeros and all: HjImageTime=007.
    m.SetImageTimeText("007");
    // Phases are written with six decimals, giving 1.500000 and -0.250000.
    d.lightPhase = 1.5f;
    d.backPhase = -0.25f;
}

// rfind with position 0 is a prefix test, and the added "=" makes it match a whole key. Skip
// "QIPAONUM" drops "QIPAONUM=321", but a key such as "QIPAONUMX" would stay.
std::string Lines(const std::string& skip = "") {
    std::string text;
    for (const char* line : kSavedLines)
        if (skip.empty() || std::string(line).rfind(skip + "=", 0) != 0) text += std::string(line) + "\n";
    return text;
}

// All 32 keys of the dialog set to `value`, each line ending in `eol`.
std::string EveryKey(const std::string& value, const char* eol = "\n") {
    std::string text;
    // The keys come in the dialog's own order, the same order kSavedLines lists them.
    for (const SettingKey* row : SettingsDialogKeys()) text += std::string(row->key) + "=" + value + eol;
    return text;
}

}  // namespace

TEST(SettingsDialogSave, WritesTheKeysInOrderThenTheGlobals) {
    SettingsDialog d;
    // An empty file, so the save has to create the section header itself.
    d.WriteFile("");
    d.model.OnInitDialog();
    ChangeEverything(d);
    // These globals are made nonzero first, so that the save's reset to 0 shows up in the checks
    // below.
    g_fLockFrontRot = g_fLockBackRot = 7.0f;
    g_bFrontGradual = 1;
    d.model.SaveSettings();

    EXPECT_EQ(d.FileText(), "[Aquarium Settings]\n" + Lines());
    // volumes records each volume the dialog applied; the save applies the slider's 40000 last.
    EXPECT_EQ(d.volumes.back(), 40000);
    EXPECT_EQ(g_fLockFrontRot, 0.0f) << "every save restarts the light colour's phase";
    EXPECT_EQ(g_fLockBackRot, 0.0f);
    EXPECT_EQ(g_bFrontGradual, 0);
    EXPECT_EQ(g_nBackground, 9);
    EXPECT_EQ(g_nGradientType, 1);
    EXPECT_EQ(g_crBackColor1, 512);
    EXPECT_EQ(g_bBackGradual, 1);
    EXPECT_EQ(g_bLockBackColor, 1);
    EXPECT_EQ(g_nVolume, 40000);
    EXPECT_EQ(g_nBubbleCount, 321);
    EXPECT_EQ(g_nFogDensity, 55);
    EXPECT_EQ(g_nLightIntensity, 1) << "a moved slider takes over the hidden one's shown value";
    EXPECT_EQ(g_nStretchWidth, 10);
}

TEST(SettingsDialogSave, KeysKeepTheirLinesAndNewOnesFollowTheSection) {
    SettingsDialog d;
    // A key already present keeps its line and takes the new value (QIPAONUM=5 becomes 321). The
    // unknown key Other and the leading comment stay as they were. The missing keys go after the
    // section's last line, ahead of the blank line and the next section.
    d.WriteFile("; mine\n[Aquarium Settings]\nQIPAONUM=5\nOther=x\n\n[Fish Number]\nFish0=1\n");
    d.model.OnInitDialog();
    ChangeEverything(d);
    d.model.SaveSettings();
    EXPECT_EQ(d.FileText(), "; mine\n[Aquarium Settings]\nQIPAONUM=321\nOther=x\n" + Lines("QIPAONUM") +
                                "\n[Fish Number]\nFish0=1\n");
}

// A first start: the start-up loader has written its keys, none of the
// dialog's own yet.
TEST(SettingsDialogLoad, FirstRunRunsRepeatAllFromPictureOne) {
    SettingsDialog d;
    // Seeding makes the loader's random fish counts the same on every run.
    plat::srand(1);
    ::LoadSettings(d.Path());
    d.model.OnInitDialog();
    // Without any Hj keys the dialog falls back to repeat-all, the Rainbow formula, a 10 interval
    // and the first picture.
    EXPECT_TRUE(d.model.ModeLed(M::kRepeatAll));
    EXPECT_TRUE(d.model.FormulaLed(M::kRainbow));
    EXPECT_EQ(d.model.ImageTimeText(), "10");
    EXPECT_EQ(d.model.ImageNumberText(), "1");
    EXPECT_TRUE(d.model.m_bFrontFixed);
    EXPECT_FALSE(d.model.m_bFrontAutoGradient);
    // These are the first-run defaults, with YINLIANG=32767.5 truncated. The light slider shows 1
    // although the file holds LIGHTQIANGDU=0.
    const int shown[M::kSliderCount] = {500, 32767, 100, 1, 10, 10};
    for (int s = 0; s < M::kSliderCount; ++s) EXPECT_EQ(d.model.SliderPos(M::Slider(s)), shown[s]) << "slider " << s;
    EXPECT_EQ(d.volumes, std::vector<int>{32767}) << "the volume is set as it loads";

    d.model.SaveSettings();
    // Repeat-all is saved as HjCycImage=1.
    EXPECT_EQ(d.Key("HjCycImage"), "1");
    EXPECT_EQ(d.Key("HjImageTime"), "10");
    EXPECT_EQ(d.Key("LIGHTQIANGDU"), "0") << "the member keeps what it read until a slider moves";
}

TEST(SettingsDialogLoad, LastModeThatIsOneWins) {
    struct Row {
        const char* lines;
        M::Mode expected;
    };
    const Row rows[] = {
        {"HjRandomImage=1\nHjCycImage=0\nHjRepeatImage=1\n", M::kRepeatOne},
        {"HjRandomImage=1\nHjCycImage=1\nHjRepeatImage=0\n", M::kRepeatAll},
        {"HjRandomImage=1\nHjCycImage=1\nHjRepeatImage=1\n", M::kRepeatOne},
        {"HjRandomImage=1\nHjCycImage=0\nHjRepeatImage=0\n", M::kRandom},
        {"HjRandomImage=0\nHjCycImage=0\nHjRepeatImage=0\n", M::kRepeatAll},
        {"HjRandomImage=2\nHjRepeatImage=-1\n", M::kRepeatAll},
        {"", M::kRepeatAll},
    };
    for (const Row& row : rows) {
        SettingsDialog d;
        d.WriteSection(row.lines);
        // Random is chosen before the load, so a load that kept the previous mode instead of
        // falling back to repeat-all would fail the all-zero and empty rows.
        d.model.OnRandom();
        d.model.LoadSettings();
        // Exactly one mode LED may be lit.
        for (M::Mode mode : {M::kRepeatOne, M::kRepeatAll, M::kRandom})
            EXPECT_EQ(d.model.ModeLed(mode), mode == row.expected) << row.lines << "LED " << mode;
    }
}

TEST(SettingsDialogLoad, IntervalOutsideOneTo9999ShowsTen) {
    // Only a number from 1 to 9999 is shown; anything else shows 10. "12abc" still shows as
    // stored, because its leading 12 is in range.
    const std::pair<const char*, const char*> rows[] = {
        {"0", "10"}, {"-5", "10"}, {"10000", "10"}, {"abc", "10"}, {"", "10"},
        {"9999", "9999"}, {"1", "1"}, {"12abc", "12abc"},
    };
    for (const auto& [stored, shown] : rows) {
        SettingsDialog d;
        d.WriteSection(std::string("HjImageTime=") + stored + "\n");
        d.model.LoadSettings();
        EXPECT_EQ(d.model.ImageTimeText(), shown) << "stored \"" << stored << "\"";
    }
}

TEST(SettingsDialogLoad, PictureFormulaAndValuesAsRead) {
    struct Row {
        const char* lines;
        int image;
        M::Formula formula;  // the dialog was on Pulse before
    };
    // An image number is clamped to 0..9, so 12 gives 9 and -4 gives 0, and its text is one-based.
    // A formula outside 0..2 keeps the Pulse chosen before the load.
    const Row rows[] = {
        {"BACKGROUND=3\n", 0, M::kRainbow},  // a missing HjImageNo reads 0, and it is read last
        {"BACKGROUND=3\nHjImageNo=4\nGradientType=2\n", 4, M::kWhiteNoise},
        {"HjImageNo=12\nGradientType=7\n", 9, M::kPulse},
        {"HjImageNo=-4\nGradientType=-1\n", 0, M::kPulse},
    };
    for (const Row& row : rows) {
        SettingsDialog d;
        d.WriteSection(row.lines);
        d.model.OnPulse();
        d.model.LoadSettings();
        EXPECT_EQ(d.model.m_nImageNo, row.image) << row.lines;
        EXPECT_EQ(d.model.m_nImageCursor, row.image) << row.lines;
        EXPECT_EQ(d.model.ImageNumberText(), std::to_string(row.image + 1)) << row.lines;
        EXPECT_TRUE(d.model.FormulaLed(row.formula)) << row.lines;
    }

    SettingsDialog d;
    // CRLF line ends must read the same as LF.
    d.WriteSection(
        "Show Water=2\r\nShow Light=1\r\nFRONT GUDING=1\r\nFRONTCOLOR=255\r\nBACK COLOR2=-1\r\n"
        "LOCKFORE ROT=2.5\r\nLOCKBACK ROT=1e9\r\nYINLIANG=70000\r\nQIPAONUM=5000\r\nWIDENUM=99\r\n");
    d.model.LoadSettings();
    EXPECT_FALSE(d.model.m_bShowWater) << "a flag is on only for 1";
    EXPECT_TRUE(d.model.m_bShowLight);
    EXPECT_TRUE(d.model.m_bFrontFixed);
    EXPECT_FALSE(d.model.m_bFrontAutoGradient) << "a radio picture is read alone";
    EXPECT_EQ(d.model.m_crFront, 255);
    EXPECT_EQ(d.model.m_crBack2, -1);
    EXPECT_FLOAT_EQ(d.lightPhase, 2.5f);
    EXPECT_FLOAT_EQ(d.backPhase, 1e9f);
    EXPECT_EQ(d.model.m_nVolume, 65535);
    EXPECT_EQ(d.volumes, std::vector<int>{65535});
    EXPECT_EQ(d.model.m_nBubbleCount, 5000) << "the member keeps the value read";
    EXPECT_EQ(d.model.SliderPos(M::kBubbles), 1000) << "the slider shows it clamped";
    EXPECT_EQ(d.model.m_nWideNum, 99);
    EXPECT_EQ(d.model.m_nTick, -1);
    EXPECT_EQ(d.model.m_nCurImage, -1);

    d.model.OnHScroll(M::kVolume, 123);
    EXPECT_EQ(d.model.m_nBubbleCount, 1000) << "one slider moved takes over every slider's position";
    EXPECT_EQ(d.model.m_nWideNum, 50);
    EXPECT_EQ(d.model.m_nLightIntensity, 1);
    EXPECT_EQ(d.model.m_nVolume, 123);
    EXPECT_EQ(d.volumes.back(), 123);
}

// Whatever an edited or damaged file holds, the dialog comes up in range,
// its slideshow publishes only pictures 0..9, and what it saves loads back
// to the same state.
TEST(SettingsDialogLoad, HostileSectionsGiveSaneState) {
    std::string binary = "Show Water=\x01\x02\xff\nBACKGROUND=x9\nQIPAONUM=--3\nLOCKFORE ROT=nan\nLOCKBACK ROT=-inf\n";
    // The length constructor keeps the NUL after the '='; a plain literal would stop at it, and
    // the 2 would be lost.
    binary += std::string("GradientType=\0", 14) + "2\n";
    const std::pair<const char*, std::string> rows[] = {
        {"garbage", binary + "HjImageTime=\x7f\nYINLIANG=0x10000\n"},
        {"negative", EveryKey("-5")},
        {"most negative", EveryKey("-2147483649")},
        {"huge", EveryKey("99999999999999999999")},
        {"exponent", EveryKey("1e9")},
        {"phases beyond a float", "LOCKFORE ROT=1e300\nLOCKBACK ROT=-1e39\n"},
        {"missing keys", ""},
        {"CRLF", EveryKey("7", "\r\n")},
        {"lone CR", EveryKey("3", "\r")},
        {"10,000 digits", EveryKey(std::string(10000, '9'))},
        {"10,000 letters", EveryKey(std::string(10000, 'x'))},
    };
    for (const auto& [name, lines] : rows) {
        SettingsDialog d;
        d.WriteSection(lines);
        // The dialog is created the way the program creates it. An interval of 1 and 12 ticks then
        // run the slideshow, so the checks below also cover the pictures it publishes.
        d.Created();
        d.model.SetImageTimeText("1");
        d.Ticks(12);
        const M& m = d.model;
        // g_nBackground is checked too, as the background index the slideshow leaves behind.
        for (int index : {m.m_nImageNo, m.m_nImageCursor, m.m_nCurImage, m.m_nPrevImage, g_nBackground}) {
            EXPECT_GE(index, 0) << name;
            EXPECT_LE(index, 9) << name;
        }
        for (int volume : d.volumes) {
            EXPECT_GE(volume, 0) << name;
            EXPECT_LE(volume, 65535) << name;
        }
        for (int s = 0; s < M::kSliderCount; ++s) {
            EXPECT_GE(m.SliderPos(M::Slider(s)), m.SliderMin(M::Slider(s))) << name << ", slider " << s;
            EXPECT_LE(m.SliderPos(M::Slider(s)), m.SliderMax(M::Slider(s))) << name << ", slider " << s;
        }
        // A phase of nan, -inf or 1e300 must not stay non-finite.
        EXPECT_TRUE(std::isfinite(d.lightPhase) && std::isfinite(d.backPhase)) << name;
        EXPECT_TRUE(m.m_nImageMode >= M::kRepeatOne && m.m_nImageMode <= M::kRandom) << name;
        EXPECT_TRUE(m.m_nGradientType >= M::kRainbow && m.m_nGradientType <= M::kWhiteNoise) << name;

        const std::string saved = d.FileText();
        // Round trip: the text just saved, loaded into a fresh dialog, must give a byte-identical
        // record and the same phases.
        SettingsDialog again;
        again.WriteFile(saved);
        again.model.LoadSettings();
        const SettingsValues before = m.Record(), after = again.model.Record();
        EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0) << name << ": what was saved loads back";
        EXPECT_EQ(again.lightPhase, d.lightPhase) << name;
        EXPECT_EQ(again.backPhase, d.backPhase) << name;
    }
}

// Start-up among hostile folders and files: what another account, an older
// version or a full disk may leave where the program keeps its settings and
// unpacks its assets. Each row plants one thing, runs the start-up's file
// work (settings, a picture by relative path, three built-in assets), and
// checks that it returned, wrote nothing through a link, left no temporary
// file, and kept the folder private.
#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TempHome.h"
#include "pictures/BmpImage.h"
#include "resources/ResourceRoad.h"
#include "pictures/UserPicture.h"
#include "platform/AssetTable.h"
#include "platform/MessageBox.h"
#include "platform/TempDir.h"
#include "settings/Settings.h"

namespace {

const char* const kVictimText = "keep me";
const char* const kSeven = "[Aquarium Settings]\nQIPAONUM=7\n";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFile(const std::string& path, const std::string& text, mode_t mode) {
    std::ofstream(path, std::ios::binary) << text;
    chmod(path.c_str(), mode);
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The start-up's file work. A read that blocks (a FIFO opened for reading
// waits for a writer) ends the test process through the alarm.
void StartUp(const std::string& dir) {
    alarm(20);
    LoadSettings(SettingsPath());
    char cwd[PATH_MAX];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    ASSERT_EQ(chdir(dir.c_str()), 0);
    BmpImage image;
    ReadBmpFile("HakuMokuren._0.bmp", image);
    RgbaPicture picture;
    DecodePictureFile("HakuMokuren._0.bmp", picture);
    ASSERT_EQ(chdir(cwd), 0);
    for (int n : {0, 1, 2})
        LoadBuiltinAsset(plat::kFishSkinBaseId + n, "fish" + std::to_string(n), [](const std::string& path) {
            BmpImage skin;
            ReadBmpFile(path, skin);
        });
    alarm(0);
}

// Writes beyond a few bytes fail, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_saved;
        small.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};

}  // namespace

TEST(HostileFiles, StartUpStaysSafe) {
    setenv("VANTREL_TEST_MESSAGES", "record", 1);
    using Plant = void (*)(const std::string& dir, const std::string& victim);
    const struct Row {
        const char* name;
        Plant plant;
        bool full;
        int bubbles;            // g_nBubbleCount afterwards
        mode_t settingsType;    // what VantrelSet.ini is afterwards
        mode_t settingsMode;    // its permission bits; 0: not checked
        const char* settingsText;  // its exact text afterwards; null: not checked
        std::size_t messages;   // message boxes shown
    } rows[] = {
        {"nothing planted", [](const std::string&, const std::string&) {}, false, 500, S_IFREG, 0600, nullptr, 0},
        {"settings file is a FIFO",
         [](const std::string& dir, const std::string&) { mkfifo((dir + "VantrelSet.ini").c_str(), 0600); }, false,
         500, S_IFIFO, 0, nullptr, 0},
        {"settings file is a directory",
         [](const std::string& dir, const std::string&) { mkdir((dir + "VantrelSet.ini").c_str(), 0700); }, false,
         500, S_IFDIR, 0, nullptr, 0},
        {"temporary file is a link to another file",
         [](const std::string& dir, const std::string& victim) {
             symlink(victim.c_str(), (dir + "VantrelSet.ini.tmp").c_str());
         },
         false, 500, S_IFREG, 0600, nullptr, 0},
        {"stale temporary file open to all",
         [](const std::string& dir, const std::string&) { WriteFile(dir + "VantrelSet.ini.tmp", "[Evil]\n", 0666); },
         false, 500, S_IFREG, 0600, nullptr, 0},
        {"settings readable by others keep their mode",
         [](const std::string& dir, const std::string&) { WriteFile(dir + "VantrelSet.ini", kSeven, 0644); }, false, 7,
         S_IFREG, 0644, nullptr, 0},
        {"settings file is a link: replaced, not written through",
         [](const std::string& dir, const std::string& victim) {
             symlink(victim.c_str(), (dir + "VantrelSet.ini").c_str());
         },
         false, 500, S_IFREG, 0640, nullptr, 0},
        {"CR-only line ends",
         [](const std::string& dir, const std::string&) {
             WriteFile(dir + "VantrelSet.ini", "[Aquarium Settings]\rQIPAONUM=7\r", 0600);
         },
         false, 7, S_IFREG, 0600, nullptr, 0},
        {"byte-order mark",
         [](const std::string& dir, const std::string&) {
             WriteFile(dir + "VantrelSet.ini", std::string("\xEF\xBB\xBF") + kSeven, 0600);
         },
         false, 7, S_IFREG, 0600, nullptr, 0},
        {"picture is a FIFO",
         [](const std::string& dir, const std::string&) { mkfifo((dir + "HakuMokuren._0.bmp").c_str(), 0600); }, false,
         500, S_IFREG, 0600, nullptr, 0},
        {"folder writable by others",
         [](const std::string& dir, const std::string&) { chmod(dir.c_str(), 0777); }, false, 500, S_IFREG, 0600,
         nullptr, 0},
        {"folder full: settings kept, one message for all assets",
         [](const std::string& dir, const std::string&) { WriteFile(dir + "VantrelSet.ini", kSeven, 0600); }, true, 7,
         S_IFREG, 0600, kSeven, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TempHome home;
        const std::string dir = GetTempDirectory();
        ASSERT_FALSE(dir.empty());
        const std::string victim = home.root() + "/victim";
        WriteFile(victim, kVictimText, 0640);
        LoadBuiltinAsset(plat::kFishSkinBaseId, "fish0", [](const std::string&) {});  // a success clears the report
        plat::TakeRecordedMessages();
        r.plant(dir, victim);
        if (r.full) {
            FullDisk full;
            StartUp(dir);
        } else {
            StartUp(dir);
        }

        EXPECT_EQ(g_nBubbleCount, r.bubbles);
        EXPECT_EQ(plat::TakeRecordedMessages().size(), r.messages);
        EXPECT_EQ(ReadFile(victim), kVictimText);
        EXPECT_NE(access((dir + "VantrelSet.ini.tmp").c_str(), F_OK), 0) << "temporary file left";
        EXPECT_EQ(GetTempDirectory(), dir);
        struct stat st;
        ASSERT_EQ(lstat(dir.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        ASSERT_EQ(lstat((dir + "VantrelSet.ini").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, r.settingsType);
        if (r.settingsMode) {
            EXPECT_EQ(st.st_mode & 0777, r.settingsMode);
        }
        if (S_ISREG(st.st_mode)) {
            const std::string text = ReadFile(dir + "VantrelSet.ini");
            EXPECT_EQ(Count(text, "[Aquarium Settings]"), 1) << text.substr(0, 200);
            if (r.settingsText) {
                EXPECT_EQ(text, r.settingsText);
            }
        }
    }
}

/*
 * Checks how the data folder is chosen and created. The choice is tested as a pure function of two
 * strings; the tests of Resolve change the real environment and look at a folder under the
 * temporary directory. The environment is put back when each test's scope ends.
 */
#include "engine/prefs/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An absolute data home wins, then an absolute home with .local/share added. With neither, the
// result is an empty path.
TEST(DataFolderTest, LocateFollowsTheXdgRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/user", "/home/ana", "/data/user/velmora"},
        {"", "/home/ana", "/home/ana/.local/share/velmora"},
        {"relative/data", "/home/ana", "/home/ana/.local/share/velmora"}, // relative paths are ignored
        {"/data/user", "", "/data/user/velmora"},
        {"", "", ""},
        {"", "not/absolute", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdgDataHome) + " | " + c.home);
        EXPECT_EQ(DataFolder::Locate(c.xdgDataHome, c.home), fs::path(c.expected));
    }
}

// Sets an environment variable for one scope and restores it after.
class ScopedEnvironment {
public:
    // A null value unsets the variable for the scope.
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        // The old text is copied, since setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnvironment() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Not copied, so the name must outlive this object; the tests pass literals.
    const char* _name;
    // Empty when the variable was not set, which differs from being set to empty text and decides
    // between setenv and unsetenv on the way out.
    std::optional<std::string> _old;
};

class DataFolderResolveTest : public ::testing::Test {
protected:
    void SetUp() override {
        _root = fs::temp_directory_path() / ("velmora-datafolder-" + std::to_string(getpid()));
        fs::remove_all(_root);
        fs::create_directories(_root);
    }
    void TearDown() override { fs::remove_all(_root); }
    fs::path _root;
};

TEST_F(DataFolderResolveTest, TheDefaultComesFromTheEnvironmentAndIsCreated) {
    ScopedEnvironment xdg("XDG_DATA_HOME", (_root / "xdg").c_str());
    const fs::path folder = DataFolder::Resolve();
    EXPECT_EQ(folder, _root / "xdg" / "velmora");
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(DataFolderResolveTest, AGivenFolderWinsAndIsCreatedWithItsParents) {
    ScopedEnvironment xdg("XDG_DATA_HOME", (_root / "xdg").c_str());
    const fs::path wanted = _root / "a" / "b" / "c";
    EXPECT_EQ(DataFolder::Resolve(wanted), wanted);
    EXPECT_TRUE(fs::is_directory(wanted));
    // A given folder must not leave the default one behind as a side effect.
    EXPECT_FALSE(fs::exists(_root / "xdg"));
}

TEST_F(DataFolderResolveTest, AFileInTheWayIsReportedAndLeftAlone) {
    const fs::path blocked = _root / "blocked";
    // The temporary stream closes at the end of the statement, so the file is complete before
    // Create meets it.
    std::ofstream(blocked) << "keep me";
    ScopedLogCapture capture;
    EXPECT_FALSE(DataFolder::Create(blocked));
    EXPECT_TRUE(capture.Sink().Contains(LogLevel::Error, blocked.string()));
    EXPECT_TRUE(fs::is_regular_file(blocked));
}

} // namespace
} // namespace engine

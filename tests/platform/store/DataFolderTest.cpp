// Where the player's files go: the chosen folder, else the XDG data folder, else the home one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/core/GameError.h"
#include "platform/store/DataFolder.h"
#include "platform/store/TempFolder.h"

namespace fs = std::filesystem;

namespace {
// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

struct FolderCase {
    const char* name;
    bool chosen;                     // a folder given on the command line
    std::optional<std::string> xdg;  // XDG_DATA_HOME, relative to the test folder when set
    bool xdgRelative;
    const char* want;  // expected folder, relative to the test folder
};

class DataFolderResolve : public testing::TestWithParam<FolderCase> {
protected:
    TempFolder root;
};
}  // namespace

TEST_P(DataFolderResolve, FindsAndCreatesTheFolder) {
    const auto& c = GetParam();
    std::optional<std::string> xdg;
    if (c.xdg) xdg = c.xdgRelative ? *c.xdg : (root / *c.xdg).string();
    ScopedEnv xdgEnv("XDG_DATA_HOME", xdg);
    ScopedEnv homeEnv("HOME", (root / "home").string());

    const fs::path got = DataFolder::Resolve(c.chosen ? root / "chosen" / "deep" : fs::path());
    EXPECT_EQ(got, root / c.want);
    EXPECT_TRUE(fs::is_directory(got));
}

INSTANTIATE_TEST_SUITE_P(Cases, DataFolderResolve,
                         testing::Values(FolderCase{"Chosen", true, "xdg", false, "chosen/deep"},
                                         FolderCase{"Xdg", false, "xdg", false, "xdg/borderfall"},
                                         FolderCase{"XdgUnset", false, std::nullopt, false,
                                                    "home/.local/share/borderfall"},
                                         FolderCase{"XdgEmpty", false, "", true,
                                                    "home/.local/share/borderfall"},
                                         FolderCase{"XdgRelativeIgnored", false, "rel", true,
                                                    "home/.local/share/borderfall"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolder, AFolderThatCannotBeMadeIsAClearError) {
    TempFolder root;
    TempFolder::Write(root / "file", "x");
    try {
        DataFolder::Resolve(root / "file" / "sub");
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find((root / "file" / "sub").string()), std::string::npos);
    }
}

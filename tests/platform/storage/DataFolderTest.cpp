/*
 * Checks which folder DataFolder resolves from the environment and whether it can create it.
 * ScopedEnv changes HOME and XDG_DATA_HOME for a block and restores them, so no test leaves its
 * settings to the next.
 */
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

#include "platform/storage/DataFolder.h"
#include "support/TempFolder.h"

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_sName(name) {
        // The old value is copied before the change, since setenv may invalidate the pointer from
        // getenv.
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // An empty m_old means the variable was not set before, so it is removed again.
    ~ScopedEnv() { m_old ? ::setenv(m_sName.c_str(), m_old->c_str(), 1) : ::unsetenv(m_sName.c_str()); }

private:
    std::string m_sName;
    std::optional<std::string> m_old;
};

TEST(DataFolderTest, FollowsXdgThenHomeUnlessOverridden) {
    const ScopedEnv home("HOME", "/home/player");
    {
        const ScopedEnv xdg("XDG_DATA_HOME", "/data");
        EXPECT_EQ(DataFolder::Resolve("stratovex"), "/data/stratovex");
        EXPECT_EQ(DataFolder::Resolve("stratovex", "/elsewhere"), "/elsewhere");
    }
    {
        // A relative path is not accepted here, so the result falls back to HOME.
        const ScopedEnv xdg("XDG_DATA_HOME", "relative/path");
        EXPECT_EQ(DataFolder::Resolve("stratovex"), "/home/player/.local/share/stratovex");
    }
    const ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DataFolder::Resolve("stratovex"), "/home/player/.local/share/stratovex");
}

TEST(DataFolderTest, EnsureCreatesNestedFolders) {
    TempFolder folder;
    EXPECT_TRUE(DataFolder::Ensure(folder / "a/b/c"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a/b/c"));
    std::ofstream(folder / "file") << "x";
    // A plain file already has that name, so no folder can be made there.
    EXPECT_FALSE(DataFolder::Ensure(folder / "file"));
}

} // namespace

/*
 * Checks where the default data folder lies and how missing folders are created. The default
 * location comes from XDG_DATA_HOME, so its test redirects that variable to a temporary folder for
 * its own scope and then restores it. The other tests call CreateFolderIfMissing directly, whose
 * result converts to true on failure.
 */
#include "platform/store/DataFolder.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <optional>

#include "support/TempFolder.h"

namespace engine {
namespace {

// Points the user's data home at a temporary folder for one test.
class ScopedDataHome {
  public:
    explicit ScopedDataHome(const std::filesystem::path& home) {
        // The value is copied into a string before setenv runs, because that call may invalidate
        // the pointer from getenv. An empty optional means the variable was not set, which differs
        // from set but empty and decides between setenv and unsetenv later.
        if (const char* old = getenv("XDG_DATA_HOME")) previous_ = old;
        setenv("XDG_DATA_HOME", home.c_str(), 1);
    }
    ~ScopedDataHome() {
        if (previous_) {
            setenv("XDG_DATA_HOME", previous_->c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
    }

  private:
    std::optional<std::string> previous_;
};

TEST(DataFolderTest, TheDefaultFolderIsTheGamesOwnUnderTheUsersDataHome) {
    testing_support::TempFolder home;
    ScopedDataHome scoped(home.Path());
    std::filesystem::path folder = DefaultDataFolder();
    ASSERT_FALSE(folder.empty());
    // Asking for the folder also creates it; canonical below would throw if it did not exist.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The temporary folder may be reached through a symbolic link, so both sides are resolved
    // before they are compared.
    EXPECT_EQ(std::filesystem::canonical(folder),
              std::filesystem::canonical(home.Path() / "Tessaly" / "tessaly"));
}

TEST(DataFolderTest, MissingFoldersAreCreatedAndExistingOnesKept) {
    testing_support::TempFolder root;
    const std::filesystem::path nested = root.Path() / "a" / "b" / "c";
    EXPECT_FALSE(CreateFolderIfMissing(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    testing_support::WriteFile(nested / "kept", "x");
    EXPECT_FALSE(CreateFolderIfMissing(nested));
    EXPECT_EQ(testing_support::ReadFile(nested / "kept"), "x");
}

TEST(DataFolderTest, AFileInTheWayIsAnError) {
    testing_support::TempFolder root;
    testing_support::WriteFile(root.Path() / "file", "x");
    EXPECT_TRUE(CreateFolderIfMissing(root.Path() / "file"));
    // A file in the place of a parent folder is an error too, not only one at the final path.
    EXPECT_TRUE(CreateFolderIfMissing(root.Path() / "file" / "below"));
    EXPECT_EQ(testing_support::ReadFile(root.Path() / "file"), "x");
}

}  // namespace
}  // namespace engine

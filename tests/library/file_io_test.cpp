#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "library/file_io.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

namespace fs = std::filesystem;

class FileIo : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::path(::testing::TempDir()) / ("file_io_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    [[nodiscard]] std::size_t FilesInDir() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }

    fs::path dir_;
};

TEST_F(FileIo, WriteReplacesContentAndLeavesNoTemporaryFile)
{
    const std::string path = (dir_ / "a.ini").string();
    WriteFileAtomically(path, "old");
    WriteFileAtomically(path, "new\ncontent");
    EXPECT_EQ(ReadWholeFile(path), "new\ncontent");
    EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(FileIo, FailedWriteNamesTheFileAndKeepsTheOldOne)
{
    const std::string missing_dir = (dir_ / "none" / "a.ini").string();
    try {
        WriteFileAtomically(missing_dir, "x");
        FAIL() << "no error";
    } catch (const ZarvellError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + missing_dir);
    }
    const fs::path target_dir = dir_ / "target";
    fs::create_directories(target_dir / "inside");
    EXPECT_THROW(WriteFileAtomically(target_dir.string(), "x"), ZarvellError);
    EXPECT_TRUE(fs::is_directory(target_dir / "inside"));
    EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(FileIo, NeverReplacesADeviceAndFollowsLinks)
{
    EXPECT_THROW(WriteFileAtomically("/dev/full", "x"), ZarvellError);
    EXPECT_TRUE(fs::is_character_file("/dev/full"));

    const fs::path real = dir_ / "real.ini", link = dir_ / "link.ini";
    WriteFileAtomically(real.string(), "old");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(real, link);
    WriteFileAtomically(link.string(), "new");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadWholeFile(real.string()), "new");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(FileIo, ReadsEmptyFilesAndRefusesMissingOnesAndFolders)
{
    const std::string empty = (dir_ / "empty").string();
    WriteFileAtomically(empty, "");
    EXPECT_EQ(ReadWholeFile(empty), "");
    EXPECT_EQ(ReadWholeFile((dir_ / "missing").string()), std::nullopt);
    EXPECT_EQ(ReadWholeFile(dir_.string()), std::nullopt);
}

}  // namespace
}  // namespace zarvell

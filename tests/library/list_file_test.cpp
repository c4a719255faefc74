/*
 * Runs the reading and writing of list files against real files in a scratch folder. SetUp makes
 * the folder ahead of a test and TearDown removes it with its contents, so no test finds what
 * another left. WriteBytes and ReadBytes bypass the library's line end handling, which lets a test
 * fix or see the exact bytes on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "library/list_file.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

namespace fs = std::filesystem;

class ListFileText : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        Dir = fs::path(::testing::TempDir()) / ("list_file_" + std::to_string(::getpid()));
        fs::create_directories(Dir);
    }
    void TearDown() override { fs::remove_all(Dir); }

    [[nodiscard]] std::string PathOf(const char* name) const { return (Dir / name).string(); }
    static void WriteBytes(const std::string& path, const std::string& bytes)
    {
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the next read.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string ReadBytes(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    fs::path Dir;
};

TEST_F(ListFileText, ReadsEveryLineEndAsLfAndWindows1252AsUtf8)
{
    const std::string path = PathOf("mixed.reslist");
    // B5 on its own is not UTF-8, so it is read as the Windows-1252 micro sign and comes back as
    // C2 B5.
    WriteBytes(path, "begin\r\n1\xb5,1\r2\n");
    const ListFileRead read = ReadListFileText(path);
    EXPECT_EQ(read.Status, ListFileStatus::Read);
    EXPECT_EQ(read.Text, "begin\n1\xc2\xb5,1\n2\n");
}

TEST_F(ListFileText, AMissingFileOrAFolderCannotBeOpened)
{
    EXPECT_EQ(ReadListFileText(PathOf("missing.reslist")).Status, ListFileStatus::CannotOpen);
    EXPECT_EQ(ReadListFileText(Dir.string()).Status, ListFileStatus::CannotOpen);
}

TEST_F(ListFileText, IsWrittenWithCrLfAndReadBackAsWritten)
{
    const std::string path = PathOf("written.reslist");
    // The lone LF gains a CR, the CR LF is not doubled, and the last line gets no break added.
    WriteListFileText(path, "begin\n100,1\r\nend");
    EXPECT_EQ(ReadBytes(path), "begin\r\n100,1\r\nend");
    EXPECT_EQ(ReadListFileText(path).Text, "begin\n100,1\nend");
}

// A list is a document to pass on, not a private file like the settings.
TEST_F(ListFileText, ANewFileGetsWhatTheUmaskAllows)
{
    // The umask belongs to the whole process, so it is set for this write and then put back. 0666
    // without 022 leaves 0644.
    const mode_t mask = ::umask(022);
    const std::string path = PathOf("new.reslist");
    WriteListFileText(path, "begin\nend\n");
    ::umask(mask);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(ListFileText, AFailedWriteThrowsAndLeavesTheOldFile)
{
    const std::string path = PathOf("kept.reslist");
    WriteBytes(path, "old\r\n");
    // kept.reslist is a file, so a path that uses it as a folder cannot be opened, whatever rights
    // the user has.
    EXPECT_THROW(WriteListFileText((Dir / "kept.reslist" / "inside").string(), "new"), ZarvellError);
    EXPECT_EQ(ReadBytes(path), "old\r\n");
}

}  // namespace
}  // namespace zarvell

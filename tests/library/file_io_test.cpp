/*
 * Checks that a file is replaced as a whole or left as it was, and that reading tells an empty
 * file from one that cannot be read. The tests work in the folder FileIo makes, and most count its
 * entries afterwards to show that no temporary file stays behind. WrittenMode adds file
 * permissions to this, and BlockedWrite makes the system refuse a write partway. Umask, user
 * rights and the file size limit belong to the whole process, so they are changed just around the
 * write.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "library/file_io.h"
#include "library/zarvell_error.h"
#include "settings/stored_values.h"
#include "support/row_names.h"
#include "support/scoped_umask.h"

namespace zarvell {
namespace {

namespace fs = std::filesystem;
using testing::PrintTo;

class FileIo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        Dir = fs::path(::testing::TempDir()) / ("file_io_" + std::to_string(::getpid()));
        fs::create_directories(Dir);
    }
    void TearDown() override { fs::remove_all(Dir); }

    // Counts direct entries, folders included, without going into them.
    [[nodiscard]] std::size_t FilesInDir() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(Dir), fs::directory_iterator()));
    }

    fs::path Dir;
};

TEST_F(FileIo, WriteReplacesContentAndLeavesNoTemporaryFile)
{
    const std::string path = (Dir / "a.ini").string();
    WriteFileAtomically(path, "old");
    WriteFileAtomically(path, "new\ncontent");
    EXPECT_EQ(ReadWholeFile(path), "new\ncontent");
    EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(FileIo, FailedWriteNamesTheFileAndKeepsTheOldOne)
{
    const std::string missingDir = (Dir / "none" / "a.ini").string();
    try {
        WriteFileAtomically(missingDir, "x");
        // FAIL leaves the test by returning, not by throwing, so the handler below does not catch
        // it.
        FAIL() << "no error";
    } catch (const ZarvellError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + missingDir);
    }
    const fs::path targetDir = Dir / "target";
    // A folder with something in it cannot be replaced by a file, so the write fails at its target
    // and not for want of a parent folder.
    fs::create_directories(targetDir / "inside");
    EXPECT_THROW(WriteFileAtomically(targetDir.string(), "x"), ZarvellError);
    EXPECT_TRUE(fs::is_directory(targetDir / "inside"));
    // The one entry is the target folder itself; a second would be a leftover temporary file.
    EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(FileIo, NeverReplacesADeviceAndFollowsLinks)
{
    // Writes to /dev/full fail for lack of space. Under root a rename onto it could succeed and
    // turn the device into an ordinary file, hence the check that it is still a device.
    EXPECT_THROW(WriteFileAtomically("/dev/full", "x"), ZarvellError);
    EXPECT_TRUE(fs::is_character_file("/dev/full"));

    const fs::path real = Dir / "real.ini", link = Dir / "link.ini";
    WriteFileAtomically(real.string(), "old");
    // Mode 0640 differs from what a usual umask gives a new file, so the last check shows that the
    // mode was carried over through the link.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(real, link);
    WriteFileAtomically(link.string(), "new");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadWholeFile(real.string()), "new");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A written file's mode: what the umask gives a new file, unless it is private; what the
// file had when one is replaced.
struct ModeCase {
    const char* Name;
    mode_t Umask;
    // None means there is no file before the write; otherwise its mode wins over both the umask
    // and Access.
    std::optional<mode_t> Existing;
    NewFileAccess Access;
    mode_t Expected;
};

// A shared new file gets 0666 without the umask's bits: 022 leaves 0644 and 027 leaves 0640. A
// private one gets 0600, but an existing 0644 file stays 0644 even when written as private.
const ModeCase ModeCases[] = {
    {"NewFileUnderUmask022", 022, std::nullopt, NewFileAccess::Shared, 0644},
    {"NewFileUnderUmask027", 027, std::nullopt, NewFileAccess::Shared, 0640},
    {"Replaced0600FileKeepsItsMode", 022, 0600, NewFileAccess::Shared, 0600},
    {"Replaced0755FileKeepsItsMode", 022, 0755, NewFileAccess::Shared, 0755},
    {"NewPrivateFileIsTheOwnersAlone", 022, std::nullopt, NewFileAccess::Private, 0600},
    {"ReplacedPrivateFileKeepsItsMode", 022, 0644, NewFileAccess::Private, 0644},
};

// Uses WithParamInterface because TestWithParam would bring in a second ::testing::Test base next
// to the one from FileIo.
class WrittenMode : public FileIo, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(WrittenMode, FollowsTheUmaskOrTheReplacedFile)
{
    const ModeCase& row = GetParam();
    const std::string path = (Dir / "results.csv").string();
    if (row.Existing) {
        WriteFileAtomically(path, "old");
        // chmod sets the mode exactly, whereas a mode given at creation would be cut by the umask.
        ASSERT_EQ(::chmod(path.c_str(), *row.Existing), 0);
    }
    {
        const testing::ScopedUmask umask(row.Umask);
        WriteFileAtomically(path, "new", row.Access);
    }
    EXPECT_EQ(testing::FileMode(path.c_str()), static_cast<int>(row.Expected)) << std::oct << row.Expected;
    EXPECT_EQ(ReadWholeFile(path), "new");
    EXPECT_EQ(FilesInDir(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, WrittenMode, ::testing::ValuesIn(ModeCases), testing::ByRowName());

TEST_F(FileIo, ReadsEmptyFilesAndRefusesMissingOnesAndFolders)
{
    const std::string empty = (Dir / "empty").string();
    WriteFileAtomically(empty, "");
    EXPECT_EQ(ReadWholeFile(empty), "");
    EXPECT_EQ(ReadWholeFile((Dir / "missing").string()), std::nullopt);
    EXPECT_EQ(ReadWholeFile(Dir.string()), std::nullopt);
}

TEST_F(FileIo, ReadingWithALimitStopsSoonAfterIt)
{
    const std::string small = (Dir / "small").string();
    WriteFileAtomically(small, "0123456789");
    EXPECT_EQ(ReadWholeFile(small, 10), "0123456789");
    // A result longer than the limit is how the caller learns that the file was too big; it is
    // neither cut to the limit nor refused.
    EXPECT_GT(ReadWholeFile(small, 9).value().size(), 9u);
    // /dev/zero never ends, so without the limit this read would not return. The upper bound below
    // allows for reading in blocks.
    const std::optional<std::string> endless = ReadWholeFile("/dev/zero", 100000);
    ASSERT_TRUE(endless.has_value());
    EXPECT_GT(endless->size(), 100000u);
    EXPECT_LT(endless->size(), 200000u);
}

// A settings file as the window writes it, with the list's lines in a section of their own.
std::string SettingsText(const std::string& ratio, const std::string& list)
{
    IniFile ini;
    ini.WriteString("Misc", "FormVersion", "1");
    ini.WriteString("Misc", "rceDiv_Ratio_Value", ratio);
    for (const StoredProperty& property : StoredProperties)
        if (property.Kind == PropertyKind::TextLines)
            WriteStoredValue(ini, property, ListTextValue{list});
    return ini.Text();
}

// Something that makes a write fail while it is in force. Each works as root too: root
// ignores a folder's permissions, so the write into a read-only folder drops to another
// user's rights while it runs; the file size limit holds for root as well.
struct WriteBlock {
    const char* Name;
    // Returns why the block cannot be set up here, or an empty string once it is in force.
    std::string (*Set)(const fs::path& dir);
    void (*Lift)(const fs::path& dir);
};

constexpr uid_t Nobody = 65534;

const WriteBlock WriteBlocks[] = {
    {"ReadOnlyFolder",
     [](const fs::path& dir) -> std::string {
         // Read and execute stay on for all, so that another user can still reach the files in the
         // folder. This comes before the change of user, who would have no right to change the
         // mode.
         fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
         if (::geteuid() == 0 && ::seteuid(Nobody) != 0)
             return "running as root, and cannot take another user's rights to honour the folder's permissions";
         return "";
     },
     [](const fs::path& dir) {
         // The real user id is still 0 after seteuid, which is how root is recognised and why it
         // may return. Root's rights come back first, because changing the folder's mode needs
         // them.
         if (::getuid() == 0)
             (void)::seteuid(0);
         fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
     }},
    // A disk that fills up midway: writes beyond 64 bytes fail, as on a full disk.
    {"DiskFullMidway",
     [](const fs::path&) -> std::string {
         // By default this signal ends the process. Ignored, it lets the write fail with an error
         // that the code can report.
         std::signal(SIGXFSZ, SIG_IGN);
         rlimit limit{};
         ::getrlimit(RLIMIT_FSIZE, &limit);
         // Lowers the soft limit alone; the hard limit stays, so that Lift can raise it again
         // without special rights.
         limit.rlim_cur = 64;
         return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? "" : "cannot limit the file size";
     },
     [](const fs::path&) {
         rlimit limit{};
         ::getrlimit(RLIMIT_FSIZE, &limit);
         // The limit is lifted before the signal's default returns, so no write in between can end
         // the process.
         limit.rlim_cur = limit.rlim_max;
         ::setrlimit(RLIMIT_FSIZE, &limit);
         std::signal(SIGXFSZ, SIG_DFL);
     }},
};

class BlockedWrite : public FileIo, public ::testing::WithParamInterface<WriteBlock> {};

TEST_P(BlockedWrite, ReportsTheFileAndKeepsTheOldSettingsWhole)
{
    const std::string path = (Dir / "KTL_Zarvell.ini").string();
    const std::string oldText = SettingsText("0.5", "begin\n1000,1\nend\n");
    WriteFileAtomically(path, oldText);
    const std::string reason = GetParam().Set(Dir);
    // Stays empty if the write does not throw, and then the comparison with the expected message
    // fails.
    std::string error;
    if (reason.empty()) {
        try {
            // The long line of sevens takes the new text well past 64 bytes, so the size limit
            // strikes after part of it could be written.
            WriteFileAtomically(path, SettingsText("0.25", "begin\n" + std::string(4096, '7') + ",1\nend\n"));
        } catch (const ZarvellError& e) {
            error = e.what();
        }
    }
    // Comes before the checks and the skip: test output sent to a file would meet the size limit
    // too, and TearDown cannot empty a read-only folder.
    GetParam().Lift(Dir);
    if (!reason.empty())
        GTEST_SKIP() << reason;
    EXPECT_EQ(error, "Unable to write to " + path);
    EXPECT_EQ(ReadWholeFile(path), oldText);
    EXPECT_EQ(FilesInDir(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Blocks, BlockedWrite, ::testing::ValuesIn(WriteBlocks), testing::ByRowName());

}  // namespace
}  // namespace zarvell

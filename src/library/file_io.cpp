#include "library/file_io.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "library/zarvell_error.h"

namespace zarvell {
namespace {

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The regular file a write replaces: a symbolic link is followed, so the link stays; a
// device, folder or other special file is never replaced.
std::string WriteTarget(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path target = fs::is_symlink(path, error) ? fs::weakly_canonical(path, error) : fs::path(path);
    const fs::file_status status = fs::status(target, error);
    if (error && status.type() != fs::file_type::not_found)
        throw ZarvellError("Unable to write to " + path);
    if (fs::exists(status) && !fs::is_regular_file(status))
        throw ZarvellError("Unable to write to " + path);
    return target.string();
}

// What a file created now with read and write for all gets: the umask is read by setting
// it, so it is put back at once.
mode_t SharedNewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes, NewFileAccess newFile)
{
    const std::string target = WriteTarget(path);
    std::string temporary = target + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        throw ZarvellError("Unable to write to " + path);
    std::error_code error;
    const auto permissions = std::filesystem::status(target, error).permissions();
    if (!error)
        ::fchmod(fd, static_cast<mode_t>(permissions));
    else if (newFile == NewFileAccess::Shared)
        ::fchmod(fd, SharedNewFileMode());
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        throw ZarvellError("Unable to write to " + path);
    }
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string bytes;
    std::array<char, 65536> chunk{};
    while (bytes.size() <= maxBytes && file.read(chunk.data(), chunk.size()).gcount() > 0)
        bytes.append(chunk.data(), static_cast<std::size_t>(file.gcount()));
    if (file.bad())
        return std::nullopt;
    return bytes;
}

}  // namespace zarvell

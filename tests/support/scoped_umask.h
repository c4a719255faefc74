#pragma once

#include <sys/stat.h>

namespace zarvell::testing {

// Sets the process's umask while it lives, so a test knows what mode a new file gets.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : saved_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(saved_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t saved_;
};

// The permission bits of the file at path (with set-id and sticky bits), or -1 where it
// cannot be read.
inline int FileMode(const char* path)
{
    struct stat status {};
    return ::stat(path, &status) == 0 ? static_cast<int>(status.st_mode & 07777) : -1;
}

}  // namespace zarvell::testing

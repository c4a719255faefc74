#include "app/results/large_blocks.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace zarvell {
namespace {

// glibc's own starting threshold; setting it keeps it from moving.
[[maybe_unused]] constexpr int LargeBlockBytes = 128 * 1024;

}  // namespace

void MapLargeBlocksApart()
{
#if defined(__GLIBC__) && defined(M_MMAP_THRESHOLD)
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}

}  // namespace zarvell

#pragma once

// How the memory of a search goes back to the system once the window lets go of it.
namespace zarvell {

// Gives every large block (a search's kept records, the results text's buffer, a batch of
// lines) a mapping of its own, which goes back to the system when the block is freed.
// glibc's default would raise the size it maps blocks from to that of the largest freed
// (up to 32 MiB): the next search's large blocks would then come from the heaps, where
// freed room stays with the process and is splintered by the small blocks in between,
// and each search of a session would leave the window larger. Elsewhere: nothing.
void MapLargeBlocksApart();

}  // namespace zarvell

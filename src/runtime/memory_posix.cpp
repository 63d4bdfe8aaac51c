/*
 * Tunes malloc for the whole process through its mapping and trimming thresholds.
 */
#include "runtime/memory.h"

#include <malloc.h>

namespace trelvo {

void keepFreedBlocksForTheBatch() {
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    // Up to 128 MiB may lie free at the heap's top before trimming.
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
}

} // namespace trelvo

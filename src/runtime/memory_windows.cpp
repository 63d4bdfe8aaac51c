#include "runtime/memory.h"

namespace trelvo {

// The Windows heap keeps freed blocks for reuse by itself (its low-fragmentation heap), and
// has no setting for the threshold of mapped blocks: nothing to ask for.
void keepFreedBlocksForTheBatch() {}

} // namespace trelvo

// How the programs ask the C library to handle memory for a batch.
#pragma once

namespace trelvo {

// Every file of a batch is read whole: keep freed blocks for the next file instead of mapping
// and unmapping them (and paying page faults) for every file.
void keepFreedBlocksForTheBatch();

} // namespace trelvo

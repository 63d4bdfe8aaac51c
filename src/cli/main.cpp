#include "cli/cli.h"
#include "runtime/memory.h"

#include <iostream>

int main(int argc, char** argv) {
    trelvo::keepFreedBlocksForTheBatch();
    return trelvo::runConvert(argc, argv, std::cout, std::cerr);
}

#include "cli/cli.h"

#include <iostream>
#include <malloc.h>

int main(int argc, char** argv) {
    // every file of a batch is read whole: keep the freed blocks for the next file instead of
    // mapping and unmapping them (page faults) each time
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    return trelvo::runConvert(argc, argv, std::cout, std::cerr);
}

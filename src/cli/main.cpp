#include "cli/cli.h"
#include "runtime/files.h"
#include "runtime/memory.h"

#include <csignal>
#include <iostream>

namespace {
// Interrupted (Ctrl-C, or `parallel` stopping its jobs): no temporary file stays behind.
extern "C" void onInterrupt(int sig) {
    trelvo::removeUnfinishedOutputs();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}
} // namespace

int main(int argc, char** argv) {
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    trelvo::keepFreedBlocksForTheBatch();
    return trelvo::runConvert(argc, argv, std::cout, std::cerr);
}

#include "cli/cli.h"
#include "runtime/files.h"
#include "runtime/memory.h"
#include "runtime/platform.h"

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // interrupted (Ctrl-C, or `parallel` stopping its jobs): no temporary file stays behind
    trelvo::whenInterrupted(trelvo::removeUnfinishedOutputs);
    trelvo::keepFreedBlocksForTheBatch();
#ifdef SIGPIPE
    // a reader of the standard output that went away is a failed write, reported as such
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const std::vector<std::string> args = trelvo::programArguments(argc, argv);
    std::vector<const char*> pointers;
    for (const std::string& a : args) pointers.push_back(a.c_str());
    return trelvo::runConvert(static_cast<int>(pointers.size()), pointers.data(), std::cout,
                              std::cerr);
}

#include "cli/cli.h"

#include <iostream>

int main(int argc, char** argv) {
    return trelvo::runConvert(argc, argv, std::cout, std::cerr);
}

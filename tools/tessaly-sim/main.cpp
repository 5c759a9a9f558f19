// tessaly-sim: runs Tessaly's core on the simulated back end. Reads a scenario on standard input and
// prints every effect on the outside world, one line each, behind the virtual time in milliseconds.
#include "TessalySim.h"

#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    tessaly::sim::HarnessOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--trace") == 0) {
            options.trace = true;
        } else {
            std::cerr << "usage: tessaly-sim [--trace] < scenario\n";
            return 2;
        }
    }
    std::ios::sync_with_stdio(false);
    tessaly::sim::TessalySim sim(std::cout, options);
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        try {
            sim.RunLine(line);
        } catch (const tessaly::sim::ScenarioError& error) {
            std::cout.flush();
            std::cerr << "error " << number << ": " << error.what() << '\n';
            return 2;
        }
    }
    return 0;
}

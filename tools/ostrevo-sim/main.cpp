// ostrevo-sim: runs Ostrevo's toolbar core on the simulated back end; scenario on stdin, events on stdout.
#include "OstrevoSim.h"

#include <iostream>

int main()
{
    std::ios::sync_with_stdio(false);
    ostrevo::sim::OstrevoSim sim(std::cout);
    return sim.Run(std::cin, std::cerr);
}

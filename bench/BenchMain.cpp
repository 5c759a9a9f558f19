#include "AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <opencv2/core/utility.hpp>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv)
{
    // A zero allocation count means something only if the counting allocator is the one in use.
    const std::uint64_t before = tessaly::bench::AllocationCount();
    auto probe = std::make_unique<int>(1);
    benchmark::DoNotOptimize(probe.get());
    if (tessaly::bench::AllocationCount() == before) {
        std::fputs("tessaly_bench: the counting operator new is not in use\n", stderr);
        return 1;
    }
    if (tessaly::bench::CountsMalloc()) {
        // Through a volatile pointer, so the compiler cannot drop the pair.
        void* (*volatile allocate)(std::size_t) = std::malloc;
        const std::uint64_t beforeMalloc = tessaly::bench::AllocationCount();
        std::free(allocate(16));
        if (tessaly::bench::AllocationCount() == beforeMalloc) {
            std::fputs("tessaly_bench: the counting malloc is not in use\n", stderr);
            return 1;
        }
    }

    // One OpenCV thread, as on the frame thread; a pool would make the numbers depend on the machine.
    cv::setNumThreads(1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Every builder at its page's initial values: a sanity figure, builders must never be what a user
// waits for.
#include <benchmark/benchmark.h>

#include <string>

#include "snippets/registry.h"

namespace {

const bool kRegistered = [] {
    for (const tarnwick::BuilderEntry& b : tarnwick::Builders()) {
        benchmark::RegisterBenchmark(std::string(b.name).c_str(), [&b](benchmark::State& state) {
            const tarnwick::FieldValues values = tarnwick::InitialValues(*b.page);
            for (auto _ : state) benchmark::DoNotOptimize(b.build(values));
        });
    }
    return true;
}();

}  // namespace

// What reading a large record costs: a file that another version of the game filled with names is read at start-up.

#include "Engine/Assets/Json.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

/// One flat object, as a record or the preferences hold, with as many members as the benchmark's argument.
void ParseObject(benchmark::State& state) {
    std::string text = "{";
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        text += fmt::format("{}\"ConsentSdk.Member{}\":{}", i > 0 ? "," : "", i, i);
    }
    text += "}";
    for ([[maybe_unused]] auto parse : state) {
        benchmark::DoNotOptimize(Engine::Json::Parse(text));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

} // namespace

BENCHMARK(ParseObject)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Cost per word of the integer hashes and the xorshift generator (called in loops over a zone's
// levels): each should be a few nanoseconds and independent of the input.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "game/common/hashing/PcgHash.h"
#include "game/common/hashing/WangDoubleHash.h"
#include "game/common/hashing/WangHash.h"
#include "game/common/random/XorShift.h"

namespace {

// For hashes constructed from one integer. The input changes on each iteration, so the compiler
// cannot compute one result and reuse it.
template <typename Hash> void BM_HashWord(benchmark::State& state) {
    const Hash hash(3);
    std::int32_t x = 0;
    for (auto _ : state) benchmark::DoNotOptimize(hash.GetHash(x++));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HashWord<Velmora::WangHash>);
BENCHMARK(BM_HashWord<Velmora::WangDoubleHash>);

// Kept apart from the template above because this hash is constructed without an argument.
void BM_PcgHashWord(benchmark::State& state) {
    const Velmora::PcgHash hash;
    std::int32_t x = 0;
    for (auto _ : state) benchmark::DoNotOptimize(hash.GetHash(x++));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PcgHashWord);

void BM_WangHashArray(benchmark::State& state) {
    const Velmora::WangHash hash(3);
    std::vector<std::int32_t> words(static_cast<std::size_t>(state.range(0)), 7);
    for (auto _ : state) benchmark::DoNotOptimize(hash.GetHash(std::span<const std::int32_t>(words)));
    // Counts words, not calls: 10 iterations over 64 words report 640 items, so the rates for 4
    // and 64 can be compared directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WangHashArray)->Arg(4)->Arg(64);

void BM_LevelShuffleRange(benchmark::State& state) {
    const Velmora::WangHash hash(3);
    std::int32_t x = 0;
    // The upper bound is the largest 32-bit signed value; only the last argument varies.
    for (auto _ : state) benchmark::DoNotOptimize(hash.Range(0, 2147483647, x++));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LevelShuffleRange);

void BM_XorShiftNext(benchmark::State& state) {
    // One generator serves the whole run, so its construction is not timed and the calls continue
    // a single sequence.
    Velmora::XorShift rng(1);
    for (auto _ : state) benchmark::DoNotOptimize(rng.Next());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_XorShiftNext);

} // namespace

BENCHMARK_MAIN();

// Cost of the preferences store: a write (in the open transaction) and a flush (a synchronous commit).
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/prefs/PreferencesStore.h"

namespace {

namespace fs = std::filesystem;

// A temporary folder named by process id, so benchmark processes running side by side do not share
// files. Each benchmark declares it before the store, so the store is destroyed first and the
// folder is removed after it.
class StoreFolder {
public:
    StoreFolder() : _folder(fs::temp_directory_path() / ("velmora-prefs-bench-" + std::to_string(getpid()))) {
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }
    ~StoreFolder() { fs::remove_all(_folder); }
    fs::path File() const { return _folder / engine::PreferencesStore::DefaultFileName; }

private:
    fs::path _folder;
};

void BM_PreferencesSetInt(benchmark::State& state) {
    StoreFolder folder;
    engine::PreferencesStore store(folder.File());
    int value = 0;
    for (auto _ : state)
        store.SetInt("vlm.resource.Coin", ++value);
}
BENCHMARK(BM_PreferencesSetInt);

void BM_PreferencesGetInt(benchmark::State& state) {
    StoreFolder folder;
    engine::PreferencesStore store(folder.File());
    // Written once ahead of the loop, so the timed lookups are for a key that exists.
    store.SetInt("vlm.resource.Coin", 150);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.GetInt("vlm.resource.Coin"));
}
BENCHMARK(BM_PreferencesGetInt);

// A typical save: the level's handful of keys written, then flushed.
void BM_PreferencesSetAndFlush(benchmark::State& state) {
    StoreFolder folder;
    engine::PreferencesStore store(folder.File());
    const int keys = static_cast<int>(state.range(0));
    int value = 0;
    for (auto _ : state) {
        // A new number each round, so every key changes before each flush: with 10 keys, round 3
        // writes 3 to vlm.key0 through vlm.key9 and then flushes once. Building the key strings is
        // part of the measured time.
        ++value;
        for (int k = 0; k < keys; ++k)
            store.SetInt("vlm.key" + std::to_string(k), value);
        store.Flush();
    }
}
// The argument is the number of keys per flush.
BENCHMARK(BM_PreferencesSetAndFlush)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

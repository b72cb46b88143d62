// A committed save of a 64 KB text (the enciphered player record is of that order), and its read back.

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "platform/store/Store.h"

namespace {

namespace fs = std::filesystem;

// The process id keeps parallel runs apart, and the folder of its own lets the benchmarks clean up
// by removing the file's parent.
fs::path benchFile() {
    const fs::path dir = fs::temp_directory_path() / ("vk-bench-store-" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir / "vornakel.db";
}

// The salt shifts the pattern, so different small salts give texts of equal length that differ
// throughout: salt 1 starts with 'B', salt 2 with 'C'.
std::string text64k(int salt) {
    std::string text(64 * 1024, 'A');
    for (size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char>('A' + (i * 31 + static_cast<size_t>(salt)) % 64);
    }
    return text;
}

void BM_Save64K(benchmark::State& state) {
    const fs::path file = benchFile();
    platform::Store store(file);
    const std::string a = text64k(1), b = text64k(2);
    bool flip = false;
    for (auto _ : state) {
        // Alternates the two texts so that no save repeats the one before it.
        flip = !flip;
        if (!store.save("r4zi896i", flip ? a : b)) {
            state.SkipWithError("save failed");
            // SkipWithError does not leave the loop by itself.
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(a.size()));
    fs::remove_all(file.parent_path());
}
BENCHMARK(BM_Save64K)->Unit(benchmark::kMillisecond);

void BM_Load64K(benchmark::State& state) {
    const fs::path file = benchFile();
    platform::Store store(file);
    // Written once before the loop, so the timing covers loads alone.
    store.save("r4zi896i", text64k(3));
    for (auto _ : state) {
        auto loaded = store.load("r4zi896i");
        benchmark::DoNotOptimize(loaded.value.data());
    }
    fs::remove_all(file.parent_path());
}
BENCHMARK(BM_Load64K)->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Times the two number formatters of CommonUtil: FormatNumber on a 60-digit and a seven-digit
 * BigInteger, and FormatFixed on a float. The inputs are built before the timing loops, so only
 * the formatting is measured.
 */
#include <benchmark/benchmark.h>

#include "core/CommonUtil.h"

namespace {

// Amount texts are redrawn every second for every visible amount; a 60-digit amount must stay cheap.
void BM_FormatNumber60Digits(benchmark::State& state) {
    const BigInteger amount = BigInteger::parse("123456789012345678901234567890123456789012345678901234567890");
    for (auto _ : state) benchmark::DoNotOptimize(CommonUtil::FormatNumber(amount));
}
BENCHMARK(BM_FormatNumber60Digits);

void BM_FormatNumberSmall(benchmark::State& state) {
    const BigInteger amount(1234567);
    for (auto _ : state) benchmark::DoNotOptimize(CommonUtil::FormatNumber(amount));
}
BENCHMARK(BM_FormatNumberSmall);

void BM_FormatFixedTwoDecimals(benchmark::State& state) {
    float value = 10.025f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CommonUtil::FormatFixed(value, 2));
        // Handing value over by reference makes the compiler treat it as possibly changed, so the
        // formatting can't be computed once.
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_FormatFixedTwoDecimals);

}  // namespace

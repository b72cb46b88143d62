#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include <gmp.h>

#include "platform/bigint/BigInteger.h"

namespace {

BigInteger hundredDigits(char lead) {
    std::string text(100, '7');
    text[0] = lead;
    text[50] = '3';
    return BigInteger::parse(text);
}

void BM_Add(benchmark::State& state) {
    const BigInteger a = hundredDigits('9');
    const BigInteger b = hundredDigits('4');
    for (auto _ : state) {
        BigInteger c = a + b;
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_Add);

void BM_Multiply(benchmark::State& state) {
    const BigInteger a = hundredDigits('9');
    const BigInteger b = hundredDigits('4');
    for (auto _ : state) {
        BigInteger c = a * b;
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_Multiply);

void BM_ToString(benchmark::State& state) {
    const BigInteger a = hundredDigits('9');
    for (auto _ : state) {
        std::string s = a.toString();
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_ToString);

void BM_Parse(benchmark::State& state) {
    const std::string text = hundredDigits('9').toString();
    for (auto _ : state) {
        BigInteger v = BigInteger::parse(text);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_Parse);

// The income workload: an amount compounding by 0.018 % a step plus a flat income, shown as text every
// 1,000 steps; 10^6 steps grow it from 0 to 87 digits. Written as game code writes it, next to the same
// loop in raw GMP, so the two are measured in the same run.
constexpr int kIncomeSteps = 1000000;
constexpr int kShowEvery = 1000;
const char* const kIncomeResult =
    "100501624384351659535872347437656989743107816526389076644990331524578402256363554749759";

std::string incomeWithBigInteger() {
    BigInteger a = 0;
    std::string shown;
    for (int step = 1; step <= kIncomeSteps; ++step) {
        a = a * 100018 / 100000 + 12345;
        if (step % kShowEvery == 0) {
            shown = a.toString();
            benchmark::DoNotOptimize(shown.data());
        }
    }
    return shown;
}

std::string incomeWithGmp() {
    mpz_t a;
    mpz_init(a);
    std::string shown;
    char text[128];
    for (int step = 1; step <= kIncomeSteps; ++step) {
        mpz_mul_ui(a, a, 100018);
        mpz_tdiv_q_ui(a, a, 100000);
        mpz_add_ui(a, a, 12345);
        if (step % kShowEvery == 0) {
            shown = mpz_get_str(text, 10, a);
            benchmark::DoNotOptimize(shown.data());
        }
    }
    mpz_clear(a);
    return shown;
}

void BM_Income(benchmark::State& state, std::string (*income)()) {
    std::string result;
    for (auto _ : state) result = income();
    if (result != kIncomeResult) state.SkipWithError(("wrong income result " + result).c_str());
    state.counters["step"] = benchmark::Counter(kIncomeSteps, benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_Income, BigInteger, incomeWithBigInteger)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Income, RawGmp, incomeWithGmp)->Unit(benchmark::kMillisecond);

// Both loops in turn within each iteration, so that the load of a shared machine weighs on them alike:
// `ratio` is BigInteger's time over raw GMP's, the steps in nanoseconds.
void BM_IncomeAgainstRawGmp(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{};
    Clock::duration gmp{};
    bool same = true;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const std::string a = incomeWithBigInteger();
        const auto t1 = Clock::now();
        const std::string b = incomeWithGmp();
        const auto t2 = Clock::now();
        ours += t1 - t0;
        gmp += t2 - t1;
        same = same && a == b && a == kIncomeResult;
    }
    if (!same) state.SkipWithError("the two loops disagree");
    const double steps = static_cast<double>(state.iterations()) * kIncomeSteps;
    state.counters["bigint_step_ns"] = std::chrono::duration<double, std::nano>(ours).count() / steps;
    state.counters["gmp_step_ns"] = std::chrono::duration<double, std::nano>(gmp).count() / steps;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(gmp).count();
}
BENCHMARK(BM_IncomeAgainstRawGmp)->Unit(benchmark::kMillisecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <string>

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

}  // namespace

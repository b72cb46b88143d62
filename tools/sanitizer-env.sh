# Shared by tools/sanitize and tools/fuzz (sourced, from the top of the tree): the one checked build, made with
# clang, AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's instrumentation, in a folder of its own,
# and the sanitizers' run-time options.

VORNAKEL_CHECKED_BUILD=${VORNAKEL_CHECKED_BUILD:-build-sanitize}

configure_checked_build() {
  # Warnings are the ordinary build's business (it treats them as errors); this one is about findings.
  # -O1 with line tables only: quick to build, and every report still names file and line.
  cmake -S . -B "$VORNAKEL_CHECKED_BUILD" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DVORNAKEL_SANITIZE=address,undefined -DVORNAKEL_FUZZ=ON -DVORNAKEL_BENCH=OFF >/dev/null
}

# Leaks are reported at exit and fail the process; only third-party ones are suppressed (see the file).
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

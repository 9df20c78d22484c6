// The cursor files of the benchmark, each with its own values.
#ifndef VEK2C_BENCH_BENCH_POINTERS_H
#define VEK2C_BENCH_BENCH_POINTERS_H

// Value `v` (0 to 33) of the benchmark's cursor file number `i`.
inline int benchmarkValue(int i, int v) {
  return ((i * 37 + v * 1009) % 65536) - 32768;
}

#endif  // VEK2C_BENCH_BENCH_POINTERS_H

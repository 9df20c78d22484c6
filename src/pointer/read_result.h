// The results of the readers of pointer formats each hold a `problem`, whose
// kNone means the pointer was read.
#ifndef VEK2C_POINTER_READ_RESULT_H
#define VEK2C_POINTER_READ_RESULT_H

template <typename Result>
constexpr bool hasNoProblem(const Result& result) {
  return result.problem == decltype(result.problem)::kNone;
}

#endif  // VEK2C_POINTER_READ_RESULT_H

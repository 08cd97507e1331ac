#pragma once
// Vector operations for the serial SUNDIALS vectors of the CVODE back end,
// whose length N is known when the program is compiled.
//
// CVODE works on vectors of two components through its vector operations:
// each linear sum, scaling or weighted norm is a call through the vector's
// table of operations into the serial vector library, which loops over a
// length read from the vector and picks one of several special cases. For
// N = 2 that bookkeeping costs more than the arithmetic. `install` replaces
// the hottest entries of a serial vector's table (linear sum, scaling,
// weighted root-mean-square norm and sum of squares, absolute value,
// constant, inverse) with versions for length N that make the same special
// cases in the same order and the same floating-point operations on each
// component, so that every result is bit for bit the serial library's. It
// also sets the two fused operations CVODE calls at each step (linear
// combination, scale-add-multi) to the sequence of those operations that
// the library's generic versions run for a vector without fused ones.
// Vectors cloned from an installed one (the ones CVODE makes from its
// template) copy the table and so use these operations too.
#include <cstddef>

#include <sundials/sundials_nvector.h>

template <std::size_t N>
struct FixedLengthVectorOps {
  // For a serial vector of length N.
  static void install(N_Vector v);
};

extern template struct FixedLengthVectorOps<2>;

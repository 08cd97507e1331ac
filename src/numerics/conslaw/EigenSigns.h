#pragma once
// Signs of characteristic speeds relative to a shock speed, and the
// viscous-sign type of a shock or state.
//
// A sign string has four characters, two for the left state and two for the
// right state. The two of a state are the signs ("+", "-", "0") of the real
// parts of its two speeds, or, for a complex pair, the sign of the common
// real part followed by ".".
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "numerics/basics/EigenProblem.h"
#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ConsLaw.h"
#include "settings/LociEnums.h"
#include "settings/NumericsEnums.h"

// Both characteristic speeds at U (ascending, or a complex pair).
template <std::size_t N>
void jacobianEigenvalues(ConsLaw<N> const& law, VecMat::FixedVector<double, N> const& U,
                         std::array<Eigenvalue, N>& evs);

// s = the Rankine-Hugoniot speed of U0 and U1, evs0 and evs1 the speeds at U0
// and U1 relative to s by the strategy of the law's viscosity matrix type;
// near-zero speeds are set to 0 (massage).
template <std::size_t N>
void viscEigenvalues(ConsLaw<N> const& law, Scales<N> const& scales, VecMat::FixedVector<double, N> const& U0,
                     VecMat::FixedVector<double, N> const& U1, std::array<Eigenvalue, N>& evs0,
                     std::array<Eigenvalue, N>& evs1, double& s);
// The same without setting near-zero speeds to 0.
template <std::size_t N>
void viscEigenvalues(ConsLaw<N> const& law, VecMat::FixedVector<double, N> const& U0,
                     VecMat::FixedVector<double, N> const& U1, std::array<Eigenvalue, N>& evs0,
                     std::array<Eigenvalue, N>& evs1, double& s);

// Real parts with |real| <= speedScale_ * zeroSpeedReltol_ become 0.
template <std::size_t N>
void massage(Scales<N> const& scales, std::array<Eigenvalue, N>& evs);

// '0' for 0, '+' for positive, '-' otherwise (NaN included).
char singleSign(double x);

// The two characters of one state.
template <std::size_t N>
std::string signsOnSide(std::array<Eigenvalue, N> const& evs);

// The signs of A then of B for Forward, of B then of A for any other sense.
template <std::size_t N>
std::string eigenSigns(std::array<Eigenvalue, N> const& evsA, std::array<Eigenvalue, N> const& evsB,
                       Sense const& sense);
// The same four characters written to out, for loops that make a string per
// point.
template <std::size_t N>
void writeEigenSigns(std::array<Eigenvalue, N> const& evsA, std::array<Eigenvalue, N> const& evsB, Sense const& sense,
                     char (&out)[4]);
// The signs of the left pair, then of the right pair.
template <std::size_t N>
std::string eigenSigns(std::array<Eigenvalue, N> const& evsL, std::array<Eigenvalue, N> const& evsR);
// The signs of the shock from U0 to U1 (viscEigenvalues without massage).
template <std::size_t N>
std::string eigenSigns(ConsLaw<N> const& law, VecMat::FixedVector<double, N> const& U0,
                       VecMat::FixedVector<double, N> const& U1, Sense const& sense);

// The type of a sign string. The reference-state types (a weak shock at the
// reference state) are given only when isRefState is true; a string of no
// type warns on standard error and gives Unrecognized.
ViscSignsType viscSignsToViscSignsType(std::string_view signs, bool isRefState);

extern template void jacobianEigenvalues<2>(ConsLaw<2> const&, VecMat::FixedVector<double, 2> const&,
                                            std::array<Eigenvalue, 2>&);
extern template void viscEigenvalues<2>(ConsLaw<2> const&, Scales<2> const&, VecMat::FixedVector<double, 2> const&,
                                        VecMat::FixedVector<double, 2> const&, std::array<Eigenvalue, 2>&,
                                        std::array<Eigenvalue, 2>&, double&);
extern template void viscEigenvalues<2>(ConsLaw<2> const&, VecMat::FixedVector<double, 2> const&,
                                        VecMat::FixedVector<double, 2> const&, std::array<Eigenvalue, 2>&,
                                        std::array<Eigenvalue, 2>&, double&);
extern template void massage<2>(Scales<2> const&, std::array<Eigenvalue, 2>&);
extern template std::string signsOnSide<2>(std::array<Eigenvalue, 2> const&);
extern template std::string eigenSigns<2>(std::array<Eigenvalue, 2> const&, std::array<Eigenvalue, 2> const&,
                                          Sense const&);
extern template std::string eigenSigns<2>(std::array<Eigenvalue, 2> const&, std::array<Eigenvalue, 2> const&);
extern template void writeEigenSigns<2>(std::array<Eigenvalue, 2> const&, std::array<Eigenvalue, 2> const&,
                                        Sense const&, char (&)[4]);
extern template std::string eigenSigns<2>(ConsLaw<2> const&, VecMat::FixedVector<double, 2> const&,
                                          VecMat::FixedVector<double, 2> const&, Sense const&);

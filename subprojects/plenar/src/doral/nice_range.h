#pragma once
// Rounds a value range outward to bounds that are whole multiples of a
// "nice" tick step (1, 2 or 5 times a power of ten), after Heckbert's
// labelling of graph axes.

namespace plenar {

// ticks: the wanted number of tick marks in, the resulting number out;
// digits: the number of decimals a tick label needs. Needs ticks >= 2 and a
// range other than lo = hi = 0.
void nice_range(double& lo, double& hi, double& step, unsigned& digits, unsigned& ticks);
// The same with 6 ticks wanted.
void nice_range(double& lo, double& hi);

}  // namespace plenar

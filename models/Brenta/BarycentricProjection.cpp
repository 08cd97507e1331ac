#include "BarycentricProjection.h"

namespace {

// The saturation `low` lies below lo; `a` and `b` are the other two, in the
// cyclic order after it. t = b - a decides whether the state goes to a
// corner of the shrunken triangle or is moved along the edge.
void lift(double lo, double hi, double D, double& low, double& a, double& b) {
  double const t = b - a;
  if (t >= D) {
    low = lo;
    a = lo;
    b = hi;
  } else if (t <= -D) {
    low = lo;
    a = hi;
    b = lo;
  } else {
    a += 0.5 * low;
    b += 0.5 * low;
    low = lo;
  }
}

}  // namespace

void barycentricProjection(double lo, double hi, double& s1, double& s2, double& s3) {
  // Initialised once, on the first call, even when that call comes from
  // several threads at once.
  static double const D = hi - lo;
  if (s1 < lo) {
    lift(lo, hi, D, s1, s2, s3);
  } else if (s2 < lo) {
    lift(lo, hi, D, s2, s3, s1);
  } else if (s3 < lo) {
    lift(lo, hi, D, s3, s1, s2);
  }
}

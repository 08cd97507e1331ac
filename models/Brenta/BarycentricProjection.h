#pragma once
// Moves three saturations s1 + s2 + s3 = 1 onto the part of the saturation
// triangle where each is at least lo, keeping their sum.
//
// The width D = hi - lo is taken on the first call and kept for the whole
// process (later bounds are ignored; the models always pass the same ones).
// Only the first saturation below lo, in the order s1, s2, s3, is treated:
// it is raised to lo and half of its value goes to each of the other two,
// unless those differ by D or more, in which case the state goes to the
// corner (lo, lo, hi) in the matching order. Thread-safe.
void barycentricProjection(double lo, double hi, double& s1, double& s2, double& s3);

#pragma once
// Scalar conservation laws u_t + f(u)_x = 0 written for the driver's tests
// (G = u, no diffusion, no reaction), with their exact Riemann solutions where
// the tests need them, and reporters that record or count what they get.

#include "tqx/PhysicsTQX.h"
#include "tqx/Reporter.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

class ScalarLaw : public PhysicsTQX {
public:
  ScalarLaw(std::function<double(double)> f, std::function<double(double)> df) : f(std::move(f)), df(std::move(df)) {}

  // Beyond this time the flux is NaN (a step that cannot succeed).
  double failAfter = std::numeric_limits<double>::infinity();

  void setPDEAndCstFunctions(PhysicsDataHolder& h, double* u, double&, double&, const double&, const double& t,
                             const unsigned long&) override {
    h.G[0] = u[0];
    h.F[0] = t > failAfter ? std::numeric_limits<double>::quiet_NaN() : f(u[0]);
  }
  void jet(PhysicsDataHolder& h, double* u, double* uOld, double& p, double& v, const double& x, const double& t,
           const unsigned long& i) override {
    setPDEAndCstFunctions(h, u, p, v, x, t, i);
    h.DG[0] = 1.0;
    h.DF[0] = df(u[0]);
    (void)uOld;
  }

  std::function<double(double)> f, df;
};

// Buckley-Leverett: f = u^2 / (u^2 + (1 - u)^2 / 2).
inline ScalarLaw buckleyLeverett() {
  auto D = [](double u) { return u * u + 0.5 * (1 - u) * (1 - u); };
  return ScalarLaw([D](double u) { return u * u / D(u); },
                   [D](double u) { return (2 * u * D(u) - u * u * (3 * u - 1)) / (D(u) * D(u)); });
}

inline ScalarLaw burgers() {
  return ScalarLaw([](double u) { return u * u / 2; }, [](double u) { return u; });
}

// Exact entropy solution of Buckley-Leverett from u = 1 (left) to u = 0
// (right) with the jump at 0: u = 1 for x/t <= 0, the rarefaction f'(u) = x/t
// over [u*, 1] and the shock from u* to 0 at the Welge speed f(u*)/u* =
// f'(u*), u* = 1/sqrt(3).
struct BuckleyLeverettSolution {
  ScalarLaw law = buckleyLeverett();
  double uStar = 1 / std::sqrt(3.0);
  double sigma = law.f(uStar) / uStar;

  double operator()(double x, double t) const {
    const double xi = x / t;
    if (xi <= 0) return 1.0;
    if (xi > sigma) return 0.0;
    double lo = uStar, hi = 1.0;  // f' falls from sigma to 0 on [u*, 1]
    for (int k = 0; k < 60; ++k) {
      const double mid = (lo + hi) / 2;
      (law.df(mid) > xi ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
  }
};

// Reports on every call and keeps every report.
class RecordingReporter : public Reporter {
public:
  struct Report {
    std::vector<std::vector<double>> solution;
    std::vector<double> mesh;
    double t;
    bool final;
  };
  void start() override { ++starts; }
  bool timetomake() override { return true; }
  void make(const std::vector<std::vector<double>>& solution, const std::vector<double>& mesh, double t,
            bool final) override {
    reports.push_back({solution, mesh, t, final});
  }
  void finish() override { ++finishes; }
  void spaceRange() override { ranges.push_back({0, 0, true}); }
  void spaceRange(double from, double to) override { ranges.push_back({from, to, false}); }

  struct Range {
    double from, to;
    bool automatic;
  };
  std::vector<Report> reports;
  std::vector<Range> ranges;
  int starts = 0, finishes = 0;
};

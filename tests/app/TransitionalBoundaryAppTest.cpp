// The transitional boundary's extension in the application, on hand-made
// lines of transitional-map points: the extension of the curve through the
// closest point is made of pairs (U, V) with F(V) - F(U) = s (G(V) - G(U)),
// s the characteristic speed of the chosen family at one of the two states.
#include "AppRun.h"
#include "numerics/basics/EigenProblem.h"

#include "StreamCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

using V2 = VecMat::FixedVector<double, 2>;

// The process's application object with the transitional-map lines emptied;
// the lines and the settings that the tests change are put back at the end.
class TransitionalBoundaryRun {
public:
  TransitionalBoundaryRun()
      : z(appRun().zul), lines_(std::move(z.transMapPointLines)), projection_(z.transitionalMapProjection.value_),
        click_(z.clickPoint), family_(z.family.value_) {
    z.transMapPointLines.clear();
  }
  ~TransitionalBoundaryRun() {
    z.transMapPointLines = std::move(lines_);
    z.transitionalMapProjection.value_ = projection_;
    z.clickPoint = click_;
    z.family.value_ = family_;
  }
  TransitionalBoundaryRun(TransitionalBoundaryRun const&) = delete;
  TransitionalBoundaryRun& operator=(TransitionalBoundaryRun const&) = delete;

  ZUL& z;

private:
  decltype(ZUL::transMapPointLines) lines_;
  Projection projection_;
  V2 click_;
  Family family_;
};

TEST(TransitionalBoundaryExtension, ItsPairsAreShocksSonicForTheFamilyAtOneEnd) {
  TransitionalBoundaryRun run;
  ZUL& z = run.z;
  // One line of shocks whose reference states run along s2 = 0.3.
  z.transMapPointLines.emplace_back();
  for (int i = 0; i <= 8; ++i) {
    TransMapPoint<2> t;
    t.refState_ = VecMat::makeVector(0.15 + 0.04 * i, 0.3);
    t.oppState_ = VecMat::makeVector(0.15 + 0.04 * i, 0.4);
    t.shockSpeed_ = 0.0;
    t.sense_ = Sense::Forward;
    t.isValid_ = true;
    z.transMapPointLines.back().push_back(t);
  }
  z.transitionalMapProjection.value_ = Projection::Left;
  z.clickPoint = VecMat::makeVector(0.31, 0.27);
  std::size_t checked = 0;
  for (Family const family : {Family::Slow, Family::Fast}) {
    SCOPED_TRACE(static_cast<int>(family));
    z.family.value_ = family;
    {
      StreamCapture err(std::cerr);
      z.transMapExtension.make();
    }
    for (auto const& line : z.transMapExtension.plCurve())
      for (auto const& p : line) {
        V2 const U = VecMat::makeVector(p.coords_[0], p.coords_[1]);
        V2 const V = VecMat::makeVector(p.coords_[2], p.coords_[3]);
        double const s = p.shockSpeed_;
        ConsLaw<2>::DVec GU, FU, GV, FV;
        ConsLaw<2>::DMat DGU, DFU, DGV, DFV;
        ConsLaw<2>::Hessians h1, h2;
        z.consLaw.evaluate(GU, DGU, h1, FU, DFU, h2, U, 1);
        z.consLaw.evaluate(GV, DGV, h1, FV, DFV, h2, V, 1);
        for (std::size_t k = 0; k < 2; ++k) EXPECT_NEAR(FV[k] - FU[k], s * (GV[k] - GU[k]), 2e-4) << U << ' ' << V;
        // The family's speed at one of the two states is the shock speed.
        Eigenvalue atU, atV;
        EigenProblem<2>().find_eigenvalue(DFU, DGU, family, atU);
        EigenProblem<2>().find_eigenvalue(DFV, DGV, family, atV);
        EXPECT_LT(std::min(std::abs(s - atU.real), std::abs(s - atV.real)), 2e-3) << U << ' ' << V << ' ' << p.signs_;
        ++checked;
      }
  }
  EXPECT_GT(checked, 10U);
}

// The curtain walks the polyline whose state is nearest to the guess: its
// reference states under the projection Left, its opposite states otherwise.
TEST(TransitionalBoundaryCurtain, ItWalksTheClosestPointsLine) {
  TransitionalBoundaryRun run;
  ZUL& z = run.z;
  auto addLine = [&z](double s2) {
    z.transMapPointLines.emplace_back();
    for (int i = 0; i <= 5; ++i) {
      TransMapPoint<2> t;
      t.refState_ = VecMat::makeVector(0.1 + 0.05 * i, s2);
      t.oppState_ = VecMat::makeVector(0.1 + 0.05 * i, s2 + 0.08);
      t.sense_ = Sense::Forward;
      t.isValid_ = true;
      z.transMapPointLines.back().push_back(t);
    }
  };
  addLine(0.1);
  addLine(0.5);
  struct Case {
    Projection projection;
    V2 guess;
    double s2;  // the second coordinate of the walked states
  };
  // Under Left the guess at 0.55 is nearest to the second line's reference
  // states; otherwise the guess at 0.2 is nearest to the first line's
  // opposite states (0.18).
  for (Case const c : {Case{Projection::Left, VecMat::makeVector(0.22, 0.55), 0.5},
                       Case{Projection::Right, VecMat::makeVector(0.22, 0.2), 0.18},
                       Case{Projection::Left, VecMat::makeVector(0.22, 0.12), 0.1}}) {
    z.transitionalMapProjection.value_ = c.projection;
    z.clickPoint = c.guess;
    z.transMapCurtain.make();
    ASSERT_EQ(z.transMapCurtain.states().size(), 6U);
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_NEAR(z.transMapCurtain.states()[i][0], 0.1 + 0.05 * i, 1e-12);
      EXPECT_NEAR(z.transMapCurtain.states()[i][1], c.s2, 1e-12);
    }
  }
}

}  // namespace

// Typed points: their text lines, headers, lists of lists written and read
// back, and their JSON forms.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "numerics/conslaw/ClassPoint.h"
#include "numerics/conslaw/ConsPoint.h"
#include "numerics/conslaw/PointLists.h"
#include "numerics/conslaw/StateSpeedPoint.h"

using VecMat::makeVector;

namespace {

// The arguments follow the order of the text form: coordinates, soln, dir, cube. Thus
// consPoint(0.5, -1, 2, -3, 4, 5) prints "0.5 -1", 2, -3 and "4 5", separated by tabs.
ConsPoint<2> consPoint(double x, double y, unsigned soln, int dir, unsigned long i, unsigned long j) {
  ConsPoint<2> p;
  p.coords_ = makeVector(x, y);
  p.soln = soln;
  p.dir = dir;
  p.cube = makeVector(i, j);
  return p;
}

// Formats through operator<< into a fresh stream. The result has no line end, so a caller that
// puts several points in one stream adds it.
template <class P>
std::string text(P const& p) {
  std::ostringstream os;
  os << p;
  return os.str();
}

}  // namespace

TEST(TypedPoints, SinglePointsAndHeaders) {
  EXPECT_EQ(text(consPoint(0.5, -1, 2, -3, 4, 5)), "0.5 -1\t2\t-3\t4 5");
  // A default point prints one question mark for each of its four eigenvalues, not an empty
  // string.
  EXPECT_EQ(text(ClassPoint<2>()), "0 0\t0\tUnrecognized\t???? 0 0 0 0");

  std::ostringstream h2, h3, c2;
  ConsPoint<2>::print_header(c2);
  ClassPoint<2>::print_header(h2);
  ClassPoint<3>::print_header(h3);
  EXPECT_EQ(c2.str(), "# coords: DVec2\tsoln: int\tdir: int\tcube: IVec2\n");
  // The spectrum has two entries per coordinate: 4 in two dimensions, 6 in three.
  EXPECT_EQ(h2.str(),
            "# coords: DVec<2>\tshock speed: double\tviscSignsType: ViscSignsType\tviscSigns: string speeds: "
            "Spectrum<4>\n");
  EXPECT_EQ(h3.str(),
            "# coords: DVec<3>\tshock speed: double\tviscSignsType: ViscSignsType\tviscSigns: string speeds: "
            "Spectrum<6>\n");

  // Read back: the real parts only, the imaginary parts keep their values.
  ClassPoint<2> p;
  // A value other than the default, so that a reader that reset the imaginary parts would be
  // noticed.
  p.spectrum_[1].imag = 7.0;
  // The type's word carries a sign suffix but reads as plain Slow_Shock; signs_ comes from the
  // field after it.
  std::istringstream is("1 2\t0.5\tSlow_Shock_++-+\t++-+ 0.1 0.2 -0.3 0.4");
  is >> p;
  ASSERT_FALSE(is.fail());
  EXPECT_EQ(p.coords_, makeVector(1.0, 2.0));
  EXPECT_EQ(p.viscSignsType_, ViscSignsType::Slow_Shock);
  EXPECT_EQ(p.signs_, "++-+");
  EXPECT_EQ(p.spectrum_[2].real, -0.3);
  EXPECT_EQ(p.spectrum_[1].imag, 7.0);

  // An empty sign string (an inflection point's) reads back empty, and the
  // eigenvalues after it stay in their places.
  ClassPoint<2> inflection;
  inflection.viscSignsType_ = ViscSignsType::Slow_Inflection;
  // With no signs, only blanks stand before the eigenvalues 0 0.25 0 -1.5. A reader that took the
  // next word as signs would swallow the first 0 and put 0.25 into entry 0.
  inflection.signs_.clear();
  inflection.spectrum_[1].real = 0.25;
  inflection.spectrum_[3].real = -1.5;
  // Two points in a row: reading the first must also stop at its own line end, or the second comes
  // out wrong.
  std::istringstream back(text(inflection) + "\n" + text(inflection));
  for (int i = 0; i < 2; ++i) {
    ClassPoint<2> q;
    back >> q;
    ASSERT_FALSE(back.fail());
    EXPECT_EQ(q.signs_, "");
    EXPECT_EQ(q.viscSignsType_, ViscSignsType::Slow_Inflection);
    EXPECT_EQ(q.spectrum_[1].real, 0.25);
    EXPECT_EQ(q.spectrum_[3].real, -1.5);
  }
}

TEST(TypedPoints, ListsOfListsReadBackWhatTheWriterWrote) {
  // The empty component in the middle must survive as an empty list. The coordinates have few
  // digits, so they can be compared exactly after the trip through text.
  std::list<std::list<ConsPoint<2>>> const curve{
      {consPoint(0, 0, 0, 1, 0, 0), consPoint(0.25, 0.5, 1, 2, 3, 4)},
      {},
      {consPoint(-1.5, 2e-9, 0, 0, 7, 8)},
  };
  std::ostringstream os;
  os << curve;
  // rfind from position 0 can match only at the start, so a result of 0 means the text begins with
  // this prefix.
  EXPECT_EQ(os.str().rfind("# n_comps: 3\n# coords: DVec2\tsoln: int\tdir: int\tcube: IVec2\n# n_points: 2\n", 0), 0u);
  std::istringstream is(os.str());
  // Starts with a point that is not in the curve: the equality below holds only if reading
  // replaces the old content.
  std::list<std::list<ConsPoint<2>>> back{{consPoint(9, 9, 9, 9, 9, 9)}};
  is >> back;
  ASSERT_FALSE(is.fail());
  EXPECT_EQ(back, curve);

  // Classified points: the imaginary parts are not written, so not read.
  ClassPoint<2> c;
  c.coords_ = makeVector(0.1, 0.2);
  c.shockSpeed_ = 1.5;
  // The first two entries are a conjugate pair; only their common real part 0.5 reaches the text.
  c.spectrum_ = {Eigenvalue{0.5, 0.25}, Eigenvalue{0.5, -0.25}, Eigenvalue{-1, 0}, Eigenvalue{2, 0}};
  c.viscSignsType_ = ViscSignsType::Complex_Slow_Shock;
  c.signs_ = "+.-+";
  std::list<std::list<ClassPoint<2>>> const classified{{c, ClassPoint<2>()}};
  std::ostringstream cos;
  cos << classified;
  std::istringstream cis(cos.str());
  std::list<std::list<ClassPoint<2>>> cback;
  cis >> cback;
  ASSERT_FALSE(cis.fail());
  ASSERT_EQ(cback.size(), 1u);
  ClassPoint<2> const& r = cback.front().front();
  EXPECT_EQ(r.signs_, "+.-+");
  EXPECT_EQ(r.viscSignsType_, ViscSignsType::Complex_Slow_Shock);
  EXPECT_EQ(r.spectrum_[0].real, 0.5);
  EXPECT_EQ(r.spectrum_[0].imag, 0.0);
  EXPECT_EQ(cback.front().back().signs_, "????");

  // Shock and inflection points use the headers of ClassPoint<4> and <3>.
  std::list<std::list<ClassShockPoint<2>>> const shocks{{ClassShockPoint<2>(makeVector(1.0, 2.0), c, Sense::Forward)}};
  std::ostringstream sos;
  sos << shocks;
  EXPECT_NE(sos.str().find("DVec<4>"), std::string::npos);
  std::istringstream sis(sos.str());
  std::list<std::list<ClassShockPoint<2>>> sback;
  sis >> sback;
  ASSERT_EQ(sback.size(), 1u);
  // Forward puts the given state first and the coordinates of c after it.
  EXPECT_EQ(sback.front().front().coords_, makeVector(1.0, 2.0, 0.1, 0.2));

  std::list<std::list<ClassInflPoint<2>>> const infl{{ClassInflPoint<2>(), ClassInflPoint<2>()}};
  std::ostringstream ios;
  ios << infl;
  // An inflection point of a two-dimensional state has three coordinates, hence the header with
  // six eigenvalues.
  EXPECT_NE(ios.str().find("Spectrum<6>"), std::string::npos);
  std::istringstream iis(ios.str());
  std::list<std::list<ClassInflPoint<2>>> iback;
  iis >> iback;
  EXPECT_FALSE(iis.fail());
  EXPECT_EQ(iback.front().size(), 2u);
}

TEST(TypedPoints, BrokenListsOfLists) {
  // One list serves all three reads, so each check also shows what a failed read does to content
  // left by the one before.
  std::list<std::list<ConsPoint<2>>> back;
  // Breaks off inside a component: nothing is kept.
  std::istringstream broken(
      "# n_comps: 2\n# coords: DVec2\tsoln: int\tdir: int\tcube: IVec2\n# n_points: 1\n1 2\t0\t0\t0 0\n"
      "# n_points: 2\n3 4\t0\t0\t1 1\n5 6\t0");
  // The second point of component two lacks its cube, and even the complete first component is
  // dropped.
  broken >> back;
  EXPECT_TRUE(broken.fail());
  EXPECT_TRUE(back.empty());

  // Breaks off before a component: the components read so far stay.
  std::istringstream shortened(
      "# n_comps: 2\n# coords: DVec2\tsoln: int\tdir: int\tcube: IVec2\n# n_points: 1\n1 2\t0\t0\t0 0\n");
  // The count promises two components, but the text ends where the second "# n_points" line would
  // start.
  shortened >> back;
  EXPECT_TRUE(shortened.fail());
  EXPECT_EQ(back.size(), 1u);

  // No header line after the count.
  std::istringstream headless2("# n_comps: 1\n1 2\t0\t0\t0 0\n");
  // The list still holds one component from the previous read; a failure at the header must empty
  // it.
  headless2 >> back;
  EXPECT_TRUE(headless2.fail());
  EXPECT_TRUE(back.empty());
}

TEST(TypedPoints, SidesOfShockAndInflectionPoints) {
  ClassPoint<2> c;
  c.coords_ = makeVector(3.0, 4.0);
  c.shockSpeed_ = 0.5;
  c.spectrum_ = {Eigenvalue{1, 0}, Eigenvalue{2, 0}, Eigenvalue{3, 0}, Eigenvalue{4, 0}};
  c.viscSignsType_ = ViscSignsType::Slow_Shock;
  c.signs_ = "++-+";
  // Backward reverses the order: the coordinates (3, 4) of c come first, then the given state (1,
  // 2).
  ClassShockPoint<2> const backward(makeVector(1.0, 2.0), c, Sense::Backward);
  EXPECT_EQ(backward.coords_, makeVector(3.0, 4.0, 1.0, 2.0));
  EXPECT_EQ(backward.spectrum_[1].real, 2.0);
  // c has 3 in this entry, so its spectrum is not carried over whole.
  EXPECT_EQ(backward.spectrum_[2].real, 0.0);
  // Each side takes its half of the four coordinates and of the sign string: "++-+" splits into
  // "++" and "-+". The right state also shows that speed and type are passed on.
  ClassPoint<2> const left = backward.leftState(), right = backward.rightState();
  EXPECT_EQ(left.coords_, makeVector(3.0, 4.0));
  EXPECT_EQ(left.signs_, "++");
  EXPECT_EQ(right.coords_, makeVector(1.0, 2.0));
  EXPECT_EQ(right.signs_, "-+");
  EXPECT_EQ(right.shockSpeed_, 0.5);
  EXPECT_EQ(right.viscSignsType_, ViscSignsType::Slow_Shock);

  ClassInflPoint<2> infl;
  infl.coords_ = makeVector(0.1, 0.2, 0.3);
  infl.spectrum_[1].real = 5.0;
  infl.signs_ = "0+0+";
  // The state keeps the first two coordinates and the eigenvalues, but not the signs, which return
  // to the default.
  ClassPoint<2> const s = infl.state();
  EXPECT_EQ(s.coords_, makeVector(0.1, 0.2));
  EXPECT_EQ(s.spectrum_[1].real, 5.0);
  EXPECT_EQ(s.signs_, "????");

  StateSpeedPointPtr const sp = std::make_shared<StateSpeedPoint<2>>(makeVector(1.0, 2.0), 0.5);
  // The state is read through the base pointer, the speed through the derived one, both on the
  // same object.
  std::shared_ptr<InterpPoint<2>> const base = sp;
  EXPECT_EQ(base->state(), makeVector(1.0, 2.0));
  EXPECT_EQ(sp->speed(), 0.5);
}

TEST(TypedPoints, JsonForms) {
  nlohmann::json j;
  to_json(j, consPoint(0.5, 1.5, 1, 2, 3, 4));
  EXPECT_EQ(j.size(), 1u);
  EXPECT_EQ(j["coords_"], nlohmann::json(makeVector(0.5, 1.5)));
  // The last four values differ from those of the point written. Since the JSON holds coordinates
  // alone, from_json must leave them as they are.
  ConsPoint<2> back = consPoint(0, 0, 7, 8, 9, 10);
  from_json(j, back);
  EXPECT_EQ(back, consPoint(0.5, 1.5, 7, 8, 9, 10));

  ClassShockPoint<2> shock;
  shock.signs_ = "++-+";
  nlohmann::json s;
  to_json(s, shock);
  // Four keys, all checked below; the spectrum is not among them.
  EXPECT_EQ(s.size(), 4u);
  EXPECT_EQ(s["coords"], nlohmann::json(VecMat::FixedVector<double, 4>()));
  EXPECT_EQ(s["viscSignsType"], "Unrecognized");
  EXPECT_EQ(s["signs"], "++-+");
  EXPECT_EQ(s["shockSpeed"], 0.0);
  nlohmann::json i;
  to_json(i, ClassInflPoint<2>());
  EXPECT_EQ(i["coords"], nlohmann::json(VecMat::FixedVector<double, 3>()));
}

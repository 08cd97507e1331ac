/*
 * Types each point of the raw inflection polylines by the characteristic speed it lies nearer to,
 * and cuts the polylines where the type changes. makeClassification() runs convert() on each point
 * and, between neighbours of different type, makeChangePoint(), which interpolates a position and
 * converts that in turn. The table linking line ends to change points is made last, when both
 * lists are complete. After extract() the owner of the object has to make that table itself.
 */
#include "loci/InflectionClassification.h"

#include <cmath>
#include <istream>
#include <limits>
#include <ostream>

#include <nlohmann/json.hpp>

#include "helia/expect.h"
#include "loci/MixedDeterminant.h"
#include "numerics/conslaw/PointLists.h"

namespace {
constexpr double pi = 3.141592653589793;
}  // namespace

InflectionClassification::InflectionClassification(ConsLaw<2> const& law, Scales<2> const& scales)
    : law_(law), scales_(scales), eigenvalues_(law) {}

InflectionClassification::InflectionClassification(InflectionClassification const& other)
    : Base(other), law_(other.law_), scales_(other.scales_), eigenvalues_(other.law_) {}

std::string const& InflectionClassification::search_string() const {
  static std::string const s = "Inflection Classification";
  return s;
}

void InflectionClassification::insert(std::ostream& os) const {
  os << search_string() << '\n';
  Base::insert(os);
  if (!os) return;
  os << "# Change Points:\n"
     << "# size: " << changePointList_.size() << '\n'
     << "# viscSignsType: ViscSignsType\tvector: DVec2"
     << "\tspeeds: array<Eigenvalue>\tspeed: double\n";
  // The cast picks the text form of the base point type. extract() reads through the same cast, so
  // the two have to change together.
  for (ClassInflPoint<2> const& p : changePointList_) os << static_cast<ClassPoint<3> const&>(p) << '\n';
}

void InflectionClassification::extract(std::istream& is) {
  is >> expect(search_string()) >> expect("\n");
  if (!is) return;
  Base::extract(is);
  if (!is) return;
  is >> expect("# Change Points:\n");
  changePointList_.clear();
  std::size_t n = 0;
  is >> expect("# size: ") >> n;
  // The rest of the size line, then the header line.
  skipHeaderLine(is);
  if (!is) return;
  for (std::size_t i = 0; i < n; ++i) {
    ClassInflPoint<2> p;
    is >> static_cast<ClassPoint<3>&>(p) >> expect("\n");
    // One unreadable point discards those read before it, so the list is either complete or empty.
    if (is.fail()) {
      changePointList_.clear();
      return;
    }
    changePointList_.push_back(p);
  }
}

void InflectionClassification::convert(DVec3 const& X, ClassInflPoint<2>& p) const {
  VecMat::FixedVector<double, 2> const U = VecMat::makeVector(X[0], X[1]);
  // The angle coordinate counts in units of pi: X[2] = 0.5 gives theta = pi / 2 and the direction
  // (0, 1).
  double const theta = pi * X[2];
  double const r0 = std::cos(theta), r1 = std::sin(theta);
  ConsLaw<2>::DVec G, F;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  law_.evaluate(G, DG, D2G, F, DF, D2F, U, 1);
  double const d = determinant(DG);
  // r^T adj(DG) DF r / d.
  double const f0 = DF(0, 0) * r0 + DF(0, 1) * r1;
  double const f1 = DF(1, 0) * r0 + DF(1, 1) * r1;
  // Using the adjugate leaves a single division, by d, which must not be zero. The direction has
  // unit length, so the quotient needs no further scaling. With DG = 2 I, DF = diag(2, 6) and t =
  // 0: f = (2, 0), a = (4, 0), d = 4 and lambda = 1.
  double const a0 = DG(1, 1) * f0 - DG(0, 1) * f1;
  double const a1 = -DG(1, 0) * f0 + DG(0, 0) * f1;
  double const lambda = (r0 * a0 + r1 * a1) / d;
  std::array<Eigenvalue, 2> evs;
  eigenvalues_.get(U, evs);
  p.spectrum_[0] = evs[0];
  p.spectrum_[1] = evs[1];
  // makeChangePoint() reads the determinant back from this entry.
  p.spectrum_[2] = Eigenvalue{d, 0.0};
  p.spectrum_[3] = Eigenvalue{};
  p.coords_ = X;
  p.shockSpeed_ = lambda;
  double const l1 = evs[0].real, l2 = evs[1].real;
  // Coincidence is tested first, because for nearly equal speeds the comparison of distances says
  // little. Otherwise the nearer speed decides and a tie goes to fast: speeds 1 and 3 with lambda
  // = 1.2 give distances 0.2 and 1.8, hence slow.
  if ((l1 + l2) / 2 * scales_.zeroSpeedReltol_ > std::abs(l2 - l1))
    p.viscSignsType_ = ViscSignsType::Coincidence;
  else if (std::abs(lambda - l2) > std::abs(lambda - l1))
    p.viscSignsType_ = ViscSignsType::Slow_Inflection;
  else
    p.viscSignsType_ = ViscSignsType::Fast_Inflection;
}

void InflectionClassification::makeChangePoint(ClassInflPoint<2> const& p0, ClassInflPoint<2> const& p1,
                                               ClassInflPoint<2>& c) const {
  double const v0 = p0.shockSpeed_ - p0.spectrum_[1].real * p0.spectrum_[2].real;
  double const v1 = p1.shockSpeed_ - p1.spectrum_[0].real * p1.spectrum_[2].real;
  // The zero of the straight line through v0 and v1: v0 = 1 and v1 = -3 give x = 0.25, a quarter
  // of the way from p0 to p1.
  double x = v0 / (v0 - v1);
  // Also where the quotient is not a number (v0 = v1 = 0, or an infinite
  // speed): a NaN would spread into the change point, the lines' ends and
  // its marker, and its text would not read back.
  if (!(x >= 0.0 && x <= 1.0)) x = 0.5;
  DVec3 const X = p0.coords_ + x * (p1.coords_ - p0.coords_);
  // Speed, spectrum and type are computed afresh at X, not interpolated.
  convert(X, c);
}

void InflectionClassification::makeClassification(std::list<std::list<ConsPoint<3>>> const& polylines) {
  changePointList_.clear();
  plCurve_.clear();
  for (auto const& polyline : polylines) {
    if (polyline.empty()) continue;
    auto it = polyline.begin();
    Line line;
    ClassInflPoint<2> first;
    convert(it->coords_, first);
    line.push_back(first);
    for (++it; it != polyline.end(); ++it) {
      ClassInflPoint<2> q;
      convert(it->coords_, q);
      ClassInflPoint<2> const& last = line.back();
      if (q.viscSignsType_ != last.viscSignsType_) {
        ClassInflPoint<2> c;
        makeChangePoint(last, q, c);
        changePointList_.push_back(c);
        // The change point ends one line and starts the next, taking the type of each in turn, so
        // that a line holds one type throughout. Points slow, slow, fast become the lines (slow,
        // slow, c as slow) and (c as fast, fast).
        ClassInflPoint<2> end = c;
        end.viscSignsType_ = last.viscSignsType_;
        line.push_back(end);
        plCurve_.push_back(std::move(line));
        // A moved-from list has no specified content, so a new empty one is assigned. `last`
        // refers into the old line and must not be used from here on.
        line = Line{};
        ClassInflPoint<2> start = c;
        start.viscSignsType_ = q.viscSignsType_;
        line.push_back(start);
      }
      line.push_back(q);
    }
    plCurve_.push_back(std::move(line));
  }
  makeChangePointTable();
}

ClassInflPoint<2> InflectionClassification::closestChangePoint(VecMat::FixedVector<double, 2> const& state) const {
  ClassInflPoint<2> best;
  double bestDistance = std::numeric_limits<double>::max();
  for (ClassInflPoint<2> const& p : changePointList_) {
    // Only the state counts; the angle coordinate is left out. On equal distances the earlier
    // point stays.
    double const d = std::hypot(p.coords_[0] - state[0], p.coords_[1] - state[1]);
    if (d < bestDistance) {
      bestDistance = d;
      best = p;
    }
  }
  return best;
}

void to_json(nlohmann::json& j, InflectionClassification const& c) {
  nlohmann::json base;
  to_json(base, c.classif());
  j = nlohmann::json{{"classif_", base}};
}

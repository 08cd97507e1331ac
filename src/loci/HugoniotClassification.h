#pragma once
// The classification of a Hugoniot locus by viscous signs.
//
// Along the locus of U0 every state U is the other state of a shock of the
// Rankine-Hugoniot speed s; a point's sign string holds the signs of the
// characteristic speeds minus s at U0 and at U (left state first). Where the
// signs change between two consecutive contour points the change point is
// located (interpolated, then refined as a sonic shock by Newton's method
// when U0 is hyperbolic), the single-signed line is closed there and a new
// one starts. Lines that start or end next to U0 are joined to U0 itself as
// the zero-strength shock of the slow or fast family, and so is a line that
// runs across U0 between two states of one type, split there. Chords longer
// than half their distance from U0 (the joins among them) are filled with
// states of the locus, so that a weak shock read off the lines satisfies its
// jump condition as the states do; where the type changes along a filled
// chord, the line is split as between any two states of different types.
//
// Every classified point stores its eigenvalues reference-state side first
// (entries 0, 1 at U0, entries 2, 3 at U, all minus the point's speed).
//
// Text form: "Hugoniot Classification", then the base text form. JSON:
// {"actual_refState_", "classif_"} (the latter the base's JSON).
#include <array>
#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "loci/Classification.h"
#include "loci/LeftImpJet.h"
#include "loci/RightImpJet.h"
#include "numerics/basics/EigenProblem.h"
#include "numerics/basics/Grid.h"
#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ConsLaw.h"
#include "numerics/conslaw/EigenvaluesExpression.h"
#include "numerics/conslaw/ShockWave.h"

template <std::size_t N>
class HugoniotClassification;

template <>
class HugoniotClassification<2> : public Classification<2, 2, ClassPoint<2>> {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Evs = std::array<Eigenvalue, 2>;
  using Base = Classification<2, 2, ClassPoint<2>>;

  HugoniotClassification(ConsLaw<2> const& law, Scales<2> const& scales, Grid<2> const& grid, DVec const& refState,
                         Sense const& sense, Projection const& projection);
  HugoniotClassification(HugoniotClassification const&) = default;
  // A copy that follows another reference state (for stored copies of a
  // locus, which own their reference state).
  HugoniotClassification(HugoniotClassification const& other, DVec const& refState);
  // The same without other's lines and change points (see Classification).
  using Base::WithoutLines;
  HugoniotClassification(HugoniotClassification const& other, DVec const& refState, WithoutLines);
  HugoniotClassification& operator=(HugoniotClassification const&) = delete;

  void insert(std::ostream& os) const override;
  void makeClassification(std::list<std::list<ConsPoint<2>>> const& polylines) override;
  std::string const& search_string() const override;
  void extract(std::istream& is) override;
  virtual DVec const& refState() const { return actual_refState_; }
  virtual Sense sense() const { return actualSense_; }
  virtual Projection projection() const { return *projection_; }

  // The change point nearest to U (Euclidean, first of equals); when it
  // coincides with the reference state, the reference-state point that the
  // type (or else the direction of U) selects. An empty list warns and
  // gives slowRefState_.
  ClassPoint<2> closestChangePoint(DVec const& U, ViscSignsType type) const;

  // The followed reference state.
  DVec const& followedRefState() const { return *refState_; }
  ClassPoint<2> const& slowRefState() const { return slowRefState_; }
  ClassPoint<2> const& fastRefState() const { return fastRefState_; }
  ClassPoint<2> const& complexRefState() const { return complexRefState_; }
  bool isRefStateHyperbolic() const { return isRefStateHyperbolic_; }
  std::array<Eigenpair<2>, 2> const& refEigenpairs() const { return refEigenpairs_; }

  DVec actual_refState_{0.0};

private:
  // What detectSignChange found.
  struct SignChange {
    std::size_t index = 0;
    ChangeType type = ChangeType::Sonic;
    bool doNotRefine = false;
    Family family = Family::Slow;
    bool sonicAtRef = false;
    DVec guess;
  };
  using Line = Base::Line;
  using Iter = Line::iterator;

  ClassPoint<2> makePoint(DVec const& U, double s, Evs const& A, Evs const& B) const;
  ClassPoint<2> makePoint(DVec const& U) const;
  void setupRefState();
  bool connectToRefState(DVec const& U) const;
  bool crossRefState(Line& B) const;
  // Whether the chord from q to p, two states of one type within a cell of
  // the reference state, passes across it (the locus runs through it
  // between them).
  bool passesAcrossRefState(DVec const& q, DVec const& p) const;
  ClassPoint<2> determineRefState(DVec const& U) const;
  // The reference-state point of a line of the type that ends at U0 next
  // to U.
  ClassPoint<2> refStateOfType(DVec const& U, ViscSignsType type) const;
  // The change points strictly between q and p, consecutive states of
  // different types, in order; with mayCross, U0 itself when both lie
  // within a cell of it.
  Line changePointsBetween(ClassPoint<2> const& q, ClassPoint<2> const& p, bool mayCross);
  // Moves a line to plCurve_: joined to the reference state when it stops
  // short of it, the joins filled with states of the locus, and split where
  // the type of those states changes.
  void closeLine(Line& line);
  void breakIntoSingleSignedLines(Line& B, Iter A, std::size_t first);
  std::optional<std::pair<ShockWave<2>, std::size_t>> newton(DVec const& uA, DVec const& uB, std::size_t first) const;
  std::optional<SignChange> detectSignChange(DVec const& uA, DVec const& uB, std::size_t first) const;
  ClassPoint<2> getChangePoint(DVec const& uA, DVec const& uM, DVec const& uB) const;
  void trimSingleSignedLines(Line& L) const;
  void addRefStateIfNecessary(Line& cur) const;
  // The chords of the line that pass closer to the reference state than
  // twice their length (the joins to it among them), filled with states of
  // the locus whatever their type; each state of a filled chord whose type
  // differs from its predecessor's is appended to changes, in the line's
  // order.
  void fillNearRefState(Line& line, std::vector<Iter>& changes) const;
  // G0, F0: the accumulation and flux of the reference state.
  void fillChord(Line& line, Iter a, Iter b, DVec const& G0, DVec const& F0, std::vector<Iter>& changes) const;
  // The state of the locus above the point t of the chord from A along d,
  // by Newton's method from the shift s (along the normal of d) and the
  // speed sigma; G0 and F0 are the accumulation and flux at U0.
  std::optional<ClassPoint<2>> locusAbove(DVec const& A, DVec const& d, double t, double& s, double& sigma,
                                          DVec const& G0, DVec const& F0) const;

  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  Grid<2> const& grid_;
  DVec const* refState_;
  Sense const* sense_;
  Projection const* projection_;
  Sense actualSense_ = Sense::Unrecognized;
  ClassPoint<2> slowRefState_;
  ClassPoint<2> fastRefState_;
  EigenvaluesExpression<2> eigenvaluesExpression_;
  // The reference state evaluated once per classification.
  EigenvaluesExpression<2>::LeftState refLeft_{};
  ClassPoint<2> complexRefState_;
  // Implicit shock conditions for refinements; held and copied, not used
  // by the classification itself.
  LeftImpJet<2> leftImpJet_;
  RightImpJet<2> rightImpJet_;
  std::array<Eigenpair<2>, 2> refEigenpairs_{};
  bool isRefStateHyperbolic_ = false;
};

void to_json(nlohmann::json& j, HugoniotClassification<2> const& c);
void from_json(nlohmann::json const& j, HugoniotClassification<2>& c);

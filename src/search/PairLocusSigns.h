#pragma once
// A consult over a classified locus of pairs of states: the distinct
// viscous-sign types of the points whose state, on the side that Sense
// chooses (left states for Forward, right states otherwise), lies as near
// to the picked state's closest point as the picked state itself. The
// names are sorted and joined by ", ". The closest point either snaps to a
// vertex of its segment (the segment's start, or its end past the middle)
// or stays where it lies on the segment.
//
// The locus is the model's when "Calculation Mode" is Model, else the
// general one. A locus without a bond gives no text and no picture, and
// says so.
#include <iterator>
#include <list>
#include <set>
#include <sstream>
#include <string>

#include "helia/ErrorLines.h"
#include "plenar/Text.h"
#include "results/CalcModeSelectorResult.h"
#include "results/Consult.h"
#include "settings/EnumIO.h"

template <class T>
class PairLocusSigns : public Consult {
public:
  PairLocusSigns(CalcModeSelectorResult<T> const& selector, Sense const& sense, bool snapToVertex)
      : selector_(selector), sense_(sense), snapToVertex_(snapToVertex) {}

  void make() override {
    text_.clear();
    T const& locus = selector_.calcMode() == CalcMode::Model ? selector_.model() : selector_.general();
    auto const& correspondence = locus.correspondence();
    valid_ = correspondence.isValid();
    if (!valid_) {
      ErrorLines::warning("PairLocusSigns::make(): the locus has no correspondence to classify (it is not made)\n");
      return;
    }
    Consult::make();
    using Corresp = std::decay_t<decltype(correspondence)>;
    bool const side = sense_ == Sense::Forward;
    typename Corresp::Iterator it{};
    double t = 0.0;
    double const d = side ? correspondence.closest_left_point(startingPoint_, it, t)
                          : correspondence.closest_right_point(startingPoint_, it, t);
    if (snapToVertex_) startingPoint_ = Corresp::point(t > 0.5 ? std::next(it) : it, side);
    else startingPoint_ = Corresp::point(it, t, side);
    std::list<typename Corresp::Iterator> points;
    correspondence.corresponding_iterators(startingPoint_, d, side, points);
    std::set<std::string> names;
    for (auto const& p : points) {
      std::ostringstream os;
      os << p->viscSignsType_;
      names.insert(os.str());
    }
    for (auto const& n : names) text_ += (text_.empty() ? "" : ", ") + n;
  }

  // The text at the second picked point, when the last make found a locus.
  plenar::GeomObj info(plenar::Space const& space) const override {
    if (!valid_) return plenar::GeomObj();
    plenar::Text text(space, text_, plenar::Text::defaultSize(), bestTextPosition());
    text.origin(0) = endingPoint_[0];
    text.origin(1) = endingPoint_[1];
    return text;
  }

  std::string const& text() const { return text_; }
  bool valid() const { return valid_; }

private:
  CalcModeSelectorResult<T> const& selector_;
  Sense const& sense_;
  bool snapToVertex_;
  std::string text_ = "????";
  bool valid_ = false;
};

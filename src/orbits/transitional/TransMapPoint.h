#pragma once
// A sample of the transitional map: a shock whose reference state is the
// sampled state, with the connection search that produced it and the kind
// of connection found. After a successful search the whole shock is the
// connecting shock: its opposite state is where the saddle-saddle (or, on
// the map's boundary, saddle to saddle-node) connection leads.
//
// A copy shares the source's connection (the search is not repeated and its
// picture stays available) and has the source's kind. A point computed in
// closed form carries no connection and is settled as well. Text and JSON forms
// are those of the shock.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "numerics/conslaw/ShockWave.h"
#include "results/Factory.h"
#include "results/UnrecognizedResult.h"
#include "settings/EnumIO.h"

template <std::size_t N>
class StandaloneSSConnection;
template <std::size_t N>
class StandaloneSSNConnection;

// The connection kind of a transitional-map point.
enum class TransClassification : std::int32_t {
  SaddleSaddle = 0,
  SaddleSaddleNode = 1,
  NoConnection = 2,
};
template <> std::vector<std::string> const& EnumIO<TransClassification>::enum_names();
template <> std::string const& EnumIO<TransClassification>::description();

template <std::size_t N>
class TransMapPoint;

template <>
class TransMapPoint<2> : public ShockWave<2> {
public:
  using Factory = FactoryShared<Result, UnrecognizedResult>;

  TransMapPoint() = default;

  // The factory's "SSConnection" becomes the connection; when it is a
  // stand-alone saddle-saddle connection, its locus gets this point's
  // reference state and sense, its closest-point search the guess, and it
  // runs search and bisection. Empty when the product is of another type.
  std::shared_ptr<StandaloneSSConnection<2>> makeSSConnectionPtr(Factory const& factory, DVec const& guess);
  // The factory's "SSNConnection" becomes the connection, given the two
  // reference states, the guess and the sense when it is a stand-alone
  // saddle to saddle-node connection.
  std::shared_ptr<StandaloneSSNConnection<2>> makeSSNConnectionPtr(Factory const& factory, DVec const& prevRefState,
                                                                   DVec const& nextRefState, DVec const& guess,
                                                                   Sense sense);
  // Between two points: a's and b's reference states, as guess the opposite
  // state of the one with a saddle-saddle connection (b's when a has none),
  // a's sense.
  std::shared_ptr<StandaloneSSNConnection<2>> makeSSNConnectionPtr(Factory const& factory, TransMapPoint const& a,
                                                                   TransMapPoint const& b);
  // Runs the connection; the shock becomes the connection's and the kind
  // says whether it found one. True when a connection was found. A
  // connection of another type runs nothing and changes nothing.
  bool makeConnection();

  bool hasConnection() const { return connection_ != nullptr; }
  bool isConnected() const { return kind_ != TransClassification::NoConnection; }
  // Whether the point needs no search: one has run, or its shock and kind
  // were computed in closed form.
  bool isSettled() const { return hasConnection() || closedForm_; }

  std::shared_ptr<Result> connection_;
  TransClassification kind_ = TransClassification::NoConnection;
  // The shock and the kind come from a closed-form computation (the
  // transitional plane of the three-phase law), not from a search.
  bool closedForm_ = false;
};

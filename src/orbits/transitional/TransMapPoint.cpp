/*
 * Prepares a connection search for a map point, runs it and copies its outcome back into the
 * point. The preparing steps ask the factory for a result by name, keep it in connection_ and fill
 * in its inputs, so makeConnection must come after one of them. It finds the search's type again
 * by casting connection_, which is held as a plain Result.
 */
#include "orbits/transitional/TransMapPoint.h"

#include "orbits/connections/StandaloneSSConnection.h"
#include "orbits/connections/StandaloneSSNConnection.h"

ZUL_ENUM_TABLE(TransClassification, "Transitional Classification", "SaddleSaddle", "SaddleSaddleNode",
               "NoConnection")

std::shared_ptr<StandaloneSSConnection<2>> TransMapPoint<2>::makeSSConnectionPtr(Factory const& factory,
                                                                                 DVec const& guess) {
  // The product is kept even when the cast below fails; the caller then gets a null pointer, while
  // hasConnection() is true for a non-null product.
  connection_ = factory.create("SSConnection");
  auto connection = std::dynamic_pointer_cast<StandaloneSSConnection<2>>(connection_);
  if (connection) {
    connection->setRefState(refState_);
    connection->setSense(sense_);
    connection->guess = guess;
    connection->connCalcMode_ = ConnCalcMode::Calculation;
  }
  return connection;
}

std::shared_ptr<StandaloneSSNConnection<2>> TransMapPoint<2>::makeSSNConnectionPtr(Factory const& factory,
                                                                                   DVec const& prevRefState,
                                                                                   DVec const& nextRefState,
                                                                                   DVec const& guess, Sense sense) {
  connection_ = factory.create("SSNConnection");
  auto connection = std::dynamic_pointer_cast<StandaloneSSNConnection<2>>(connection_);
  if (connection) {
    connection->sense = sense;
    connection->state1 = prevRefState;
    connection->state2 = nextRefState;
    connection->state3 = guess;
  }
  return connection;
}

std::shared_ptr<StandaloneSSNConnection<2>> TransMapPoint<2>::makeSSNConnectionPtr(Factory const& factory,
                                                                                   TransMapPoint const& a,
                                                                                   TransMapPoint const& b) {
  // b's kind is not checked, so one of the two points must have a saddle-saddle connection for the
  // guess to be meaningful.
  DVec const& guess = a.kind_ != TransClassification::SaddleSaddle ? b.oppState_ : a.oppState_;
  return makeSSNConnectionPtr(factory, a.refState_, b.refState_, guess, a.sense_);
}

bool TransMapPoint<2>::makeConnection() {
  auto const run = [this](auto& connection, TransClassification found) {
    connection.make();
    // Assigns the shock part alone, so connection_ stays. This comes before the status test, so a
    // failed search overwrites the shock too.
    static_cast<ShockWave<2>&>(*this) = connection.shockWave();
    kind_ = connection.status_ == TransitionalStatus::TransitionalOrbitFound ? found : TransClassification::NoConnection;
    return kind_ != TransClassification::NoConnection;
  };
  if (auto ss = std::dynamic_pointer_cast<StandaloneSSConnection<2>>(connection_))
    return run(*ss, TransClassification::SaddleSaddle);
  if (auto ssn = std::dynamic_pointer_cast<StandaloneSSNConnection<2>>(connection_))
    return run(*ssn, TransClassification::SaddleSaddleNode);
  return false;
}

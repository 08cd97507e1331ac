/*
 * Holds the shared failure warning and the single compiled copy of the search template for each
 * supported point and result type.
 */
#include "search/ClosestPoint.h"

#include "settings/InfoMessage.h"
#include "helia/ErrorLines.h"

void reportNoClosestPoint(bool curveIsEmpty, std::string const& reason) {
  std::string message = std::string(ErrorLines::WARNING_MARKER) + "no closest point was found";
  if (curveIsEmpty) message += reason;
  ErrorLines::write(message + '\n');
  InfoMessage::display_message(message);
}

// These pair with the header's extern template declarations; an entry declared there but dropped
// here leaves its users with unresolved symbols at link time.
template class ClosestPoint<ConsPoint<2>, 2, Result>;
template class ClosestPoint<ConsPoint<3>, 2, Result>;
template class ClosestPoint<ClassPoint<2>, 2, MultiSpaceResult>;
template class ClosestPoint<ClassShockPoint<2>, 2, MultiSpaceResult>;
template class ClosestPoint<ClassInflPoint<2>, 2, MultiSpaceResult>;
template class ClosestPoint<VecMat::FixedVector<double, 2>, 2, MultiSpaceResult>;
template class ClosestPoint<VecMat::FixedVector<double, 2>, 2, Result>;

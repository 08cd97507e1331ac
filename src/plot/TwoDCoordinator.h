#pragma once
#include <string>

#include "helia/Subscriber.h"
#include "plot/WorkAreaNotifier.h"

// Copies the corner of a source work area that changed into a target.
class TwoDCoordinator : public Subscriber {
public:
  TwoDCoordinator(WorkAreaNotifier<2>& source, WorkAreaNotifier<2>& target);
  std::string subscriberId() const override;
  void receive(Publisher& publisher) override;

  WorkAreaNotifier<2>& source_;
  WorkAreaNotifier<2>& target_;
  Publisher& sourceLower_;
  Publisher& sourceUpper_;
};

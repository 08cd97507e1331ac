#pragma once
// Checks a law's parameters after every change of its "Flux Params"
// setting, whoever made the change (a settings line, a widget, a mouse
// listener): a subscriber to the setting that calls the law's
// check_params on each publication. The application keeps one for the
// whole run; it unsubscribes itself when destroyed.
#include <string>

#include "helia/Publisher.h"
#include "helia/Subscriber.h"
#include "numerics/conslaw/ConsLaw.h"

class ConsLawParamsCheck : public Subscriber {
public:
  explicit ConsLawParamsCheck(ConsLaw<2> const& law);
  ConsLawParamsCheck(ConsLawParamsCheck const&) = delete;
  ConsLawParamsCheck& operator=(ConsLawParamsCheck const&) = delete;

  void receive(Publisher& p) override;
  std::string subscriberId() const override;

private:
  ConsLaw<2> const& law_;
};

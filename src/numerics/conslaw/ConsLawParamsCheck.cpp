/*
 * Ties a law's flux parameter setting to the law's own check through one subscription, so receive
 * can ignore its publisher.
 */
#include "numerics/conslaw/ConsLawParamsCheck.h"

ConsLawParamsCheck::ConsLawParamsCheck(ConsLaw<2> const& law) : law_(law) { subscribe(law.fluxParamsNotifier()); }

void ConsLawParamsCheck::receive(Publisher&) { law_.check_params(); }

std::string ConsLawParamsCheck::subscriberId() const { return "ConsLawParamsCheck"; }

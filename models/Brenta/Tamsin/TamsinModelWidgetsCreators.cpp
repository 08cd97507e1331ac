/*
 * Hands each creator the objects its widgets bind; the transitional and wave-curve creators need
 * none.
 */
#include "TamsinModelWidgetsCreators.h"

TamsinModelWidgetsCreators::TamsinModelWidgetsCreators(ZUL& zul, TamsinConsLaw& law, TamsinModelResults& results,
                                                       Notifier<BrentaCapillarityForm>& capillarityForm)
    : zul_(zul), bifurcationLoci_(results), visc_(zul, law, capillarityForm) {}

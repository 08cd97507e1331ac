/*
 * Supplies the default post-processing, a one-element list sharing the component it is given.
 */
#include "riemann/wavecurve/WaveCurveAdmissibilityCriterion.h"

WaveCurveAdmissibilityCriterion<2>::ComponentPtrList
WaveCurveAdmissibilityCriterion<2>::applyPostProcessAdmissibilityCriterion(ComponentPtr const& component) const {
  return {component};
}

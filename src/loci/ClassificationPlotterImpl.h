#pragma once
// The definition of ClassificationPlotter's members, for the sources that
// instantiate it: loci for the classifications of its loci, extension for
// the classification of extensions.
#include "plenar/Attribute.h"
#include "loci/ClassificationPlotter.h"
#include "plot/ClassificationColor.h"

template <std::size_t N, class C>
void ClassificationPlotter<N, C>::dress(std::list<P> const& line, plenar::Polyline& polyline) const {
  CurveAttributes const& a = attributes();
  if (a.test(CurveAttributes::Color))
    polyline.color() = ClassificationColor::viscSignsTypeToColor(C::viscSignsType(line));
  polyline.attributes().push_back(
      plenar::Attribute(a.test(CurveAttributes::Line) ? plenar::Graphics::Solid : plenar::Graphics::SquareDots));
}

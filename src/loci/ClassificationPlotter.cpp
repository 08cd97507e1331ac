#include "loci/ClassificationPlotter.h"

#include "Attribute.h"
#include "extension/ExtensionClassification.h"
#include "loci/HugoniotClassification.h"
#include "loci/InflectionClassification.h"
#include "plot/ClassificationColor.h"

template <std::size_t N, class C>
void ClassificationPlotter<N, C>::dress(std::list<P> const& line, plenar::Polyline& polyline) const {
  CurveAttributes const& a = attributes();
  if (a.test(CurveAttributes::Color))
    polyline.color() = ClassificationColor::viscSignsTypeToColor(C::viscSignsType(line));
  polyline.attributes().push_back(
      plenar::Attribute(a.test(CurveAttributes::Line) ? plenar::Graphics::Solid : plenar::Graphics::SquareDots));
}

template class ClassificationPlotter<2, HugoniotClassification<2>>;
template class ClassificationPlotter<2, InflectionClassification>;
template class ClassificationPlotter<2, ExtensionClassification>;

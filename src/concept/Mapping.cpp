// The mapping, jet, composition and expression instances of the system, compiled once.
#include "concept/Compose.h"
#include "concept/Expression.h"
#include "concept/Jet.h"

// Holds the explicit instantiations behind the extern template declarations in the headers, so
// that other sources link to these instead of compiling their own. A new size needs a line here as
// well as its declaration; with the declaration alone, uses of it can fail to link.
template class Mapping<1, 2>;
template class Mapping<1, 3>;
template class Mapping<1, 4>;
template class Mapping<1, 5>;
template class Mapping<2, 1>;
template class Mapping<2, 2>;
template class Mapping<2, 4>;
template class Mapping<2, 5>;
template class Mapping<2, 6>;
template class Mapping<2, 14>;
template class Mapping<3, 2>;
template class Mapping<3, 5>;
template class Mapping<4, 3>;
template class Mapping<16, 1>;

template class Jet<1, 2>;
template class Jet<1, 3>;
template class Jet<2, 1>;
template class Jet<2, 2>;
template class Jet<3, 2>;
template class Jet<4, 3>;

// The middle number is the size of the value passed between the two mappings: here 1 to 2, then 2
// to 4.
template class Compose<1, 2, 4>;
template class Compose<1, 2, 5>;
template class Compose<1, 3, 5>;

template class Expression<5, 4, 2>;
template class Expression<4, 5, 2>;
template class Expression<6, 14, 3>;
template class Expression<5, 5, 3>;

#include "loci/ClassificationPlotter.h"

#include "loci/ClassificationPlotterImpl.h"
#include "loci/HugoniotClassification.h"
#include "loci/InflectionClassification.h"

template class ClassificationPlotter<2, HugoniotClassification<2>>;
template class ClassificationPlotter<2, InflectionClassification>;

/*
 * Compiles the plotter's members for the four classifications of planar loci, whose definitions
 * come from the Impl header, so users need only the class declaration.
 */
#include "loci/ClassificationPlotter.h"

#include "loci/ClassificationPlotterImpl.h"
#include "loci/DoubleSonicClassification.h"
#include "loci/HugoniotClassification.h"
#include "loci/InflectionClassification.h"
#include "loci/SecBifClassification.h"

template class ClassificationPlotter<2, HugoniotClassification<2>>;
template class ClassificationPlotter<2, InflectionClassification>;
template class ClassificationPlotter<2, DoubleSonicClassification>;
template class ClassificationPlotter<2, SecBifClassification>;

#pragma once
// The import of the wave curves of Qmf, the sibling program, which stores
// them as XML-like text:
//
//   <CURVE curve_name="WaveCurve" startpoint="u v"> ... <family value="f"/>
//   <direction value="d"/> ...
//   <SUBCURVE name="RarefactionCurve" reasonstop="2">
//     <ORBITPOINT lambda="speed" coords="u v" curveindex="-1" pointindex="0"/>
//     ...
//   </SUBCURVE>
//   <SUBCURVE ...> ... </SUBCURVE>
//   </CURVE>
//
// Each make reads the next wave curve of the opened file (curves of other
// names are passed over), one record per sub-curve after a record of the
// start point, links the records (a sub-curve that starts where another
// ends follows it; two from one point are each other's siblings), rebuilds
// which rarefaction state each composite state is joined to, derives end
// types and viscous sign types from the law, and writes the curve in the
// program's wave-curve text form to the output path, for the wave curve's
// reader: one segment of one component per sub-curve. Family 0 is the slow
// one, direction 20 forward. A sub-curve of an unknown name (or one naming a
// second reference state) is listed as "Unrecognized" and gets no segment,
// with two "Error: " lines.
//
// A file that does not make a whole curve is refused with one "ERROR: "
// line and nothing is written: no further wave curve, a missing start
// point, family or direction, a curve without sub-curves, a curve that
// ends (or holds a value that does not parse) before its "</CURVE>", a
// sub-curve without orbit points (also a composite emptied by dropping its
// boundary point), a composite without a parent sub-curve or with a point
// that has no parent point, and predecessor links that return to a
// sub-curve already passed, from whichever sub-curve they are followed.
// The whole text is composed before the output file is opened.
#include <cstdint>
#include <fstream>
#include <iosfwd>
#include <string>

#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ConsLaw.h"
#include "results/Factory.h"
#include "results/Result.h"
#include "results/UnrecognizedResult.h"
#include "settings/LociEnums.h"

class QmfWaveCurveFileConverter {
public:
  using ResultFactory = FactoryShared<Result, UnrecognizedResult>;

  QmfWaveCurveFileConverter(ResultFactory const& factory, ConsLaw<2> const& law, Scales<2> const& scales,
                            std::string inputPath, std::string outputPath);

  // Opens the input path (surrounding white space removed) anew; a file
  // that cannot be opened is reported on standard error.
  void open_file();
  bool isOpen() const { return input.is_open() && !input.fail(); }
  // Converts the next wave curve of the open file into the output path.
  // Whether the file was written; a refusal has been reported.
  bool make();

  // The end type of a sub-curve from its name and Qmf's stop reason.
  static WaveCurveEndType stopReason_to_WaveCurveEndType(std::string const& name, std::int32_t stopReason);
  // The first of base, base1, base2, ... that cannot be opened for reading.
  static std::string freeName(std::string const& base);

  std::string inputPath;
  std::string outputPath;

private:
  // The conversion's state, from step to step.
  struct Curve;
  // The steps of make, in its order; read and link report a refusal and
  // return false.
  // Reads the next wave curve: its start point, family and direction, and
  // one record per sub-curve after the start point's.
  bool read(Curve& curve);
  // Links the records: predecessors, successors and siblings, the chain from
  // the start point, the parents, and the composites' rarefaction states.
  bool link(Curve& curve) const;
  // What each record is written as: its kind (an unknown one is reported),
  // its segment's reference state, its end types and its viscous signs type.
  void classify(Curve& curve) const;
  // Composes the text and saves it whole (SaveFile); false on a refusal.
  bool write(Curve const& curve) const;

  ResultFactory const& factory;
  ConsLaw<2> const& law;
  Scales<2> const& scales;
  std::ifstream input;
};

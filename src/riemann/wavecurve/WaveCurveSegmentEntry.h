#pragma once
// One sub-curve of a wave curve read from a Qmf file: its name word as read
// (closing quote included), Qmf's stop reason, the index of its parent
// sub-curve, its orbit points with their indices and speeds, and its links
// to the other records of the same conversion (which own them all).
#include <cstdint>
#include <string>
#include <vector>

#include "numerics/basics/FixedVector.h"

struct WaveCurveSegmentEntry {
  using DVec = VecMat::FixedVector<double, 2>;

  std::string name;
  std::int32_t stopReason = 0;
  // The parent's index among the sub-curves (-1 the start point); the last
  // orbit point's.
  std::int32_t curveIndex = 0;
  std::vector<DVec> points;
  std::vector<std::int32_t> pointIndices;
  std::vector<double> speeds;
  WaveCurveSegmentEntry* parent = nullptr;
  WaveCurveSegmentEntry* successor = nullptr;
  WaveCurveSegmentEntry* predecessor = nullptr;
};

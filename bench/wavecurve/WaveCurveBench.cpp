// The wave curve of a state of the three-phase law (the application's own
// wave curve, family Slow, sense Forward, both branches), timed in one run:
//   1. with the viscous-profile criteria on ("Admissibility Criteria: 1"),
//      on one thread and on all (through the parallel-loop helper's thread
//      count, with the load of other processes ignored, so that the figure
//      is what a team gains): the pointwise tests of the shock and
//      composite points dominate;
//      target: all threads on 4 cores at least 2.5 times faster than one;
//   2. with the criteria off ("Admissibility Criteria: 0"), the curve
//      against its segments made alone again (each from the component and
//      state it continued), on all threads;
//      target: the curve costs at most 1.5 times its segments;
//   3. the processor time of the curve on one thread with the criteria on
//      and off: their difference is what the pointwise tests cost.
// Each figure is the best of several repetitions (milliseconds).
#include <cstdio>
#include <memory>
#include <string>

#include "BestOf.h"
#include "InProcessRun.h"
#include "helia/ParallelLoop.h"
#include "TamsinModel.h"
#include "app/ZUL.h"

namespace {

// Makes every segment of the curve again from what it continued.
void remakeSegments(ZUL& z, WaveCurve<2> const& curve) {
  auto const saved = z.refState.value_;
  for (auto const& segment : curve.waveCurveSegmentPtrList()) {
    auto const& parent = segment->actualParent();
    z.prototypeComponent = parent;
    z.refState.value_ = segment->actualRefState();
    if (segment->segmentType() == WaveCurveType::Composite && parent && parent->curvePtr())
      z.baseCurve.vCurve_ = parent->curvePtr()->points();
    segment->make();
  }
  z.refState.value_ = saved;
}

}  // namespace

int main() {
  std::unique_ptr<inprocess::RunObjects> run = inprocess::start();
  ZUL& z = run->zul;
  ParallelLoop::IgnoreLoad const ignore;
  int const all = int(ParallelLoop::processors());
  inprocess::run("Family: Slow\nSense: Forward\nWave Curve Branch Type: Both");
  auto const makeAt = [&z] {
    z.refState.value_ = VecMat::makeVector(0.2, 0.3);
    StreamCapture err(std::cerr);
    z.waveCurve.make();
  };

  inprocess::run("Admissibility Criteria: 1");
  auto const timedOn = [&](int threads) {
    ParallelLoop::ThreadCount const count(threads);
    return bestOf(3, makeAt);
  };
  double const one = timedOn(1);
  std::size_t tested = 0;
  for (auto const& segment : z.waveCurve.waveCurveSegmentPtrList())
    if (segment->segmentType() == WaveCurveType::Shock || segment->segmentType() == WaveCurveType::Composite)
      for (auto const& c : segment->waveCurveComponentPtrList()) tested += c->curvePtr() ? c->curvePtr()->size() : 0;
  std::printf("wave curve of (0.2, 0.3), criteria on, %zu segments, %zu components, some %zu points tested:\n",
              z.waveCurve.waveCurveSegmentPtrList().size(), z.waveCurve.components_.size(), tested);
  std::printf("  1 thread %.1f ms\n", one);
  for (int threads : {2, 4, all}) {
    double const t = timedOn(threads);
    std::printf("  %d threads %.1f ms, speed-up %.2f%s\n", threads, t, one / t,
                threads == 4 ? " (target >= 2.5)" : "");
  }

  inprocess::run("Admissibility Criteria: 0");
  double const curve = bestOf(3, makeAt);
  double const segments = bestOf(3, [&z] {
    StreamCapture err(std::cerr);
    remakeSegments(z, z.waveCurve);
  });
  std::printf("criteria off, %zu segments: curve %.1f ms, its segments alone %.1f ms, ratio %.2f (target <= 1.5)\n",
              z.waveCurve.waveCurveSegmentPtrList().size(), curve, segments, curve / segments);
  // Both on one thread, in processor time: the difference is the tests'.
  ParallelLoop::ThreadCount const single(1);
  double const offCPU = bestProcessorTimeOf(3, makeAt);
  inprocess::run("Admissibility Criteria: 1");
  double const onCPU = bestProcessorTimeOf(3, makeAt);
  std::printf("one thread, processor time: criteria on %.1f ms, off %.1f ms; the pointwise tests %.1f ms, %.2f ms a "
              "point\n",
              onCPU, offCPU, onCPU - offCPU, tested ? (onCPU - offCPU) / double(tested) : 0.0);
  return 0;
}

// A range change with many stored loci: the application object with its
// plot windows shown (as the GUI start shows them) computes and stores n
// Hugoniot loci of different reference states ("Hugoniot at point"), then
// the "Speed Interval" is widened, to an interval not seen before at every
// change, and then narrowed step by step about its middle (zooming in by
// 4/3 at each step, and by 4). Each line is timed up to the end of the
// repaint it causes (Fl::flush). The widening changes are timed once with
// one locus stored too.
//
// Target, read from one run: a range change with n stored loci costs at
// most two locus times (the mean time of one of the first ten "Hugoniot at
// point" lines, while few pictures are stored). An unchanged interval is
// timed as well; it should cost next to nothing.
//
//   xvfb-run -a -s "-screen 0 1920x1200x24 +extension GLX" build/bin/bench_range_change [n=150] [changes=10]
#include <FL/Fl.H>
#include <kestra/GUI.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "StreamCapture.h"
#include "TamsinModel.h"
#include "app/IOControl.h"
#include "app/ZUL.h"
#include "app/startGUI.h"
#include "plot/GUILayout.h"

namespace {

using Clock = std::chrono::steady_clock;

// Standard output and error go nowhere while it lives (every line is
// echoed, and the loci report on standard error).
class Quiet {
  StreamCapture out_{std::cout};
  StreamCapture err_{std::cerr};
};

struct RunObjects {
  RunObjects() : zul(setupModel(), io) {}
  IOControl io;
  ZUL zul;
};

// Seconds of one command line and the repaint it causes.
double timed(ZUL& zul, std::string const& name, std::string const& args) {
  auto const start = Clock::now();
  zul.commandStore.execute(name, args);
  Fl::flush();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string interval(double a, double b) {
  std::ostringstream os;
  os << "2 " << a << ' ' << b;
  return os.str();
}

// Mean seconds of a change of the speed interval to `changes` intervals
// around [a, b], each wider than the one before (none seen before when
// `first` grows from call to call), and of repeating each unchanged.
struct Changes {
  double changed = 0.0;
  double unchanged = 0.0;
};

Changes changeRanges(ZUL& zul, double a, double b, int changes, int first) {
  Changes c;
  for (int k = 0; k < changes; ++k) {
    double const wider = 0.05 * (first + k + 1);
    c.changed += timed(zul, "Speed Interval", interval(a - wider, b + wider));
    c.unchanged += timed(zul, "Speed Interval", interval(a - wider, b + wider));
  }
  c.changed /= changes;
  c.unchanged /= changes;
  return c;
}

// Mean seconds of a change to `changes` intervals inside [a, b], each
// `factor` times as wide as the one before about the same middle: every
// change zooms in, and a zoom by more than the lines' thinning keeps good
// compiles their lists anew.
double narrowRanges(ZUL& zul, double a, double b, int changes, double factor) {
  double const middle = 0.5 * (a + b);
  double half = 0.5 * (b - a);
  double sum = 0.0;
  for (int k = 0; k < changes; ++k) {
    half *= factor;
    sum += timed(zul, "Speed Interval", interval(middle - half, middle + half));
  }
  return sum / changes;
}

}  // namespace

int main(int argc, char** argv) {
  int const n = argc > 1 ? std::stoi(argv[1]) : 150;
  int const changes = argc > 2 ? std::stoi(argv[2]) : 10;
  if (!GUILayout::init()) {
    std::cerr << "no display\n";
    return 1;
  }
  std::unique_ptr<RunObjects> run;
  double loci = 0.0;
  double firstLoci = 0.0;  // the first ten, with few pictures stored
  int const first = n < 10 ? n : 10;
  Changes one, many;
  double narrowed = 0.0;  // each 3/4 as wide as the one before
  double zoomed = 0.0;    // each 1/4 as wide
  {
    Quiet const quiet;
    run = std::make_unique<RunObjects>();
    ZUL& zul = run->zul;
    zul.setupCommands();
    startGUI(zul, run->io);
    Fl::flush();
    auto const& values = zul.speedIntervalSetting.notifier_.values_;
    double const a = values[0];
    double const b = values[1];
    // Reference states spread over the saturation triangle u + v < 1.
    for (int i = 0; i < n; ++i) {
      double const u = 0.05 + 0.8 * ((i * 37) % n) / n;
      double const v = (0.9 - u) * (0.1 + 0.8 * ((i * 53) % n) / n);
      std::ostringstream args;
      args << u << ' ' << v;
      double const t = timed(zul, "Hugoniot at point", args.str());
      loci += t;
      if (i < first) firstLoci += t;
      if (i == 0) {
        one = changeRanges(zul, a, b, changes, 0);
        timed(zul, "Speed Interval", interval(a, b));
      }
    }
    many = changeRanges(zul, a, b, changes, changes);
    timed(zul, "Speed Interval", interval(a, b));
    narrowed = narrowRanges(zul, a, b, changes, 0.75);
    timed(zul, "Speed Interval", interval(a, b));
    zoomed = narrowRanges(zul, a, b, 4, 0.25);
    timed(zul, "Speed Interval", interval(a, b));
  }
  double const locus = firstLoci / first;
  std::printf("stored loci: %d\n", n);
  std::printf("one locus (mean of the first %d): %9.4f s (mean of all: %.4f s)\n", first, locus, loci / n);
  std::printf("range change, 1 locus stored (mean of %d): %9.4f s = %.2f locus times\n", changes, one.changed,
              one.changed / locus);
  std::printf("range change, %d loci stored (mean of %d): %9.4f s = %.2f locus times (target <= 2)\n", n, changes,
              many.changed, many.changed / locus);
  std::printf("narrower by 3/4, %d loci stored (mean of %d): %9.4f s = %.2f locus times (target <= 2)\n", n, changes,
              narrowed, narrowed / locus);
  std::printf("narrower by 1/4, %d loci stored (mean of 4): %9.4f s = %.2f locus times (target <= 2)\n", n, zoomed,
              zoomed / locus);
  std::printf("unchanged range, %d loci stored (mean): %9.4f s = %.3f locus times\n", n, many.unchanged,
              many.unchanged / locus);
  run.reset();
  return 0;
}

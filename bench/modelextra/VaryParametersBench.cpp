// "Vary Parameters in Table" of the three-phase model, in one application
// object on the default grid ("Calculation Mode: Model"):
//
//   HugoniotAtPoint  one "Hugoniot at point" line (make, draw, store);
//   DragStep/N       one drag step of the viscosity listener in the
//                    parameter plane over a table of N stored Hugoniot loci
//                    (N = 1, 8, 32): new viscosities, "Flux Params"
//                    published and checked, the table replayed, the point
//                    drawn.
//
// Target, read from one run: DragStep/N at most 1.2 * N * HugoniotAtPoint
// (the step adds no more than a fifth to the replayed makes themselves).
// Standard output (the echo of every line) goes to a null stream.
#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>

#include "helia/IO.h"
#include "TamsinModel.h"
#include "TamsinModelExtra.h"
#include "app/GUILoop.h"
#include "app/IOControl.h"
#include "app/ZUL.h"
#include "commands/Parser.h"

namespace {

// A stream buffer that drops everything.
class NullBuffer : public std::streambuf {
protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(char const*, std::streamsize n) override { return n; }
};

// Standard output into the null buffer for a scope, through the relay
// layer: the buffer goes below the relays on the stream, and the stream
// gets its own back when the scope ends, whatever was installed meanwhile
// (the null buffer dies with the scope).
class Quiet {
public:
  Quiet() : redirect_(std::cout, &null_, IO::StreamRedirect::Leave::always) {}

private:
  NullBuffer null_;
  IO::StreamRedirect redirect_;
};

struct Run {
  Run() : zul(setupModel(), io) {
    Quiet quiet;
    zul.setupCommands();
    Parser::setup(zul.commandStore, zul.inputMode, ignorePanels);
    line("Calculation Mode: Model");
  }
  void line(std::string const& text) { Parser::parse_line(text, false, false); }
  IOControl io;
  ZUL zul;
  bool ignorePanels = false;
};

Run& run() {
  static Run r;
  return r;
}

// Reference states of the stored loci, inside the saturation triangle.
std::string at(int i) {
  std::ostringstream os;
  os << "Hugoniot at point: " << 0.1 + 0.02 * (i % 16) << ' ' << 0.1 + 0.2 * (i / 16);
  return os.str();
}

void HugoniotAtPoint(benchmark::State& state) {
  Run& r = run();
  Quiet quiet;
  r.line("Erase Table");
  int i = 0;
  for (auto _ : state) {
    r.line(at(i++ % 32));
    state.PauseTiming();
    r.line("Erase Table");
    state.ResumeTiming();
  }
}

void DragStep(benchmark::State& state) {
  Run& r = run();
  Quiet quiet;
  r.line("Erase Table");
  int const n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) r.line(at(i));
  r.line("Vary Parameters in Table");
  auto& listener = dynamic_cast<TamsinModelExtra&>(r.zul.modelExtra).viscosityListener_;
  constexpr unsigned LEFT_DRAG = 0x80 | 0x1;
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    listener.drag_proc(LEFT_DRAG, flip ? 0.2 : 0.25, 0.3);
  }
  state.counters["loci"] = n;
}

BENCHMARK(HugoniotAtPoint)->Unit(benchmark::kMillisecond);
BENCHMARK(DragStep)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

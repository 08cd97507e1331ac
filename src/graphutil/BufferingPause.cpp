/*
 * Brackets a stretch of code between a push and a pop of the scenes' double-buffering state, tied
 * to construction and destruction so that the two stay paired.
 */
#include "graphutil/BufferingPause.h"

#include <iostream>
#include <utility>

#include "helia/Debug.h"
#include "graphutil/RenderTrace.h"

BufferingPause::BufferingPause(plenar::SourceSceneRefList const& scenes, std::string label)
    : scenes_(scenes), label_(std::move(label)) {
  if (RenderTrace::on())
    std::cerr << label_ << ": calling double_buffering(Canvas::DoubleBuffering::PUSH)\n"
              << "and double_buffering(Canvas::DoubleBuffering::OFF)\n";
  // Push must precede Off: the other way round, the saved state would already be "off" and the pop
  // would restore that.
  scenes_.double_buffering(plenar::Canvas::Push);
  scenes_.double_buffering(plenar::Canvas::Off);
}

BufferingPause::~BufferingPause() {
  if (RenderTrace::on())
    std::cerr << label_ << ": calling double_buffering(Canvas::DoubleBuffering::POP)\n";
  scenes_.double_buffering(plenar::Canvas::Pop);
}

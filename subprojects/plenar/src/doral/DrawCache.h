#pragma once
// Display lists for the pictures of unchanged objects, kept per drawing
// target. A window turns the cache on for the target of its canvas;
// exporters and any other target draw every time.
//
// The GL commands that an object's drawing issues are compiled into a
// display list the second time its content is drawn (a content drawn once,
// as a picture that changes at every redraw, is not worth a list) and
// replayed afterwards, as long as the
// object's content (a hash of everything its drawing reads) and what else
// it reads (the default line style and width, the stipple factor, the draw
// buffer) stay the same; what the drawing leaves in the target (its
// colours, line style and width) is put back after a replay. The cached
// kinds set their own colours, so a change of an object before them does
// not change their lists.
// World coordinates are compiled and the current matrices apply at replay,
// so a change of the window's range reuses every list. A drawing that reads
// the matrices while it draws (a text) must not be cached.
#include "LineThinning.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace plenar {

class Prims;

class DrawCache {
public:
  // Turns the cache of a target on or off (off deletes its lists).
  static void use(Prims& prims, bool on);
  static bool on(const Prims& prims);
  // Draws what `draw` draws for an object of the given content. Lists are
  // kept by content, so that an object made anew with the same content (a
  // picture mapped again into a window) reuses the list of the one before.
  // Without the cache, or without a context, `draw` simply runs.
  static void draw(Prims& prims, std::uint64_t content, const std::function<void()>& draw);
  // The same for lines that may be drawn with fewer vertices: a list is
  // compiled from `thinned(scales)`, which draws the lines thinned for the
  // view of the current scales (see LineThinning) and gives back their
  // largest deviations; it is replayed while the view keeps them good, and
  // compiled anew for a view that zooms in further. A drawing that is not
  // compiled, or a view without scales (a perspective one), is drawn whole
  // by `draw`.
  using Thinned = std::function<LineThinning::Scales(const LineThinning::Scales&)>;
  static void draw(Prims& prims, std::uint64_t content, const std::function<void()>& draw,
                   const Thinned& thinned);
  // A new picture of the target begins (its canvas is current): the lists
  // of contents that the last four pictures did not draw are deleted.
  static void next_picture(Prims& prims);

  // The lists a target holds, and how many were compiled and replayed.
  static std::size_t size(const Prims& prims);
  static std::size_t compiles(const Prims& prims);
  static std::size_t replays(const Prims& prims);
};

}  // namespace plenar

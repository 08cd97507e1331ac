#pragma once
// Edits a source scene through nearest-object searches: given a point, it
// removes, hides or shows the nearest object, or deletes its nearest vertex,
// and every window linked to the scene follows.
#include <vector>

namespace plenar {

class Map;
class Nearest;
class SourceScene;

class Editor {
public:
  // map: from the scene's space into the space of the given points. Both
  // must outlive the editor.
  Editor(SourceScene& scene, const Map& map);

  // Removes the nearest object from the scene and its images from every
  // linked window; no redraw. An object inside a nested scene is no entry of
  // the scene: with links, std::logic_error "preimage not found"; without,
  // nothing changes.
  void remove_nearest_object(const std::vector<double>& point);
  // Hides or shows the nearest object and its images, then redraws every
  // linked window. One counter for every editor decides: the first toggle
  // of the process that finds an object hides, the second shows, and so on.
  void toggle_nearest_object(const std::vector<double>& point);
  // Removes the nearest vertex of the nearest point-set object from its
  // body, then enters the object again at the end of the scene, so that
  // every linked window shows the shortened image; no redraw.
  void delete_nearest_point(const std::vector<double>& point);

  // The number of toggles of the process that found an object.
  static unsigned long toggles() { return toggles_; }

private:
  // The nearest object of the scene; found is false when there is none.
  Nearest search(const std::vector<double>& point);

  SourceScene& scene_;
  const Map& map_;
  // Unsynchronised: editors live on the GUI thread.
  static unsigned long toggles_;
};

}  // namespace plenar

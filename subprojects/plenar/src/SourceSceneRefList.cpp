/*
 * Passes each operation on to a group of source scenes, in list order. Only references are held,
 * so the scenes must outlive the list, and the methods can be const because they change the
 * scenes, not the list.
 */
#include "SourceSceneRefList.h"

#include <ostream>

namespace plenar {

SourceSceneRefList::SourceSceneRefList(SourceScene& scene) : list_{std::ref(scene)} {}

SourceSceneRefList::SourceSceneRefList(std::initializer_list<std::reference_wrapper<SourceScene>> scenes)
    : list_(scenes) {}

SourceSceneRefList::SourceSceneRefList(std::vector<std::reference_wrapper<SourceScene>> scenes)
    : list_(std::move(scenes)) {}

void SourceSceneRefList::clear() const {
  for (SourceScene& s : list_) s.clear();
}

void SourceSceneRefList::render() const {
  for (SourceScene& s : list_) s.render();
}

void SourceSceneRefList::swap_buffers() const {
  for (SourceScene& s : list_) s.swap_buffers();
}

void SourceSceneRefList::double_buffering(Canvas::DoubleBuffering mode) const {
  for (SourceScene& s : list_) s.double_buffering(mode);
}

void SourceSceneRefList::del_last() const {
  for (SourceScene& s : list_) {
    if (s.is_empty()) continue;
    // A copy of the handle, because a reference would dangle once del_last erases the entry. The
    // emptiness test above is needed since back() requires an entry.
    const GeomObj last = s.list().back();
    s.del_last(last);
  }
}

void SourceSceneRefList::debug_print(std::ostream& os) const {
  os << "SourceSceneRefList::debug_print():\n"
     << "vvvvv list_:\n";
  for (const SourceScene& s : list_) {
    os << "-----\n";
    s.debug_print(os);
  }
  os << "-----\n"
     << "^^^^^ end list_\n";
}

}  // namespace plenar

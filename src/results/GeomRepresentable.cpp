/*
 * Adds an object's picture to scenes and keeps two lists about it: swapList_ holds the scenes to
 * render, elemList_ the kept pictures with their blinkers. addTo and draw share addPicture and
 * differ only in whether the scene is rendered at once. Selecting, hiding and deleting work
 * through elemList_, so a picture drawn without keep is out of their reach.
 */
#include "results/GeomRepresentable.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <typeinfo>

#include "helia/Debug.h"
#include "kestra/KestraEnumIO.h"
#include "settings/EnumIO.h"
#include "graphutil/RenderTrace.h"
#include "helia/ExceptionText.h"
#include "helia/ErrorLines.h"
#include "results/ResultsChannels.h"

namespace {

// Uses the scenes' own ==, not their addresses, so two distinct SourceScene objects can count as
// the same scene.
bool sameScene(plenar::SourceScene const& a, plenar::SourceScene const& b) {
  return a == b;
}

bool& unseen() {
  static bool value = false;
  return value;
}

}  // namespace

plenar::GeomObj GeomRepresentable::geomObj(plenar::Space const&) const { return {}; }

void GeomRepresentable::drawnUnseen(plenar::Space const&) const {}

bool GeomRepresentable::picturesUnseen() { return unseen(); }

void GeomRepresentable::picturesUnseen(bool value) { unseen() = value; }

void GeomRepresentable::thin(std::vector<SceneRef>& list) {
  // std::unique drops only neighbouring duplicates, so the sort must come first to bring equal
  // scenes together.
  std::sort(list.begin(), list.end(),
            [](SceneRef a, SceneRef b) { return a.get() < b.get(); });
  list.erase(std::unique(list.begin(), list.end(),
                         [](SceneRef a, SceneRef b) { return sameScene(a.get(), b.get()); }),
             list.end());
}

bool GeomRepresentable::addPicture(plenar::SourceScene& scene, bool keep, bool render) const {
  // This test comes before geomObj so that no picture is built. With any debug channel on, the
  // normal path is taken instead.
  if (unseen() && !Debug::anyOn()) {
    drawnUnseen(scene.space());
    return false;
  }
  plenar::GeomObj obj = geomObj(scene.space());
  // Without a picture the scene is not remembered either, so a later render() does not touch it on
  // this object's account.
  if (obj.empty()) return false;
  scene.add(obj);
  if (render) {
    RenderTrace::callingRender("GeomRepresentable::draw()");
    scene.render();
  }
  // Each added picture appends its scene, even one listed already; thin() drops the repeats before
  // the list is used.
  swapList_.push_back(scene);
  if (keep) {
    // The blinker stays null until the element is first selected.
    elemList_.push_back(Element{obj, scene, nullptr, false});
    if (render && Debug::debugging(ResultsChannels::table)) {
      std::cerr << "this = " << static_cast<void const*>(this) << '\n'
                << "&elemList_ = " << static_cast<void const*>(&elemList_) << '\n'
                << "elemList_.size() = " << elemList_.size() << '\n';
      debug_print(std::cerr);
    }
    if (render && Debug::debugging(ResultsChannels::blinker)) {
      std::cerr << "GeomRepresentable::draw(): *this =\n";
      debug_print(std::cerr);
      std::cerr << "GeomRepresentable::draw():\n";
      obj.debug_print(std::cerr);
      scene.debug_print(std::cerr);
      std::cerr << "element:\n";
      elemList_.back().geomObj.debug_print(std::cerr);
      elemList_.back().scene.get().debug_print(std::cerr);
      std::cerr << "blinkerPtr = nullptr" << ", isSelected = false\n";
    }
  }
  return true;
}

void GeomRepresentable::addTo(plenar::SourceScene& scene, bool keep) const {
  addPicture(scene, keep, false);
}

// Each scene is handled on its own: the object may have a picture for the space of one and none
// for that of the next.
void GeomRepresentable::addTo(plenar::SourceSceneRefList const& list, bool keep) const {
  for (auto scene : list.list()) addPicture(scene.get(), keep, false);
}

void GeomRepresentable::draw(plenar::SourceScene& scene, bool keep) const {
  addPicture(scene, keep, true);
}

void GeomRepresentable::draw(plenar::SourceSceneRefList const& list, bool keep) const {
  for (auto scene : list.list()) addPicture(scene.get(), keep, true);
}

void GeomRepresentable::render() const {
  // The thinned list is kept after rendering, so the next call renders these scenes again until
  // remove(), removeFrom() or forgetPictures() drops them.
  thin(swapList_);
  plenar::SourceSceneRefList const list(swapList_);
  if (RenderTrace::on()) {
    std::cerr << "GeomRepresentable::render(): calling render() for swapList_:\n";
    list.debug_print(std::cerr);
  }
  list.render();
}

void GeomRepresentable::double_buffering(plenar::Canvas::DoubleBuffering mode) const {
  thin(swapList_);
  if (RenderTrace::on())
    std::cerr << "GeomRep::double_buffering(): calling double_buffering(" << mode << ")\n";
  plenar::SourceSceneRefList(swapList_).double_buffering(mode);
}

namespace {

void selectElement(GeomRepresentable::Element& e) {
  // A second selection does nothing, so a running blinker is not started again.
  if (e.isSelected) return;
  // Copies of an element that has a blinker share it; copies taken before the first selection each
  // make their own here. isSelected is separate in every copy.
  if (!e.blinkerPtr)
    e.blinkerPtr = std::make_shared<plenar::Blinker<plenar::SourceScene>>(e.geomObj, e.scene.get());
  e.blinkerPtr->start();
  e.isSelected = true;
}

}  // namespace

void GeomRepresentable::select(plenar::SourceScene& scene) const {
  for (Element& e : elemList_)
    if (sameScene(e.scene.get(), scene)) selectElement(e);
}

void GeomRepresentable::select() const {
  for (Element& e : elemList_) selectElement(e);
}

void GeomRepresentable::deselectElement(Element& e) const {
  // The blinker is stopped before the scene is rendered, and is kept so that a later selection can
  // start it again.
  if (e.blinkerPtr) e.blinkerPtr->stop();
  RenderTrace::callingRender("GeomRepresentable::deselect()");
  e.scene.get().render();
  e.isSelected = false;
}

void GeomRepresentable::deselect(plenar::SourceScene& scene) const {
  for (Element& e : elemList_)
    if (e.isSelected && sameScene(e.scene.get(), scene)) deselectElement(e);
}

void GeomRepresentable::deselect() const {
  for (Element& e : elemList_)
    if (e.isSelected) deselectElement(e);
}

// Touches only the kept pictures of this scene and makes no render call itself; reveal() is the
// counterpart.
void GeomRepresentable::obscure(plenar::SourceScene& scene) const {
  for (Element& e : elemList_)
    if (sameScene(e.scene.get(), scene)) e.geomObj.obscure();
}

void GeomRepresentable::obscure() const {
  for (Element& e : elemList_) e.geomObj.obscure();
}

void GeomRepresentable::reveal(plenar::SourceScene& scene) const {
  for (Element& e : elemList_)
    if (sameScene(e.scene.get(), scene)) e.geomObj.reveal();
}

void GeomRepresentable::reveal() const {
  for (Element& e : elemList_) e.geomObj.reveal();
}

// Failures derived from std::exception become a warning here, so the loops in remove() and
// removeFrom() go on with the remaining elements.
void GeomRepresentable::removeElement(Element const& element) const {
  try {
    // Stops the blinkers of all this object's selected elements in the scene, not just this one,
    // so that none runs for a picture that has left it. For the scene's next elements there is
    // then nothing left to deselect.
    deselect(element.scene.get());
    if (Debug::debugging(ResultsChannels::table)) {
      std::cerr << "GeomRepresentable::removeElement(): ";
      element.geomObj.debug_print(std::cerr);
      element.scene.get().debug_print(std::cerr);
    }
    element.scene.get().del_last(element.geomObj);
  } catch (std::exception const& ex) {
    std::ostringstream object = ErrorLines::composer();
    element.geomObj.debug_print(object);
    ErrorLines::warning("GeomRepresentable::removeElement(): geometric object ", object.str(),
                        " not found: ", describe(ex), '\n');
  }
}

void GeomRepresentable::remove() const {
  swapList_.clear();
  // removeElement leaves the list itself unchanged, which keeps this loop valid; the entries are
  // dropped only afterwards.
  for (Element const& e : elemList_) removeElement(e);
  elemList_.clear();
}

void GeomRepresentable::removeFrom(plenar::SourceScene& scene) const {
  std::erase_if(swapList_, [&](SceneRef s) { return sameScene(s.get(), scene); });
  for (Element const& e : elemList_)
    if (sameScene(e.scene.get(), scene)) removeElement(e);
  // Entries go even when their deletion only gave a warning, so a failed one is not tried again.
  elemList_.remove_if([&](Element const& e) { return sameScene(e.scene.get(), scene); });
}

void GeomRepresentable::debug_print(std::ostream& os) const {
  os << "GeomRepresentable::debug_print():\n" << "vvvvv elemlist_:\n" << "-----\n";
  for (Element const& e : elemList_) {
    e.geomObj.debug_print(os);
    e.scene.get().debug_print(os);
    os << "BlinkerPtr = " << static_cast<void const*>(e.blinkerPtr.get())
       << ", isSelected = " << (e.isSelected ? "true" : "false") << '\n'
       << "-----\n";
  }
  os << "^^^^^ end elemlist_\n";
}

#pragma once
// The pictures of an object in the source scenes of the plot windows.
//
// An object answers geomObj(space) with its picture for scenes of that space
// (an empty handle: no picture). addTo and draw add the picture to scenes and
// remember the scenes for render(); with keep they also record the picture as
// an element, which can then be selected (it blinks), hidden, shown and
// removed again. The lists are mutable: drawing and selection are const
// operations. A copy shares the pictures (and blinkers) of its original,
// which is how a stored copy in the result table takes over the pictures.
//
// Where no window can show a scene (a batch run), drawing builds no
// pictures: addTo and draw then call drawnUnseen for each scene instead of
// geomObj and record nothing. drawnUnseen does what a drawing does besides
// building its picture (a curtain's walk, a step's advance, the warning
// that a picture has nothing to show), in the same order, so that the run
// writes the same lines either way. While a debug channel is on, pictures
// are built all the same: the traces of building them stay as they were.

#include <functional>
#include <iosfwd>
#include <list>
#include <memory>
#include <vector>

#include "plenar/Blinker.h"
#include "plenar/GeomObj.h"
#include "plenar/SourceScene.h"
#include "plenar/SourceSceneRefList.h"

class GeomRepresentable {
public:
  using SceneRef = std::reference_wrapper<plenar::SourceScene>;
  using BlinkerPtr = std::shared_ptr<plenar::Blinker<plenar::SourceScene>>;

  // One recorded picture.
  struct Element {
    plenar::GeomObj geomObj;
    SceneRef scene;
    BlinkerPtr blinkerPtr;
    bool isSelected = false;
  };

  GeomRepresentable() = default;
  GeomRepresentable(GeomRepresentable const&) = default;
  GeomRepresentable& operator=(GeomRepresentable const&) = default;
  virtual ~GeomRepresentable() = default;

  // The picture for scenes of the space; the default has none.
  virtual plenar::GeomObj geomObj(plenar::Space const& space) const;
  // What a drawing into a scene of the space does besides its picture; the
  // default nothing. An object whose geomObj has effects beyond the
  // picture, or that holds such objects, does them here.
  virtual void drawnUnseen(plenar::Space const& space) const;
  // Whether drawing builds no pictures (set once by a run without windows,
  // before anything is drawn).
  static bool picturesUnseen();
  static void picturesUnseen(bool unseen);
  virtual void debug_print(std::ostream& os) const;

  void addTo(plenar::SourceScene& scene, bool keep) const;
  void addTo(plenar::SourceSceneRefList const& list, bool keep) const;
  void draw(plenar::SourceScene& scene, bool keep) const;
  void draw(plenar::SourceSceneRefList const& list, bool keep) const;
  // Renders every distinct scene that received a picture, once each.
  void render() const;
  void double_buffering(plenar::Canvas::DoubleBuffering mode) const;

  void select(plenar::SourceScene& scene) const;
  void select() const;
  void deselect(plenar::SourceScene& scene) const;
  void deselect() const;
  void obscure(plenar::SourceScene& scene) const;
  void obscure() const;
  void reveal(plenar::SourceScene& scene) const;
  void reveal() const;

  // Takes every recorded picture out of its scene and forgets all pictures
  // and scenes; nothing is rendered.
  void remove() const;
  void removeFrom(plenar::SourceScene& scene) const;
  void removeElement(Element const& element) const;

  // Forgets the pictures without touching the scenes (a new make does this:
  // the old pictures belong to the stored copy from then on).
  void forgetPictures() const {
    swapList_.clear();
    elemList_.clear();
  }

  std::vector<SceneRef>& swapList() const { return swapList_; }
  std::list<Element>& elemList() const { return elemList_; }

  // Sorts a scene list by scene body and drops duplicates.
  static void thin(std::vector<SceneRef>& list);

protected:
  mutable std::vector<SceneRef> swapList_;
  mutable std::list<Element> elemList_;

private:
  bool addPicture(plenar::SourceScene& scene, bool keep, bool render) const;
  void deselectElement(Element& e) const;
};

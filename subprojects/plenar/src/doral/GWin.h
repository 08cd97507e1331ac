#pragma once
// What 2-D and 3-D graphics windows share: the current drawing target (a
// Prims on the canvas while the window draws on the screen, an exporter
// while it saves), the raster that keeps the drawing area's aspect, the
// save button and saving by file extension.
#include "Prims.h"
#include "Raster.h"

#include <kestra/CanvasWin.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plenar {

class FileDialog;
class SaveButton;

class GWin : public CanvasWin {
public:
  GWin(Frame& parent, std::string label, unsigned panel_height, unsigned x, unsigned y, unsigned w, unsigned h);
  ~GWin() override;

  void debug_print(std::ostream& os) const override;
  // Shows the window, makes the canvas current, sets the GL viewport to the
  // raster and clears to black.
  void pre_repaint() override;
  void pre_resize() override;

  // Saving by extension: ".ps" and ".svg"; any other throws
  // std::logic_error "GWin::save". A successful save hides the save dialog.
  virtual void save(const std::string& name);
  virtual void saveAsPostScript(const std::string& name);
  virtual void saveAsScalarVectorGraphics(const std::string& name);

  // The part of name from its last "." on, or "" without a ".".
  static std::string extension(const std::string& name);
  // Whether name has one of the window's extensions; otherwise the save
  // dialog (standard error while there is none) shows why.
  bool available(const std::string& name) const;
  // "Save as .ps or .svg", "Save as .ps, .svg or .plenar".
  std::string saveAsLabel() const;
  // Builds the save dialog on first use (as a movable window), then shows it.
  void showFileDialog();
  FileDialog* fileDialog() const { return fileDialog_.get(); }

  Prims& prims() const { return *prims_; }
  const std::shared_ptr<Prims>& drawingTarget() const { return prims_; }
  Raster& raster() { return raster_; }
  const Raster& raster() const { return raster_; }
  std::vector<std::string>& fileExtensions() { return fileExtensions_; }
  const std::vector<std::string>& fileExtensions() const { return fileExtensions_; }
  SaveButton* saveButton() const { return saveButton_.get(); }

  // Device pixel to device-normalised coordinates; false outside the raster.
  bool toVdc(int x, int y, double& u, double& v) const;

  // What a drag does, by the buttons and modifiers held: with Ctrl (without
  // Alt or Meta) the left button pans, the middle zooms, the right rotates;
  // with Alt or Meta the left button rotates with Ctrl, pans with Shift and
  // zooms otherwise; everything else goes to the window's drag_proc.
  enum class Gesture { Pass, Pan, Zoom, Rotate };
  static Gesture gesture(unsigned buttons);
  // Distance from the centre of the view, at least 1e-6.
  static double radius(double u, double v);

protected:
  // Draws the window once into an exporter: the exporter becomes the drawing
  // target, start runs, then repaint_proc, then finish. The window's own
  // target comes back whatever happens. A window that cannot be drawn (no GL
  // context: no display, or not on the screen) is reported by a
  // std::runtime_error before anything is started, so that no empty file is
  // left behind.
  void exportThrough(std::shared_ptr<Prims> exporter, const std::function<void()>& start,
                     const std::function<void()>& finish);

private:
  std::shared_ptr<Prims> prims_;
  std::vector<std::string> fileExtensions_;
  Raster raster_;
  std::shared_ptr<SaveButton> saveButton_;
  std::shared_ptr<FileDialog> fileDialog_;
};

}  // namespace plenar

/*
 * Draws a window through an exchangeable target and saves its picture by running the same repaint
 * into a file exporter. The save dialog is built on demand; names are checked by available, then
 * save picks the exporter by extension and exportThrough swaps it in for one repaint. Mouse
 * positions and held buttons are translated here into view coordinates and gestures for the
 * derived windows.
 */
#include "GWin.h"

#include "DrawCache.h"
#include "helia/ErrorLines.h"
#include "FileDialog.h"
#include "PrimsPS.h"
#include "PrimsSVG.h"
#include "SaveButton.h"

#include <kestra/Buttons.h>
#include <kestra/GUI.h>

#include <FL/Fl_Group.H>
#include <FL/gl.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

namespace plenar {

GWin::GWin(Frame& parent, std::string label, unsigned panel_height, unsigned x, unsigned y, unsigned w, unsigned h)
    : CanvasWin(parent, std::move(label), panel_height, x, y, w, h),
      prims_(std::make_shared<Prims>(canvas())),
      fileExtensions_{".ps", ".svg"},
      raster_(canvas()) {
  if (hasPanel()) saveButton_ = std::make_shared<SaveButton>(panel(), *this);
  canvas().double_buffering(Canvas::On);
  // The pictures of unchanged objects are replayed from display lists.
  DrawCache::use(*prims_, true);
}

GWin::~GWin() {
  // The lists go while the target is still there, and the dialog, whose entry refers to this
  // window, goes before the window's members do.
  DrawCache::use(*prims_, false);
  fileDialog_.reset();
}

void GWin::debug_print(std::ostream& os) const {
  os << "GWin: this = " << static_cast<const void*>(this) << '\n' << "GWin::";
  CanvasWin::debug_print(os);
}

void GWin::pre_repaint() {
  CanvasWin::pre_repaint();
  // The GL calls below need a drawable canvas.
  if (!canvas().drawable()) return;
  raster_.repaint();
  glShadeModel(GL_FLAT);
  // Rows of pixel data are read without padding to a multiple of four bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glClearColor(0, 0, 0, 0);
  prims_->clear();
}

void GWin::pre_resize() { raster_.resize(); }

// The dot is part of the result and case is kept: "a.b.ps" gives ".ps", and "a.PS" gives ".PS",
// which matches neither exporter.
std::string GWin::extension(const std::string& name) {
  const auto dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

// Only these two formats are handled, so a window that adds an extension to fileExtensions_ must
// also override save.
void GWin::save(const std::string& name) {
  const std::string ext = extension(name);
  if (ext == ".ps")
    saveAsPostScript(name);
  else if (ext == ".svg")
    saveAsScalarVectorGraphics(name);
  else
    throw std::logic_error("GWin::save");
  if (fileDialog_) fileDialog_->hide();
}

void GWin::saveAsPostScript(const std::string& name) {
  auto ps = std::make_shared<PrimsPS>(canvas(), raster_, name);
  // The local pointer keeps the exporter's own type for start and finish, which exportThrough sees
  // only as a Prims.
  exportThrough(ps, [&] { ps->start(raster_.aspect() > 1); }, [&] { ps->finish(); });
}

void GWin::saveAsScalarVectorGraphics(const std::string& name) {
  auto svg = std::make_shared<PrimsSVG>(canvas(), raster_, name);
  exportThrough(svg, [&] { svg->start(); }, [&] { svg->finish(); });
}

bool GWin::available(const std::string& name) const {
  if (name.empty()) return false;
  const std::string ext = extension(name);
  for (const std::string& e : fileExtensions_)
    if (e == ext) return true;
  const std::string message = ErrorLines::text(ErrorLines::ERROR_MARKER, "unrecognized filename extension.");
  if (fileDialog_)
    fileDialog_->display_message(message);
  else
    ErrorLines::write(message + '\n');
  return false;
}

std::string GWin::saveAsLabel() const {
  std::string label = "Save as ";
  const std::size_t n = fileExtensions_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Three names are joined as "a, b or c": i = 1 takes the comma and i = 2, the last, takes " or
    // ".
    if (i > 0) label += i + 1 == n ? " or " : ", ";
    label += fileExtensions_[i];
  }
  return label;
}

void GWin::showFileDialog() {
  if (!fileDialog_) {
    // A movable dialog is a top-level window, whatever root frame is still
    // collecting windows.
    struct RestoreBehavior {
      GUI::WindowBehavior behavior;
      Fl_Group* current;
      ~RestoreBehavior() {
        GUI::windowBehavior(behavior);
        Fl_Group::current(current);
      }
    } restore{GUI::windowBehavior(GUI::Movable), Fl_Group::current()};
    // With no current group, FLTK does not add the new window as a child of one; restore puts
    // group and behavior back, also when the constructor throws.
    Fl_Group::current(nullptr);
    fileDialog_ = std::make_shared<FileDialog>(*this, "");
  }
  fileDialog_->show();
}

bool GWin::toVdc(int x, int y, double& u, double& v) const {
  // Outside the raster u and v are left untouched, so callers must check the result.
  if (!raster_.viewport().contains(x, y)) return false;
  u = x;
  v = y;
  raster_.viewport().map_dc_to_vdc(u, v);
  return true;
}

GWin::Gesture GWin::gesture(unsigned buttons) {
  const bool ctrl = buttons & BUTTON_CTRL, meta = buttons & BUTTON_META, shift = buttons & BUTTON_SHIFT;
  const bool left = buttons & BUTTON_SELECT, middle = buttons & BUTTON_ADJUST, right = buttons & BUTTON_MENU;
  // Left is tested first, then middle: Ctrl with both held pans.
  if (ctrl && !meta) return left ? Gesture::Pan : middle ? Gesture::Zoom : right ? Gesture::Rotate : Gesture::Pass;
  if (meta && left) return ctrl ? Gesture::Rotate : shift ? Gesture::Pan : Gesture::Zoom;
  return Gesture::Pass;
}

// The lower limit keeps a zoom that starts in the centre from dividing by zero.
double GWin::radius(double u, double v) { return std::max(std::sqrt(u * u + v * v), 1e-6); }

void GWin::exportThrough(std::shared_ptr<Prims> exporter, const std::function<void()>& start,
                         const std::function<void()>& finish) {
  if (!canvas().make_current())
    throw std::runtime_error("GWin: the window cannot be drawn (it has no OpenGL context), so nothing is saved");
  // Holds a second reference to the window's target, and its destructor puts it back on return or
  // exception. An exception from start or the repaint also skips finish.
  struct Restore {
    std::shared_ptr<Prims>& target;
    std::shared_ptr<Prims> own;
    ~Restore() { target = std::move(own); }
  } restore{prims_, prims_};
  prims_ = std::move(exporter);
  start();
  repaint_proc();
  finish();
}

}  // namespace plenar

#pragma once
// A 3-D graphics window: as the 2-D window, with a rotating view and an
// idle-time spin started by the arrow keys.
#include "Bounds3d.h"
#include "GWin.h"
#include "GuiListener3d.h"
#include "Trans3d.h"

#include <chrono>

namespace plenar {

class GWin3d : public GWin {
public:
  GWin3d(Frame& parent, std::string label, unsigned panel_height, unsigned x, unsigned y, unsigned w, unsigned h);
  ~GWin3d() override;

  void show() override;
  void pre_repaint() override;
  void button_event_proc(unsigned buttons, int x, int y) override;
  void drag_event_proc(unsigned buttons, int x, int y) override;
  void keyboard_event_proc(int key, int x, int y) override;
  void topkey_event_proc(int key, int x, int y) override;
  void leftkey_event_proc(int key, int x, int y) override;
  void rightkey_event_proc(int key, int x, int y) override;
  void setupScaling() override;

  virtual void bounds(const Bounds3d& b);
  virtual const Bounds3d& bounds() const;
  virtual void button_proc(unsigned buttons, double x, double y, double z);
  virtual void drag_proc(unsigned buttons, double x, double y, double z);
  virtual void keyboard_proc(int key, double x, double y, double z);
  virtual void topkey_proc(int key, double x, double y, double z);
  virtual void leftkey_proc(int key, double x, double y, double z);
  virtual void rightkey_proc(int key, double x, double y, double z);

  // Home view: the view of the bounds turned by the home angles.
  void home();
  void start_spinning();
  void stop_spinning();
  bool spinning() const { return spinning_; }
  double spin_rate_x() const { return spin_x_; }
  double spin_rate_y() const { return spin_y_; }

  Trans3d& trans() { return trans_; }
  const Trans3d& trans() const { return trans_; }

  GuiListener3d* listener_ = nullptr;

protected:
  Trans3d trans_;
  Bounds3d bounds_{-1, -1, -1, 1, 1, 1};
  double x0_ = 0, y0_ = 0, r0_ = 1;

private:
  friend void run(void* window);
  bool spinning_ = false;
  double spin_x_ = 0, spin_y_ = 0;
  std::chrono::steady_clock::time_point last_spin_;
};

// The idle callback of a spinning 3-D window: turns the scene at most ten
// times a second, by an angle proportional to the time that has passed (a
// rate of 1 is one turn a minute).
void run(void* window);

void connect(GWin3d& win, GuiListener3d& listener);

}  // namespace plenar

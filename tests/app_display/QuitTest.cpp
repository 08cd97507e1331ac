// "Quit" ends the event loop of an interactive run.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include "kestra/GUI.h"
#include "app/GUILoop.h"
#include "commands/QuitCommand.h"

TEST(GUILoop, QuitFromACommandEndsTheLoop) {
  ASSERT_TRUE(plenar::GUI::hasDisplay());
  Fl_Window window(60, 40);
  window.show();
  QuitCommand quit(GUILoop::stop);
  bool quitRan = false;
  // An FLTK timeout takes a plain function pointer, so its lambda captures nothing and reaches the
  // locals through this.
  struct Context {
    QuitCommand* quit;
    bool* ran;
  } context{&quit, &quitRan};
  // Queued before start(), which holds this thread until the loop ends.
  Fl::add_timeout(0.05, [](void* data) {
    auto* c = static_cast<Context*>(data);
    *c->ran = true;
    c->quit->execute("Quit");
  }, &context);
  GUILoop::start();
  // Stays false if the loop returned before the timeout fired.
  EXPECT_TRUE(quitRan);
  EXPECT_FALSE(GUILoop::eventLoop().running());
  window.hide();
}

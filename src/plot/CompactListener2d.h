#pragma once
// The listeners that turn one click or drag into one computation: they share
// the event protocol (a press resets dragging, a drag shows a temporary
// picture, a release keeps one) and these six operations, which do nothing
// here.
#include "numerics/basics/FixedVector.h"
#include "plot/InsertableListener.h"

class CompactListener2d : public InsertableListener {
public:
  virtual void process_info() {}
  virtual void process_info(double, double, bool) {}
  virtual void delete_info() {}
  virtual void set_point(double, double) {}
  virtual void set_point(double, double, VecMat::FixedVector<double, 2>&) {}
  virtual void echoCommand() const {}
};

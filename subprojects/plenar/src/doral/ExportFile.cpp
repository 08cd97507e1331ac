/*
 * Turns a SaveFile's failures into exceptions: opening in the constructor, writing and replacing
 * in commit.
 */
#include "ExportFile.h"

#include <stdexcept>

namespace plenar {

ExportFile::ExportFile(std::string name) : file_(std::move(name)) {
  if (!file_.is_open()) throw std::runtime_error("cannot open \"" + file_.name() + "\" for writing");
}

void ExportFile::commit() {
  // Set before the attempt, so it stays true even when commit throws.
  committed_ = true;
  if (file_.commit()) return;
  if (file_.failure() == SaveFile::Failure::writing) throw std::runtime_error("cannot write \"" + file_.name() + "\"");
  throw std::runtime_error("cannot replace \"" + file_.name() + "\"");
}

}  // namespace plenar

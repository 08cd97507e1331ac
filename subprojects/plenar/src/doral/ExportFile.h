#pragma once
// The file an exporter writes: a save (SaveFile.h) that reports its failures
// by exceptions. The picture is written beside its final name and moved over
// it only when it is complete, so that a save that fails (a directory that
// cannot be written, a full disk, an exception while drawing) keeps the old
// file and is reported instead of leaving a truncated one.
#include <ostream>
#include <string>

#include "helia/SaveFile.h"

namespace plenar {

class ExportFile {
public:
  // Opens the file; throws std::runtime_error when it cannot.
  explicit ExportFile(std::string name);
  ExportFile(const ExportFile&) = delete;
  ExportFile& operator=(const ExportFile&) = delete;

  std::ostream& stream() { return file_.stream(); }
  // Closes the file and puts it in place of the final name; throws
  // std::runtime_error when writing or renaming failed.
  void commit();
  bool committed() const { return committed_; }
  const std::string& name() const { return file_.name(); }

private:
  SaveFile file_;
  bool committed_ = false;
};

}  // namespace plenar

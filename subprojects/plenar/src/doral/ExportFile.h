#pragma once
// The file an exporter writes. It is written beside its final name and moved
// over it only when the picture is complete, so that a save that fails (a
// directory that cannot be written, a full disk, an exception while drawing)
// keeps the old file and is reported instead of leaving a truncated one.
#include <fstream>
#include <string>

namespace plenar {

class ExportFile {
public:
  // Opens the temporary file; throws std::runtime_error when it cannot.
  explicit ExportFile(std::string name);
  // Removes the temporary file when commit did not run.
  ~ExportFile();
  ExportFile(const ExportFile&) = delete;
  ExportFile& operator=(const ExportFile&) = delete;

  std::ostream& stream() { return file_; }
  // Closes the file and puts it in place of the final name; throws
  // std::runtime_error when writing or renaming failed.
  void commit();
  bool committed() const { return committed_; }
  const std::string& name() const { return name_; }

private:
  std::string name_;
  std::string temporary_;
  std::ofstream file_;
  bool committed_ = false;
};

}  // namespace plenar

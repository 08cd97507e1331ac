#include "ExportFile.h"

#include <cstdio>
#include <stdexcept>

#include <sys/stat.h>

namespace plenar {

ExportFile::ExportFile(std::string name) : name_(std::move(name)), temporary_(name_ + ".part") {
  file_.open(temporary_, std::ios::out | std::ios::trunc);
  if (!file_) throw std::runtime_error("cannot open \"" + name_ + "\" for writing");
}

ExportFile::~ExportFile() {
  if (committed_) return;
  file_.close();
  std::remove(temporary_.c_str());
}

void ExportFile::commit() {
  file_.flush();
  const bool written = bool(file_);
  file_.close();
  if (!written || file_.fail()) {
    std::remove(temporary_.c_str());
    committed_ = true;
    throw std::runtime_error("cannot write \"" + name_ + "\"");
  }
  // A file that is replaced keeps its permissions; a new one has those of
  // every new file of the process.
  struct stat st {};
  if (::stat(name_.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::chmod(temporary_.c_str(), st.st_mode & 07777);
  if (std::rename(temporary_.c_str(), name_.c_str()) != 0) {
    std::remove(temporary_.c_str());
    committed_ = true;
    throw std::runtime_error("cannot replace \"" + name_ + "\"");
  }
  committed_ = true;
}

}  // namespace plenar

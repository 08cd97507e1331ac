#pragma once
// Writes every `period`-th solution to a data file, the counts to
// "cfgsol.out" and an Octave/Matlab script "plotsol.m" that replays the
// solutions. Data file: a leading blank, then per report the time on a line
// of its own and one line per cell holding the position and the values of
// every unknown, in scientific notation with 16 digits.
//
// Every file is written aside and put in place whole (SaveFile): the data
// file of a run at its `finish`, so that a run that stops on the way leaves
// the data file of the run before as it was.
//
// A file that cannot be opened is reported on the error stream and nothing is
// written to it; a data file that could not be created at `start` receives no
// report of that run.

#include "Reporter.h"

#include <memory>
#include <string>

class SaveFile;

class FileReporter : public Reporter {
public:
  // A period of 0 is taken as 1 (every call reports), with a warning.
  FileReporter(std::string fileName, unsigned long period);
  ~FileReporter() override;
  FileReporter(FileReporter const&) = delete;
  FileReporter& operator=(FileReporter const&) = delete;

  void start() override;
  bool timetomake() override;
  void make(const std::vector<std::vector<double>>& solution, const std::vector<double>& mesh, double t,
            bool final) override;
  void finish() override;

  std::string fileName;
  unsigned long period;
  unsigned long nSolutions = 0;
  unsigned long nReports = 0;
  unsigned long nPoints = 0;
  unsigned long counter = 0;

private:
  // The data file of the run, from `start` (when it could be created) to
  // `finish`.
  std::unique_ptr<SaveFile> data_;
};

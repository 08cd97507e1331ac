/*
 * Streams selected solutions of a run to a data file and leaves beside it what a script needs to
 * replay them. A run calls start, then timetomake and, when that returns true, make, and at the
 * end finish. The counts gathered by make are written only at finish, because the number of
 * reports is not known earlier. Without a data file make does nothing.
 */
#include "FileReporter.h"

#include <fstream>
#include <iomanip>
#include <iostream>

#include "helia/SaveFile.h"

FileReporter::FileReporter(std::string fileName_, unsigned long period_)
    : fileName(std::move(fileName_)), period(period_) {
  // timetomake takes the counter modulo the period, so zero would divide by zero.
  if (period == 0) {
    std::cerr << "Warning: FileReporter: a report period of 0 is taken as 1.\n";
    period = 1;
  }
}

// Defined here because the header only declares SaveFile, and unique_ptr needs the complete type
// to delete it.
FileReporter::~FileReporter() = default;

namespace {

// The replay script; every line but the second is padded to 58 characters.
void writeScript(std::ostream& out, const std::string& dataFile) {
  // The null entry marks the place of the line that names the data file, which is known only at
  // run time.
  const char* lines[] = {
      "%% name of the file that contains the solution",
      nullptr,
      "cfg_out = 'cfgsol.out';",
      "",
      "%% reading of consfig data",
      "fid = fopen(cfg_out, 'r');",
      "nOfSolutions = fscanf(fid, '%e', 1);",
      "nOfTimes     = fscanf(fid, '%e', 1);",
      "NOPoints     = fscanf(fid, '%i', 1);",
      "fclose(fid);",
      "",
      "%% reading of data",
      "fid = fopen(arq_out, 'r');",
      "rresults  = zeros(nOfTimes, nOfSolutions+1, NOPoints);",
      "times    = zeros(nOfTimes, 1);",
      "for i=1:nOfTimes",
      "    times(i)           = fscanf(fid, '%e', 1);",
      "    A = fscanf(fid, '%e', [(nOfSolutions+1) NOPoints]);",
      "    results(i, : , : ) = A(: , :);",
      "end;",
      "",
      "x = zeros(NOPoints, 1);",
      "u = zeros(NOPoints, 1);",
      "x(:) = results(1,1,:);",
      "for j=2:nOfSolutions+1",
      "    for i=1:nOfTimes",
      "        figure(j-1);",
      "        u(:) = results(i,j,:);",
      "        plot(x, u);",
      "        pause(0.01);",
      "    end;",
      "end;",
      "fclose(fid);",
  };
  for (const char* line : lines) {
    if (line)
      out << std::left << std::setw(58) << line << '\n';
    else
      out << "arq_out = '" << dataFile << "';" << std::string(16, ' ') << '\n';
  }
  out << '\n';
}

}  // namespace

void FileReporter::start() {
  counter = 0;
  nReports = 0;
  {
    // The script depends on nothing but the data file's name, so it can be committed before any
    // solution exists.
    SaveFile script("plotsol.m");
    if (script.is_open()) {
      writeScript(script.stream(), fileName);
      script.commit();
    } else {
      std::cerr << "FileReporter: cannot open the file \"plotsol.m\" for writing.\n";
    }
  }
  data_ = std::make_unique<SaveFile>(fileName);
  if (data_->is_open()) {
    data_->stream() << ' ';
  } else {
    data_.reset();
    std::cerr << "FileReporter: cannot open the data file \"" << fileName
              << "\" for writing; the solutions of this run are not written.\n";
  }
}

bool FileReporter::timetomake() {
  // The first call after start reports, and the counter restarts at 1 because the reporting call
  // counts itself. With period 3 the calls 1, 4 and 7 report.
  if (counter % period == 0) {
    counter = 1;
    return true;
  }
  ++counter;
  return false;
}

void FileReporter::make(const std::vector<std::vector<double>>& solution, const std::vector<double>& mesh, double t,
                        bool) {
  if (!data_) return;
  std::ostream& data = data_->stream();
  std::cout << "Printing solution to file at (x, t) = (:," << t << ")\n";
  nSolutions = solution.size();
  nPoints = mesh.size();
  data << std::scientific << std::setprecision(16) << t << '\n';
  for (unsigned long l = 0; l < nPoints; ++l) {
    data << mesh[l] << ' ';
    // A component shorter than the mesh is filled up with zeros. The script reads blocks of
    // (nOfSolutions+1) by NOPoints numbers, so a missing value would shift everything after it.
    for (const auto& component : solution) data << (l < component.size() ? component[l] : 0.0) << ' ';
    data << '\n';
  }
  // A report whose writing failed is not counted in nReports, from which the script takes the
  // number of blocks to read.
  if (!data) {
    std::cerr << "FileReporter: writing to the data file \"" << fileName << "\" failed.\n";
    return;
  }
  ++nReports;
}

void FileReporter::finish() {
  if (data_) {
    if (!data_->commit())
      std::cerr << "FileReporter: writing to the data file \"" << fileName << "\" failed.\n";
    // From here on make returns at once, until the next start opens a new file.
    data_.reset();
  }
  SaveFile cfg("cfgsol.out");
  if (!cfg.is_open()) {
    std::cerr << "FileReporter: cannot open the file \"cfgsol.out\" for writing.\n";
    return;
  }
  // The order is fixed by the script, which reads the number of solutions, then of times, then of
  // points.
  cfg.stream() << nSolutions << '\n' << nReports << '\n' << nPoints << '\n';
  cfg.commit();
}

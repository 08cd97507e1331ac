// Prints the table of Riemann problems (RiemannTable.h) as markdown: for
// each pair whether the program solves it at default settings or why not,
// the wave sequence, the middle state and each check; the program's own
// Riemann simulation at 400 and 800 cells, at its default settings
// (simulationScript; whether its profile shows the waves separated by a
// middle plateau, and its L1 distance from the self-similar solution);
// "Transitional Riemann Problem" for every pair that
// "Riemann Problem" refuses, with the same checks and the transitional
// shock's; the pairs the simulation separates that are not solved; and, for
// ten pairs, the solution at work areas of
// 127, 255 and 400 cells a side.
//
//   riemann_table [--no-pde] [--no-grids] [--zul PATH]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "ParallelBatch.h"
#include "RiemannTable.h"
#include "TestFiles.h"

namespace {

using namespace riemanntable;
using reference::Vec;

// Whether the profile shows two waves apart, a middle plateau: ten cells
// in a row whose states vary by at most 0.2 % of the jump |UR - UL| (a
// rarefaction of the table's jumps varies by more), more than 10 % of it
// away from both end states. Gives the plateau's flattest window's mean.
bool plateau(std::vector<Cell> const& rows, Vec const& UL, Vec const& UR, Vec& where) {
  // The scale for the three thresholds of the search: a window counts only by its spread and its
  // distance from the end states relative to this jump, so weak and strong pairs are judged alike.
  double const jump = l1(UR, UL);
  std::size_t const w = 10;
  double flattest = INFINITY;
  // Windows overlap, one starting at every cell. The bound is written i + w because rows.size() -
  // w would wrap round for a profile of fewer than ten cells; such a profile, or an empty one, has
  // no window and gives false.
  for (std::size_t i = 0; i + w <= rows.size(); ++i) {
    Vec lo = rows[i].U, hi = rows[i].U, mean{0, 0};
    for (std::size_t j = i; j < i + w; ++j) {
      for (int c = 0; c < 2; ++c) lo[c] = std::min(lo[c], rows[j].U[c]), hi[c] = std::max(hi[c], rows[j].U[c]);
      mean = mean + (1.0 / double(w)) * rows[j].U;
    }
    // The size of the box the ten states span, taken component by component, so a slow drift
    // across the window counts as much as a single outlier.
    double const spread = l1(hi, lo);
    // For a jump of 0.2 the window may spread by at most 0.0004 and its mean must lie more than
    // 0.02 from both UL and UR. The distance test keeps out the constant stretches at the two
    // ends, which are flat as well. The strict comparison with flattest keeps the first of equally
    // flat windows.
    if (spread <= 0.002 * jump && l1(mean, UL) > 0.1 * jump && l1(mean, UR) > 0.1 * jump && spread < flattest) {
      flattest = spread;
      where = mean;
    }
  }
  // Still infinite when no window qualified; where then keeps the value the caller gave it, so it
  // may be read only after a true result.
  return flattest < INFINITY;
}

std::string mark(Check const& c) { return c.pass ? "ok" : "FAIL"; }

// A saved curve's states: "ok n" when all n hold, "FAIL m/n" otherwise.
std::string curveMark(CurveCheck const& c) {
  // With 3 of 250 states failing this gives "FAIL 3/250", with none "ok 250". A curve without
  // states reads "ok 0", so the count matters as well as the word.
  return (c.failed ? "FAIL " + std::to_string(c.failed) + "/" : "ok ") + std::to_string(c.states);
}

// A '|' inside a message would end its table cell and shift the rest of the row, so it is replaced
// in a copy of the text.
std::string escape(std::string s) {
  for (auto& ch : s)
    if (ch == '|') ch = '/';
  return s;
}

}  // namespace

// Solves the table first and simulates it second, then prints the main table, gives the refused
// pairs to the transitional solver, and ends with the lists of failures and the grid comparison.
// The vectors filled on the way share the index of the pair in the table, and the later sections
// look results up by it.
int main(int argc, char** argv) {
  bool pde = true, grids = true;
  std::string program = runfiles::zulProgram();
  for (int i = 1; i < argc; ++i) {
    // A "--zul" given last, without a path, falls through to the usage message like an unknown
    // option. That return comes before the working folder is made, so nothing is left behind.
    if (!std::strcmp(argv[i], "--no-pde")) pde = false;
    else if (!std::strcmp(argv[i], "--no-grids")) grids = false;
    else if (!std::strcmp(argv[i], "--zul") && i + 1 < argc) program = argv[++i];
    else {
      std::cerr << "usage: riemann_table [--no-pde] [--no-grids] [--zul PATH]\n";
      return 2;
    }
  }
  // The process number in the name keeps two tools running at once out of each other's files.
  std::filesystem::path const dir =
      std::filesystem::temp_directory_path() / ("zul_riemann_table_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  reference::ThreePhase const law;
  std::vector<Pair> const table = pairs();

  std::vector<Outcome> const outcomes = solve(law, table, dir / "default", {}, program);

  std::vector<std::vector<Cell>> sim400(table.size()), sim800(table.size());
  if (pde) {
    // One run per pair does both grids. The profiles are read only after runBatches has returned,
    // from the folder of the pair's own job, so the names sim400.zul and sim800.zul can repeat
    // across pairs.
    std::vector<runfiles::BatchJob> sims;
    for (std::size_t k = 0; k < table.size(); ++k)
      sims.push_back({dir / ("sim" + std::to_string(k)), simulationScript(table[k], {400, 800})});
    runfiles::runBatches(sims, program);
    for (std::size_t k = 0; k < table.size(); ++k) {
      sim400[k] = readProfile(runfiles::readFile(sims[k].dir / "sim400.zul"));
      sim800[k] = readProfile(runfiles::readFile(sims[k].dir / "sim800.zul"));
    }
  }

  std::cout << "| # | pair | UL | UR | outcome | waves | middle | ends | RH (worst) | Lax | profile | order | "
               "triangle | rarefaction | conservation (defect) | curves | PDE plateau | L1 400 | L1 800 |\n";
  std::cout << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  // Every pair adds to either solved or refused; correct is the part of solved that passes all
  // checks. resolved counts the plateaus found by the simulation, whatever the outcome, and
  // resolvedUnsolved those of them without a correct solution.
  int solved = 0, correct = 0, refused = 0, resolved = 0, resolvedUnsolved = 0;
  std::vector<std::string> failures, unsolvedResolved, curveFailures;
  for (std::size_t k = 0; k < table.size(); ++k) {
    Pair const& p = table[k];
    Outcome const& o = outcomes[k];
    Checked const& c = o.checked;
    std::cout << "| " << k << " | " << p.name << " | " << text(p.left) << " | " << text(p.right) << " | ";
    if (o.solved) {
      ++solved;
      if (c.allPass()) ++correct;
      std::cout << (c.allPass() ? "solved" : "solved, FAILS") << " | " << c.sequence() << " | " << text(c.middle)
                << " | " << mark(c.ends) << " | " << mark(c.rh) << " (" << number(c.worstResidual, 2) << ") | "
                << mark(c.lax) << " | " << mark(c.profile) << " | " << mark(c.order) << " | " << mark(c.triangle)
                << " | " << mark(c.rarefaction) << " | " << mark(c.conservation) << " ("
                << number(c.conservationDefect, 2) << ") | ";
      // One entry for each failing check, so a pair can appear several times in the list.
      for (Check const* ch : {&c.ends, &c.rh, &c.lax, &c.profile, &c.order, &c.triangle, &c.rarefaction,
                              &c.conservation})
        if (!ch->pass) failures.push_back(std::to_string(k) + " " + p.name + ": " + ch->detail);
    } else {
      ++refused;
      // Eleven bars: the first closes the outcome cell, the other ten leave the cells from waves
      // to conservation empty, so that the curves column stays in line with the solved rows.
      std::cout << "refused: " << escape(o.why) << " (the curves cross " << o.crossings << " times) | | | | | | | | | | | ";
    }
    // Printed for refused pairs too, since the states of the curves are checked whether or not a
    // solution was found.
    std::cout << curveMark(o.leftCurve) << " / " << curveMark(o.rightCurve) << " | ";
    for (auto const& [side, cc] : {std::pair("left", &o.leftCurve), std::pair("right", &o.rightCurve)})
      if (cc->failed)
        curveFailures.push_back(std::to_string(k) + " " + p.name + ", " + side + " curve: " +
                                std::to_string(cc->failed) + " of " + std::to_string(cc->states) +
                                " states fail, e.g. " + cc->failures.front());
    if (!o.errors.empty()) failures.push_back(std::to_string(k) + " " + p.name + ": " + o.errors.front());
    if (pde) {
      Vec where{0, 0};
      bool const sep = plateau(sim800[k], p.left, p.right, where);
      resolved += sep;
      // A solution that fails a check counts here as no solution.
      if (sep && !(o.solved && c.allPass())) {
        ++resolvedUnsolved;
        // The text must begin with the index k: the list printed near the end reads the number
        // back from it.
        unsolvedResolved.push_back(std::to_string(k) + " " + p.name);
      }
      std::cout << (sep ? "yes " + text(where, 4) : "no") << " | ";
      if (o.solved && !sim400[k].empty() && !sim800[k].empty()) {
        double const d400 = distance(sim400[k], c.solution), d800 = distance(sim800[k], c.solution);
        std::cout << number(d400, 3) << " | " << number(d800, 3) << (d800 < d400 ? "" : " (RISES)") << " |\n";
        // The negated comparison also catches an equal distance or a NaN, which a plain d800 >
        // d400 would let pass.
        if (!(d800 < d400))
          failures.push_back(std::to_string(k) + " " + p.name + ": the L1 distance from the simulation rises from " +
                             number(d400, 3) + " at 400 cells to " + number(d800, 3) + " at 800");
      }
      else
        std::cout << (sim400[k].empty() ? "no run" : "") << " | |\n";
    } else {
      std::cout << " | | |\n";
    }
  }
  // "Transitional Riemann Problem" for every pair that "Riemann Problem"
  // refuses.
  std::vector<std::size_t> refusedPairs;
  // Filled in step with refusedPairs: entry i here, and trans[i] below, belong to row
  // refusedPairs[i] of the table.
  std::vector<Pair> refusedTable;
  for (std::size_t k = 0; k < table.size(); ++k)
    if (!outcomes[k].solved) refusedPairs.push_back(k), refusedTable.push_back(table[k]);
  std::vector<Outcome> const trans = solveTransitional(law, refusedTable, dir / "transitional", program);
  int transSolved = 0;
  std::vector<std::string> transFailures;
  std::cout << "\n\"Transitional Riemann Problem\" for the pairs \"Riemann Problem\" refuses:\n\n"
            << "| # | pair | outcome | waves | RH (worst) | between speeds | profile (miss / size) | order | "
               "triangle | rarefaction | conservation (defect) | PDE plateau | L1 400 | L1 800 |\n"
            << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (std::size_t i = 0; i < refusedPairs.size(); ++i) {
    std::size_t const k = refusedPairs[i];
    Outcome const& o = trans[i];
    Checked const& c = o.checked;
    std::cout << "| " << k << " | " << table[k].name << " | ";
    // Unlike solved above, this counts only solutions that pass every check, as the summary line
    // says.
    if (o.solved && c.allPass()) ++transSolved;
    if (o.solved) {
      // The Lax mark goes under "between speeds" in this table, and the profile mark is followed
      // by the miss of the transitional shock's orbit.
      std::cout << (c.allPass() ? "solved" : "solved, FAILS") << " | " << c.sequence() << " | " << mark(c.rh)
                << " (" << number(c.worstResidual, 2) << ") | " << mark(c.lax) << " | " << mark(c.profile) << " ("
                << number(c.transitionalMiss, 2) << ") | " << mark(c.order) << " | " << mark(c.triangle) << " | "
                << mark(c.rarefaction) << " | " << mark(c.conservation) << " (" << number(c.conservationDefect, 2)
                << ") | ";
      for (Check const* ch : {&c.ends, &c.rh, &c.lax, &c.profile, &c.order, &c.triangle, &c.rarefaction,
                              &c.conservation})
        if (!ch->pass) transFailures.push_back(std::to_string(k) + " " + table[k].name + ": " + ch->detail);
    } else {
      std::cout << "refused: " << escape(o.why) << " | | | | | | | | | ";
    }
    // The simulations of the first table are used again, now measured against the transitional
    // solution; nothing is run anew.
    if (pde && o.solved && !sim400[k].empty() && !sim800[k].empty()) {
      Vec where{0, 0};
      bool const sep = plateau(sim800[k], table[k].left, table[k].right, where);
      double const d400 = distance(sim400[k], c.solution), d800 = distance(sim800[k], c.solution);
      std::cout << (sep ? "yes" : "no") << " | " << number(d400, 3) << " | " << number(d800, 3)
                << (d800 < d400 ? "" : " (RISES)") << " |\n";
    } else {
      std::cout << " | | |\n";
    }
  }
  std::cout << "\nTransitional failures:\n\n";
  for (auto const& f : transFailures) std::cout << "- " << f << "\n";
  std::cout << "\n" << table.size() << " pairs: " << solved << " solved (" << correct << " pass every check), "
            << refused << " refused";
  if (pde)
    std::cout << "; the simulation separates " << resolved << " of them, " << resolvedUnsolved
              << " of which are not solved correctly";
  std::cout << "; \"Transitional Riemann Problem\" solves " << transSolved << " of the " << refusedPairs.size()
            << " refused (every check passing).\n";
  if (pde) {
    std::cout << "\nSeparated by the simulation but not solved correctly by \"Riemann Problem\":\n\n";
    for (auto const& u : unsolvedResolved) {
      // stoul stops at the first character that is not a digit, so "12 some pair" gives 12.
      std::size_t const k = std::stoul(u);
      // The position found in refusedPairs is also the index into trans. A pair that was solved
      // but failed a check is not in the list, and the comparison with end() must come first to
      // keep trans from being read out of range.
      auto const at = std::find(refusedPairs.begin(), refusedPairs.end(), k);
      bool const byTrans = at != refusedPairs.end() && trans[at - refusedPairs.begin()].solved &&
                           trans[at - refusedPairs.begin()].checked.allPass();
      std::cout << "- " << u << (byTrans ? " (solved by \"Transitional Riemann Problem\")" : "") << "\n";
    }
  }
  std::cout << "\nFailures:\n\n";
  // Holds failing checks, the first error line of a run and distances that do not fall from 400 to
  // 800 cells, in table order.
  for (auto const& f : failures) std::cout << "- " << f << "\n";
  std::cout << "\nWave-curve states that fail their jump condition or speed:\n\n";
  for (auto const& f : curveFailures) std::cout << "- " << f << "\n";

  if (grids) {
    // Ten pairs at three work areas (every grid of the wave curves alike).
    std::vector<std::size_t> const chosen{1, 5, 11, 16, 22, 27, 33, 42, 46, 60};
    // The finest size must stay last and the three in this order: the column headings and the
    // index 2 used for the reference below rely on it.
    std::vector<int> const sizes{127, 255, 400};
    std::vector<Pair> some;
    // The numbers are positions in the table, not names: a pair inserted before one of them
    // changes which problem is run, and the largest, 60, needs at least 61 pairs.
    for (std::size_t k : chosen) some.push_back(table[k]);
    std::vector<std::vector<Outcome>> bySize;
    for (int n : sizes) {
      // For n = 127 the value is "2 127 127", given to all four work areas. Each size gets its own
      // folder, and bySize[j][i] is then pair chosen[i] at sizes[j].
      std::string const r = "2 " + std::to_string(n) + " " + std::to_string(n);
      bySize.push_back(solve(law, some, dir / ("grid" + std::to_string(n)),
                             {"WorkArea Resol.: " + r, "Left WorkArea Resol.: " + r, "Right WorkArea Resol.: " + r,
                              "Extension WorkArea Resol.: " + r},
                             program));
    }
    std::cout << "\n| # | pair | 127² | 255² | 400² | change 127→400 | change 255→400 |\n|---|---|---|---|---|---|---|\n";
    for (std::size_t i = 0; i < chosen.size(); ++i) {
      std::size_t const k = chosen[i];
      std::cout << "| " << k << " | " << table[k].name << " | ";
      std::vector<Outcome> g;
      for (std::size_t j = 0; j < sizes.size(); ++j) {
        g.push_back(bySize[j][i]);
        Outcome const& o = g.back();
        std::cout << (o.solved ? (o.checked.allPass() ? "" : "FAILS ") + o.checked.sequence() + " " +
                                     text(o.checked.middle)
                               : "refused: " + escape(o.why))
                  << " | ";
      }
      // The coarser two grids are each compared with the finest by the distance between middle
      // states. Where either run was refused there is no middle state to compare, and the cell
      // shows "-".
      for (std::size_t j : {0u, 1u}) {
        if (g[j].solved && g[2].solved)
          std::cout << number(reference::norm(g[j].checked.middle - g[2].checked.middle), 2) << " | ";
        else
          std::cout << "- | ";
      }
      std::cout << "\n";
    }
  }
  // Removes the scripts' folders and saved curves of this run. The exit status is 0 even when
  // pairs fail; failures show only in the printed lists.
  std::filesystem::remove_all(dir);
  return 0;
}

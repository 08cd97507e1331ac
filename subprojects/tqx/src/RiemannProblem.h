#pragma once
// The driver of the PDE solver: a Riemann problem with its physics, domain,
// mesh, initial jump and boundary conditions, marched in time by Newton steps
// of the implicit scheme until the final time, the domain's ends or a
// converged self-similar profile, and handed to a reporter on the way.
//
// Set-up: `setRPC` derives the domain, space step and time step (from the
// characteristic speeds of the two states when `autoDomain` is set; the
// run then shortens that step wherever the profile is faster, or, with
// `adaptTimeStep`, follows the profile's speeds) and refuses, with a
// message, a configuration on which the time loop would divide by zero or
// never end; `startCalc` does not run after a refused set-up. Results
// follow the library's convention: 1 success, 0 failure, -1 a limit was
// reached.

#include "Bdry.h"
#include "Discretization.h"
#include "Eigenproblem.h"
#include "Newton.h"
#include "PDEMemberConfig.h"
#include "PhysicsDataHolder.h"
#include "PhysicsTQX.h"
#include "Reporter.h"
#include "RiemannProblemConfig.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class RiemannProblem {
public:
  // Why the last run of the time loop ended.
  enum class StopReason {
    none,            // no run yet
    refused,         // the set-up was refused or the discretisation could not be built
    finalTime,       // the final time was reached
    stepCount,       // the given number of steps was done (domain not automatic)
    boundary,        // the solution moved at an end of the domain
    converged,       // the self-similar profile stopped changing
    newtonFailed,    // a linear solve failed or the iterate was not finite
    iterationLimit,  // Newton's iteration limit was reached
    stepCap          // the step cap of the run was reached
  };

  // Boundary slots: 0 left condition of the unknowns, 1 right, 2 left pressure
  // or velocity condition, 3 right pressure condition, 4 empty.
  RiemannProblem(PhysicsTQX& physics, Reporter& reporter, unsigned long nEq, unsigned long nCst, bool withPressure,
                 bool withVelocity);
  // With the caller's boundary conditions (five slots as above), which must
  // outlive the problem; the driver then never creates or deletes conditions.
  RiemannProblem(const std::vector<Bdry*>& boundaries, PhysicsTQX& physics, Reporter& reporter, unsigned long nEq,
                 unsigned long nCst, bool withPressure, bool withVelocity);
  virtual ~RiemannProblem();
  RiemannProblem(const RiemannProblem&) = delete;
  RiemannProblem& operator=(const RiemannProblem&) = delete;

  // Derives and stores a configuration; false (with a message on the error
  // stream, nothing stored, and `startCalc` refused until a configuration is
  // accepted) when it cannot be run.
  bool setRPC(RiemannProblemConfig config);
  RiemannProblemConfig getRPC() const { return config; }
  void setPDEMC(PDEMemberConfig pdeConfig);
  PDEMemberConfig getPDEMC() const { return pdeConfig; }
  // Whether the last `setRPC` was accepted.
  bool setUpAccepted() const { return accepted; }

  // minSpeed, maxSpeed and maxAbsSpeed from the states of the configuration.
  void setUpSpeedLimits(const RiemannProblemConfig& config);
  // The finite characteristic speeds at one state: re, im and finite are
  // resized to the number of unknowns' equations and only entries marked
  // finite hold a speed.
  void getEigenvalues(PhysicsDataHolder& h, Eigenproblem& e, std::vector<double>& state, double p, double v,
                      std::vector<double>& leftVectors, std::vector<double>& rightVectors, std::vector<double>& re,
                      std::vector<double>& im, std::vector<bool>& finite);
  // Least-squares Rankine-Hugoniot speed; NaN when the accumulations agree.
  double shockSpeed(const std::vector<double>& GL, const std::vector<double>& GR, const std::vector<double>& FL,
                    const std::vector<double>& FR) const;

  virtual void setInitialSolution();
  virtual void setUpBdryConditions();
  // Builds the discretisation and the Newton solver when needed; false, with
  // a message, when that or the initial pressure and velocity failed.
  bool load_dct();

  // The time loop from t0 (Newton tolerances tol1, tol2). Returns 1 when it
  // ended at the final time, the step count, the boundary or a converged
  // profile, 0 after a refused set-up or a failed step, -1 at Newton's
  // iteration limit or the step cap. A failed step leaves the solution and
  // the time at the last good level.
  int startCalc(std::string name, double t0, double tol1, double tol2, bool checkBoundary);
  // After every step: with an automatic domain, every `adaptationPeriod`
  // steps, the step is recomputed from the profile's speeds when
  // `adaptTimeStep` is set (updateCFLCondition), and otherwise shortened
  // where the profile is faster than the end states (limitTimeStep).
  virtual void adaptTimeMeshStpSize(unsigned long step, double t, double finalTime);
  // The step of the CFL number at the largest speed on the profile.
  void updateCFLCondition(double t, double finalTime);
  // The step of the configuration (from the end states' speeds) or, where
  // it is shorter, that of the CFL number at the largest speed on the
  // profile: the profile never runs above the CFL number asked for.
  void limitTimeStep();
  // The largest absolute characteristic speed over the cells whose state
  // differs noticeably from the preceding cell's (the lowest double
  // without a discretisation).
  double largestProfileSpeed();
  bool reachedBoundary(double tol);
  bool checkConvergence();
  double norm(const std::vector<double>& a) const;
  double norm(const std::vector<double>& a, const std::vector<double>& b) const;
  double norm(const std::vector<std::vector<double>>& A) const;
  double norm(const std::vector<std::vector<double>>& A, const std::vector<std::vector<double>>& B) const;
  // Restart of a converging calculation from half its time.
  void shrinkSolution();
  int continueCalc(std::string name, double tol1, double tol2);
  // Runs until the profile converged, with at most `maxRestarts` restarts.
  int solve(std::string name, double tol1, double tol2);
  void makeReport(bool final);
  void getSolution(std::vector<std::vector<double>>& solution, double& t) const;
  void getSpcMesh(std::vector<double>& mesh) const;

  // The step cap of a run: `stepCapFactor` times the configuration's number
  // of time levels, fixed when the run starts (a shrinking time step does not
  // move it).
  unsigned long stepCap() const;

  PhysicsTQX& physics;
  Reporter& reporter;
  unsigned long nEq;
  unsigned long nCst;
  unsigned long n;
  unsigned long nUnknowns;
  bool withPressure;
  bool withVelocity;
  bool callerBoundaries = false;
  std::vector<Bdry*> ownBoundaries;  // views of `owned`
  const std::vector<Bdry*>* boundaries;
  std::unique_ptr<Discretization> discretization;
  std::unique_ptr<Newton> newton;
  RiemannProblemConfig config;
  PDEMemberConfig pdeConfig;
  double t = 0;
  double dt = 0;  // the current time step of the run (the configuration keeps its own)
  double maxAbsSpeed = 0;
  double minSpeed = 0;
  double maxSpeed = 1.0;
  unsigned long checkCounter = 1;
  std::array<std::vector<std::vector<double>>, 2> profiles;  // previous, current
  double referenceNorm = 1.0;
  bool converged = false;

  unsigned long stepCapFactor = 100;
  unsigned long maxRestarts = 20;
  StopReason stopReason = StopReason::none;
  unsigned long steps = 0;  // steps of the last run

private:
  void construct();
  // Derives the configuration's values; false, with a message, when it
  // cannot be run.
  bool derive(RiemannProblemConfig& c);

  std::array<std::unique_ptr<Bdry>, 5> owned;
  bool accepted = false;
  // Scratch of the reports and of the last good time level.
  std::vector<std::vector<double>> reportSolution;
  std::vector<double> reportMesh;
  std::vector<double> goodPressure, goodVelocity;
};

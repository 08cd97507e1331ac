#pragma once
// The terms of the discretised equation of one cell (accumulation, flux,
// diffusion, reaction, constraint). Each adds its part, for the cell whose
// physics is in the holder, to the right-hand side (old time level), the
// left-hand side (new level, at the current Newton iterate) and the Jacobian
// of the left-hand side. Time weight theta: alpha weighs the new level,
// beta the old one.
//
// Pointer layout (n = nEq + nCst): rPrev, rHere, rNext are the n residual
// rows of cells i - 1, i, i + 1 (constraint rows first, equation k in row
// nCst + k); dLeft = u_i - u_{i-1}, dRight = u_{i+1} - u_i; jPrev, jHere,
// jNext the n x n diagonal Jacobian blocks of cells i - 1, i, i + 1;
// jUpPrev = d res_{i-1}/d u_i, jUpHere = d res_i/d u_{i+1},
// jLowHere = d res_i/d u_{i-1}, jLowNext = d res_{i+1}/d u_i: nEq x n blocks
// of the equation rows. A member writes rPrev, jPrev and jUpPrev from dLeft
// only and rNext, jNext and jLowNext from dRight only.
//
// The classes of the tree live here together: each is a handful of lines.

#include "PhysicsDataHolder.h"

#include <string>

class PDEMember {
public:
  explicit PDEMember(double theta, std::string name) : theta(theta), name(std::move(name)) {}
  virtual ~PDEMember() = default;

  virtual void AddMemberToRHS(PhysicsDataHolder& h, double* rPrev, double* rHere, double* rNext, double* dLeft,
                              double* dRight);
  virtual void AddMemberToLHS(PhysicsDataHolder& h, double* rPrev, double* rHere, double* rNext, double* dLeft,
                              double* dRight);
  virtual void AddMemberToJG(PhysicsDataHolder& h, double* jPrev, double* jHere, double* jNext, double* jUpPrev,
                             double* jUpHere, double* jLowHere, double* jLowNext, double* dLeft, double* dRight);
  virtual void SetLambda(PhysicsDataHolder& h, const double& dt);
  virtual void SetAlphaAndBeta(PhysicsDataHolder& h, const double& dx);

  double lambda = 0.0;
  double theta;
  double alpha = 0.0;
  double beta = 0.0;
  std::string name;
};

// G(u)/dt on both levels.
class Accumulation : public PDEMember {
public:
  Accumulation() : PDEMember(0.0, "accumulation") {}
  void AddMemberToRHS(PhysicsDataHolder&, double*, double*, double*, double*, double*) override;
  void AddMemberToLHS(PhysicsDataHolder&, double*, double*, double*, double*, double*) override;
  void AddMemberToJG(PhysicsDataHolder&, double*, double*, double*, double*, double*, double*, double*, double*,
                     double*) override;
  void SetLambda(PhysicsDataHolder&, const double& dt) override;
};

// Backward difference (F_i - F_{i-1})/dx, for flows to the right.
class Flux_UpWind : public PDEMember {
public:
  explicit Flux_UpWind(const double& theta) : PDEMember(theta, "flux") {}
  void AddMemberToRHS(PhysicsDataHolder&, double*, double*, double*, double*, double*) override;
  void AddMemberToLHS(PhysicsDataHolder&, double*, double*, double*, double*, double*) override;
  void AddMemberToJG(PhysicsDataHolder&, double*, double*, double*, double*, double*, double*, double*, double*,
                     double*) override;
  void SetAlphaAndBeta(PhysicsDataHolder&, const double& dx) override;
};

// Central difference (F_{i+1} - F_{i-1})/(2 dx).
class Flux_CentralDifference : public PDEMember {
public:
  explicit Flux_CentralDifference(const double& theta) : PDEMember(theta, "flux") {}
  void AddMemberToRHS(PhysicsDataHolder&, double*, double*, double*, double*, double*) override;
  void AddMemberToLHS(PhysicsDataHolder&, double*, double*, double*, double*, double*) override;
  void AddMemberToJG(PhysicsDataHolder&, double*, double*, double*, double*, double*, double*, double*, double*,
                     double*) override;
  void SetAlphaAndBeta(PhysicsDataHolder&, const double& dx) override;
};

// (B u_x)_x with the interface matrix the mean of the neighbouring cells' B;
// the Jacobian treats B as constant.
class Diffusion_Constant : public PDEMember {
public:
  explicit Diffusion_Constant(const double& theta) : PDEMember(theta, "diffusion") {}
  void AddMemberToRHS(PhysicsDataHolder&, double*, double*, double*, double*, double*) override;
  void AddMemberToLHS(PhysicsDataHolder&, double*, double*, double*, double*, double*) override;
  void AddMemberToJG(PhysicsDataHolder&, double*, double*, double*, double*, double*, double*, double*, double*,
                     double*) override;
  void SetAlphaAndBeta(PhysicsDataHolder&, const double& dx) override;
};

// The same term with the dependence of B on the cell's state in the Jacobian.
class Diffusion : public Diffusion_Constant {
public:
  explicit Diffusion(const double& theta) : Diffusion_Constant(theta) {}
  void AddMemberToJG(PhysicsDataHolder&, double*, double*, double*, double*, double*, double*, double*, double*,
                     double*) override;
};

class Reaction : public PDEMember {
public:
  explicit Reaction(const double& theta) : PDEMember(theta, "reaction") {}
  void AddMemberToRHS(PhysicsDataHolder&, double*, double*, double*, double*, double*) override;
  void AddMemberToLHS(PhysicsDataHolder&, double*, double*, double*, double*, double*) override;
  void AddMemberToJG(PhysicsDataHolder&, double*, double*, double*, double*, double*, double*, double*, double*,
                     double*) override;
  void SetAlphaAndBeta(PhysicsDataHolder&, const double& dx) override;
};

// theta H(u_new) + (1 - theta) H(u_old) = 0 on the constraint rows.
class Constraint : public PDEMember {
public:
  explicit Constraint(const double& theta) : PDEMember(theta, "constraint") {}
  void AddMemberToRHS(PhysicsDataHolder&, double*, double*, double*, double*, double*) override;
  void AddMemberToLHS(PhysicsDataHolder&, double*, double*, double*, double*, double*) override;
  void AddMemberToJG(PhysicsDataHolder&, double*, double*, double*, double*, double*, double*, double*, double*,
                     double*) override;
  void SetAlphaAndBeta(PhysicsDataHolder&, const double& dx) override;
};

// The constraint plus relaxation (H_new - H_old)/dt.
class RelaxedConstraint : public PDEMember {
public:
  RelaxedConstraint(const double& theta, double relaxation) : PDEMember(theta, "constraint"), relaxation(relaxation) {}
  void AddMemberToRHS(PhysicsDataHolder&, double*, double*, double*, double*, double*) override;
  void AddMemberToLHS(PhysicsDataHolder&, double*, double*, double*, double*, double*) override;
  void AddMemberToJG(PhysicsDataHolder&, double*, double*, double*, double*, double*, double*, double*, double*,
                     double*) override;
  void SetLambda(PhysicsDataHolder&, const double& dt) override;
  void SetAlphaAndBeta(PhysicsDataHolder&, const double& dx) override;

  double relaxation;
};

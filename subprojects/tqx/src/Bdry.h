#pragma once
// Boundary conditions. A condition replaces the equations of one end cell:
// the conservation-equation rows of the left or right end cell, a row of the
// scalar pressure equation, or the first velocity value. The discretisation
// assembles every cell as if the mesh were periodic, wires each condition's
// pointers into its arrays (`setPointers`) and calls `SetBoundaryCondition`
// at every assembly. `BCtype` tells the discretisation which linear solver
// fits: 1 block-tridiagonal, 2 with the second-order corner blocks, 0 cyclic;
// 3 marks a right end left to the scheme.
//
// The condition classes live here together: each is a few lines over the
// shared pointer layout of `Bdry`.

#include "PDEMember.h"
#include "PhysicsDataHolder.h"
#include "PhysicsTQX.h"

#include <vector>

class Bdry {
public:
  virtual ~Bdry() = default;

  // (x, t, t2, cell): position of the boundary cell, old time, new time, cell index.
  virtual void SetBoundaryCondition(double x, double t, double t2, unsigned long cell) = 0;

  void setPointers(double* U0, double* U1, double* UOld0, double* UOld1, double* rhs, double* J0, double* J1);
  void setPointers(double* U0, double* U1, double* U2, double* UOld0, double* UOld1, double* UOld2, double* rhs,
                   double* J0, double* J1, double* J2);

  double* U0 = nullptr;
  double* U1 = nullptr;
  double* U2 = nullptr;
  double* UOld0 = nullptr;
  double* UOld1 = nullptr;
  double* UOld2 = nullptr;
  double* rhs = nullptr;
  double* J0 = nullptr;
  double* J1 = nullptr;
  double* J2 = nullptr;
  std::vector<PDEMember*> members;  // the discretisation's terms, not owned
  int BCtype = 1;
};

// A u + B u_x + C = 0 on the equation rows, with one-sided differences and the
// time weight theta. A, B: nEq x n, C: nEq entries.
class PDE_RobinBC : public Bdry {
public:
  PDE_RobinBC(unsigned long nEq, unsigned long nCst, double dx, double theta, int type);
  // When A has fewer than nEq * n entries, the three vectors are diagonals.
  PDE_RobinBC(unsigned long nEq, unsigned long nCst, double dx, const std::vector<double>& A,
              const std::vector<double>& B, const std::vector<double>& C, double theta, int type);

  void SetBoundaryCondition(double x, double t, double t2, unsigned long cell) override;
  // Hook for derived conditions whose coefficients depend on position and time.
  virtual void SetBoundaryValues(double x, double t) { (void)x, (void)t; }

  double dx;
  unsigned long nEq, nCst, n;
  double theta;
  std::vector<double> A, B, C;

protected:
  // Coefficients of the one-sided difference: u_x ~ (c0 u_0 + c1 u_1 + c2 u_2)/(d dx).
  double c0 = -1, c1 = 1, c2 = 0, d = 1;
};

class PDE_RobinBC_FO_L : public PDE_RobinBC {
public:
  PDE_RobinBC_FO_L(unsigned long nEq, unsigned long nCst, double dx, double theta);
  PDE_RobinBC_FO_L(unsigned long nEq, unsigned long nCst, double dx, const std::vector<double>& A,
                   const std::vector<double>& B, const std::vector<double>& C, double theta);
};

class PDE_RobinBC_FO_R : public PDE_RobinBC {
public:
  PDE_RobinBC_FO_R(unsigned long nEq, unsigned long nCst, double dx, double theta);
  PDE_RobinBC_FO_R(unsigned long nEq, unsigned long nCst, double dx, const std::vector<double>& A,
                   const std::vector<double>& B, const std::vector<double>& C, double theta);
};

class PDE_RobinBC_SO_L : public PDE_RobinBC {
public:
  PDE_RobinBC_SO_L(unsigned long nEq, unsigned long nCst, double dx, double theta);
  PDE_RobinBC_SO_L(unsigned long nEq, unsigned long nCst, double dx, const std::vector<double>& A,
                   const std::vector<double>& B, const std::vector<double>& C, double theta);
};

class PDE_RobinBC_SO_R : public PDE_RobinBC {
public:
  PDE_RobinBC_SO_R(unsigned long nEq, unsigned long nCst, double dx, double theta);
  PDE_RobinBC_SO_R(unsigned long nEq, unsigned long nCst, double dx, const std::vector<double>& A,
                   const std::vector<double>& B, const std::vector<double>& C, double theta);
};

// alpha p + beta p_x = gamma on the first or last row of the pressure equation.
class Pressure_RobinBC : public Bdry {
public:
  Pressure_RobinBC(double dx, double c0, double c1, double c2, int type);
  void SetBoundaryCondition(double x, double t, double t2, unsigned long cell) override;
  virtual void SetBoundaryValues(double* u0, double* u1, double x, double t) { (void)u0, (void)u1, (void)x, (void)t; }

  double dx;
  double alpha = 1.0;
  double beta = 0.0;
  double gamma = 0.0;

protected:
  // p_x ~ (c0 p_0 + c1 p_1 + c2 p_2)/dx
  double c0, c1, c2;
};

class Pressure_RobinBC_FO_L : public Pressure_RobinBC {
public:
  explicit Pressure_RobinBC_FO_L(double dx) : Pressure_RobinBC(dx, -1.0, 1.0, 0.0, 1) {}
};

class Pressure_RobinBC_FO_R : public Pressure_RobinBC {
public:
  explicit Pressure_RobinBC_FO_R(double dx) : Pressure_RobinBC(dx, 1.0, -1.0, 0.0, 1) {}
};

// Second-order forms; they write the corner blocks, so they go with the
// solver of type 2.
class Pressure_RobinBC_SO : public Pressure_RobinBC {
public:
  Pressure_RobinBC_SO(double dx, double c0, double c1, double c2) : Pressure_RobinBC(dx, c0, c1, c2, 2) {}
  void SetBoundaryCondition(double x, double t, double t2, unsigned long cell) override;
  virtual void SetBoundaryValues(double* u0, double* u1, double* u2, double x, double t) {
    (void)u0, (void)u1, (void)u2, (void)x, (void)t;
  }
};

class Pressure_RobinBC_SO_L : public Pressure_RobinBC_SO {
public:
  explicit Pressure_RobinBC_SO_L(double dx) : Pressure_RobinBC_SO(dx, -1.5, 2.0, -0.5) {}
};

class Pressure_RobinBC_SO_R : public Pressure_RobinBC_SO {
public:
  explicit Pressure_RobinBC_SO_R(double dx) : Pressure_RobinBC_SO(dx, 1.5, -2.0, 0.5) {}
};

// Sets the first cell's velocity.
class Velocity_WithoutPressure_L : public Bdry {
public:
  Velocity_WithoutPressure_L() = default;
  void SetBoundaryCondition(double x, double t, double t2, unsigned long cell) override;
  virtual void SetBoundaryValues(double* u0, double* u1, double x, double t) { (void)u0, (void)u1, (void)x, (void)t; }

  double value = 0.0;
};

// The boundary cell is assembled like an interior cell whose outer neighbour
// is a ghost point carrying the boundary cell's state but the prescribed flux;
// diffusion terms are left out.
class PrescribedFlux : public Bdry {
public:
  PrescribedFlux(unsigned long nEq, unsigned long nCst, PhysicsTQX* physics, std::vector<double> flux, double spacing,
                 double p, double v, bool left);
  void SetBoundaryCondition(double x, double t, double t2, unsigned long cell) override;

  unsigned long nEq, nCst, n;
  PhysicsTQX* physics;
  std::vector<double> flux;
  double spacing, p, v;

private:
  bool left;
  PhysicsDataHolder holder;
  std::vector<double> sink, row, block, coupling;
};

class PrescribedFlux_L : public PrescribedFlux {
public:
  PrescribedFlux_L(unsigned long nEq, unsigned long nCst, PhysicsTQX* physics, std::vector<double> flux,
                   double spacing, double p, double v)
      : PrescribedFlux(nEq, nCst, physics, std::move(flux), spacing, p, v, true) {}
};

class PrescribedFlux_R : public PrescribedFlux {
public:
  PrescribedFlux_R(unsigned long nEq, unsigned long nCst, PhysicsTQX* physics, std::vector<double> flux,
                   double spacing, double p, double v)
      : PrescribedFlux(nEq, nCst, physics, std::move(flux), spacing, p, v, false) {}
};

// The right end keeps the equations of the scheme.
class NoBoundaryCondition : public Bdry {
public:
  NoBoundaryCondition() { BCtype = 3; }
  void SetBoundaryCondition(double, double, double, unsigned long) override {}
};

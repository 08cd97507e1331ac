#pragma once
// Which terms the discretised equation holds, and their time weights
// (1 fully implicit, 0 fully explicit). Filled by the application and passed
// by value; the defaults are the driver's.

struct PDEMemberConfig {
  bool flux = true;               // include the flux term
  bool upwind = true;             // upwind flux, else central difference
  bool diffusion = true;          // include the diffusion term
  bool constantDiffusion = true;  // diffusion without the derivative of B in the Jacobian
  bool reaction = true;           // include the reaction term
  bool relaxedConstraint = false; // relaxed constraint, else strict
  double fluxTheta = 0.5;
  double diffusionTheta = 0.5;
  double reactionTheta = 0.5;
  double constraintTheta = 1.0;
  double relaxation = 0.0;        // relaxation parameter of the relaxed constraint
};

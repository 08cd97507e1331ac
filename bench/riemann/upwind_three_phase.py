"""The Riemann problem of the three-phase law between two states by the
explicit first-order upwind scheme in numpy, as a yardstick for the
program's own Riemann solution (bench_riemann_solution).

U = (sw, so), sg = 1 - sw - so, quadratic relative permeabilities
kr_i = s_i^2, the program's default viscosities, no gravity, G(U) = U:

    F_w = lambda_w / lambda,  F_o = lambda_o / lambda,
    lambda_i = s_i^2 / mu_i,  lambda = lambda_w + lambda_o + lambda_g.

Both characteristic speeds are non-negative in the saturation triangle, so
the upwind flux of a cell face is the flux of the cell on its left:

    U_i^{n+1} = U_i^n - dt / dx (F(U_i^n) - F(U_{i-1}^n)).

The jump sits at x = 0.1 of [0, 1]; the run ends when the fastest
characteristic speed of the triangle has gone 0.8 across, with a time step
at Courant number 0.9 of that speed. The fastest speed is taken once from
difference quotients of F on a lattice of the triangle.

    upwind_three_phase.py SWL SOL SWR SOR [CELLS [REPETITIONS]]

prints the processor time of the run (the speed estimate and the time
loop, not the start of Python) in milliseconds, the best of REPETITIONS
runs (default 5) as the program's benchmarks take, and the number of
steps.
"""
import sys
import time

import numpy as np

MUW, MUO, MUG = 0.3333333333333333, 0.3333433333333333, 0.3333233333333333


def flux(sw, so):
    sg = 1.0 - sw - so
    lw = sw * sw / MUW
    lo = so * so / MUO
    lg = sg * sg / MUG
    total = lw + lo + lg
    return lw / total, lo / total


def fastest_speed(n=60, h=1e-6):
    """The largest eigenvalue of DF on a lattice of the triangle's interior."""
    t = (np.arange(n) + 0.5) / n
    sw, so = np.meshgrid(t, t)
    inside = sw + so < 1.0 - 2 * h
    sw, so = sw[inside], so[inside]
    fw, fo = flux(sw, so)
    fw_w, fo_w = flux(sw + h, so)
    fw_o, fo_o = flux(sw, so + h)
    a, b = (fw_w - fw) / h, (fw_o - fw) / h
    c, d = (fo_w - fo) / h, (fo_o - fo) / h
    half_trace = 0.5 * (a + d)
    disc = np.maximum(half_trace * half_trace - (a * d - b * c), 0.0)
    return float(np.max(half_trace + np.sqrt(disc)))


def run(left, right, cells):
    dx = 1.0 / cells
    x = (np.arange(cells) + 0.5) * dx
    sw = np.where(x < 0.1, left[0], right[0])
    so = np.where(x < 0.1, left[1], right[1])
    speed = fastest_speed()
    dt = 0.9 * dx / speed
    steps = int(np.ceil(0.8 / speed / dt))
    ratio = dt / dx
    for _ in range(steps):
        fw, fo = flux(sw, so)
        # The left boundary keeps the left state: its flux enters cell 0.
        dw = np.diff(fw, prepend=fw[0])
        do = np.diff(fo, prepend=fo[0])
        sw = sw - ratio * dw
        so = so - ratio * do
    return sw, so, steps


def main():
    args = [float(a) for a in sys.argv[1:5]]
    cells = int(sys.argv[5]) if len(sys.argv) > 5 else 1000
    repetitions = int(sys.argv[6]) if len(sys.argv) > 6 else 5
    best = float("inf")
    for _ in range(repetitions):
        start = time.process_time()
        _, _, steps = run(args[0:2], args[2:4], cells)
        best = min(best, time.process_time() - start)
    print(f"{1e3 * best:.3f} {steps}")


if __name__ == "__main__":
    main()

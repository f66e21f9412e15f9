#!/usr/bin/env python3
"""Tanks of known parts, the frequencies they give, and what alignment must make of them, at 40
digits. Writes tests/calc/AlignmentCases.h:

    python3 tests/calc/models/align_model.py > tests/calc/AlignmentCases.h

The tank: L in parallel with C4 and with C1 in series with (C2 || C3(r)); f = 1/(2 pi sqrt(L C))
in kHz for L in uH and C in pF. Inputs are doubles (printed exactly); the points are the true
tank's frequencies rounded to doubles, printed with 17 significant digits."""

import random

import mpmath as mp

mp.mp.dps = 40
K = 4 * mp.pi ** 2
LAWS = ["slc", "slw", "slf", "log"]


def c3(law, cmin, cmax, r):
    cmin, cmax = mp.mpf(cmin), mp.mpf(cmax)
    if law == "slc":
        return cmax - r * (cmax - cmin)
    if law == "slw":
        return (mp.sqrt(cmax) - r * (mp.sqrt(cmax) - mp.sqrt(cmin))) ** 2
    if law == "slf":
        return 1 / (1 / mp.sqrt(cmax) + r * (1 / mp.sqrt(cmin) - 1 / mp.sqrt(cmax))) ** 2
    return cmax * (cmin / cmax) ** r


def total(c1, c2, c4, x):
    return c4 + c1 * (c2 + x) / (c1 + c2 + x)


def freq(L, c1, c2, c4, x):
    return 1 / (2 * mp.pi * mp.sqrt(L * 1e-6 * total(c1, c2, c4, x) * mp.mpf("1e-12"))) / 1000


def band_c2(c1, c4, cmin, cmax, fmin, fmax):
    """C2 with Ctot(CMax)/Ctot(CMin) = (fmax/fmin)^2, by bisection above the pole."""
    q = (mp.mpf(fmax) / fmin) ** 2
    g = lambda c2: total(c1, c2, c4, cmax) - q * total(c1, c2, c4, cmin)
    lo = -mp.mpf(c1) - cmin
    hi = lo + 1
    while g(hi) > 0:
        hi = lo + 2 * (hi - lo)
    for _ in range(300):
        mid = (lo + hi) / 2
        if g(mid) > 0:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def band_l1(c1, c2, c4, cmax, fmin):
    return 1 / (K * (mp.mpf(fmin) * 1000) ** 2 * total(c1, c2, c4, cmax) * mp.mpf("1e-12")) * 1e6


def adjustment(tank, d):
    """The C2 and L1 that bring the tank (C1, C4 as they are) to the band, and the targets."""
    L, c1, c2, c4 = tank
    cmin, cmax = mp.mpf(d["CMin"]), mp.mpf(d["CMax"])
    c2new = band_c2(c1, c4, cmin, cmax, d["FMin"], d["FMax"])
    l1new = band_l1(c1, c2new, c4, cmax, d["FMin"])
    core = freq(l1new, c1, c2, c4, c3(d["law"], d["CMin"], d["CMax"], 0))
    return {"core": core, "L1new": l1new, "L1Pct": (l1new / L - 1) * 100, "C2new": c2new, "C2pF": c2new - c2}


def design(rng):
    while True:
        fmin = float(mp.mpf(10) ** rng.uniform(2, 4.5))
        fmax = fmin * rng.uniform(1.05, 1.6)
        cmin = rng.uniform(5, 30)
        cmax = rng.uniform(150, 500)
        c4 = rng.uniform(0, 300)
        c1 = rng.choice([100, 150, 220, 330, 470, 680, 1000, 1500, 2200, 3300])
        law = rng.choice(LAWS)
        c2 = band_c2(c1, c4, cmin, cmax, fmin, fmax)
        if c2 > 30:
            l1 = band_l1(c1, c2, c4, cmax, fmin)
            return {"FMin": fmin, "FMax": fmax, "CMin": cmin, "CMax": cmax, "law": law, "C1": float(c1),
                    "C2": float(c2), "C4": c4, "L1": float(l1)}


def points(tank, d, rotations):
    L, c1, c2, c4 = tank
    return [(rot, float(freq(L, c1, c2, c4, c3(d["law"], d["CMin"], d["CMax"], mp.mpf(rot) / 100))))
            for rot in rotations]


def least_squares(d, pts, c1, start, fit_c4):
    """Gauss-Newton on e = f/F - 1 over L, C2 (and C4), Jacobian by numerical differentiation."""
    xs = [c3(d["law"], d["CMin"], d["CMax"], mp.mpf(r) / 100) for r, _ in pts]
    p = [mp.mpf(v) for v in start]
    n = 3 if fit_c4 else 2

    def resid(q):
        full = q + p[n:] if n < 3 else q
        return [freq(full[0], c1, full[1], full[2], x) / F - 1 for x, (_, F) in zip(xs, pts)]

    for _ in range(100):
        e = resid(p[:n])
        J = mp.matrix(len(pts), n)
        for j in range(n):
            for i in range(len(pts)):
                def one(v, i=i, j=j):
                    q = list(p[:n])
                    q[j] = v
                    return resid(q)[i]
                J[i, j] = mp.diff(one, p[j])
        A = J.T * J
        step = mp.lu_solve(A, -(J.T * mp.matrix(e)))
        for j in range(n):
            p[j] += step[j]
        if max(abs(step[j]) / (abs(p[j]) + c1) for j in range(n)) < mp.mpf("1e-32"):
            e = resid(p[:n])
            ssr = sum(v * v for v in e)
            sigma = mp.sqrt(ssr / (len(pts) - n) * mp.inverse(A)[n - 1, n - 1]) if len(pts) > n else None
            return p, sigma
    return None, None


def tank_text(t):
    return "{%s}" % ", ".join(mp.nstr(v, 25) for v in t)


def case_text(name, d, true, pts, fitted, adj, c4fitted):
    rot = ", ".join("%.17g" % r for r, _ in pts)
    khz = ", ".join("%.17g" % f for _, f in pts)
    return ("    {\"%s\", {%r, %r}, \"%s\", %r, %r, %r, %r, %r, %r,\n     %s,\n     {%s},\n     {%s},\n"
            "     %s,\n     {%s, %s, %s, %s, %s}, %s},\n") % (
        name, d["FMin"], d["FMax"], d["law"], d["CMin"], d["CMax"], d["C1"], d["C2"], d["C4"], d["L1"],
        tank_text(true), rot, khz, tank_text(fitted), mp.nstr(adj["core"], 25), mp.nstr(adj["L1new"], 25),
        mp.nstr(adj["L1Pct"], 25), mp.nstr(adj["C2new"], 25), mp.nstr(adj["C2pF"], 25),
        "true" if c4fitted else "false")


def main():
    rng = random.Random(20270101)
    out = []
    out.append("// Generated by tests/calc/models/align_model.py: do not edit.\n#pragma once\n\n"
               "#include \"calc/Interval.h\"\n\n#include <vector>\n\n// clang-format off\n"
               "// A design, the true tank {L1, C1, C2, C4}, the points it gives, the tank the fit must\n"
               "// find {L1, C1, C2, C4}, and the adjustment {coreTargetKHz, L1, L1Pct, C2, C2pF}.\n"
               "struct AlignmentCase {\n    const char *name;\n    calc::Band band;\n    const char *law;\n"
               "    double CMin, CMax, C1, C2, C4, L1;\n    double truth[4];\n    std::vector<double> rotations;\n"
               "    std::vector<double> kHz;\n    double fitted[4];\n    double adjust[5];\n    bool C4Fitted;\n};\n\n")

    def make(kind, count, c1_off, c4_stray, noise, rotations_of):
        made = []
        while len(made) < count:
            d = design(rng)
            c1 = d["C1"] * (1 + rng.uniform(-0.1, 0.1)) if c1_off else d["C1"]
            c4 = d["C4"] + (rng.uniform(0, 20) if c4_stray else 0)
            true = (d["L1"] * (1 + rng.uniform(-0.1, 0.1)), c1, d["C2"] + rng.uniform(0, 20), c4)
            pts = points(true, d, rotations_of())
            if noise:
                pts = [(r, f * (1 + rng.uniform(-noise, noise))) for r, f in pts]
            c1n = mp.mpf(d["C1"])
            # The equivalent tank with C1 at its nominal value.
            L, c1t, c2t, c4t = (mp.mpf(v) for v in true)
            fitted = (L * (c1t / c1n) ** 2, c1n, c2t + c1t - c1n, (c4t + c1t) * (c1n / c1t) ** 2 - c1n)
            c4fitted = len(pts) >= 3
            if noise:
                p, sigma = least_squares(d, pts, c1n, (fitted[0], fitted[2], fitted[3]), True)
                if p is None or abs(sigma / p[2] - 1) < 0.25:
                    continue  # no clear interior minimum or a borderline call: not a case to pin
                c4fitted = sigma <= abs(p[2])
                if not c4fitted:
                    p, _ = least_squares(d, pts, c1n, (fitted[0], fitted[2], mp.mpf(d["C4"])), False)
                    if p is None:
                        continue
                    p = [p[0], p[1], mp.mpf(d["C4"])]
                fitted = (p[0], c1n, p[1], p[2])
            made.append(case_text("%s %d" % (kind, len(made) + 1), d, true, pts, fitted,
                                  adjustment((fitted[0], c1n, fitted[2], fitted[3]), d), c4fitted))
        return made

    outer = lambda: [rng.uniform(0, 10), rng.uniform(90, 100)]
    spread = lambda n: lambda: sorted(rng.uniform(100 * i / n, 100 * (i + 1) / n) for i in range(n))
    groups = [
        ("TwoPoints", make("two points", 6, False, False, 0, outer)),
        ("ThreePoints", make("three points", 6, False, True, 0, spread(3))),
        ("ThreePointsC1Off", make("C1 off", 6, True, True, 0, spread(3))),
        ("Noisy", make("noisy", 6, False, True, 0.0005, spread(5))),
    ]
    for name, cases in groups:
        out.append("inline const AlignmentCase %sCases[] = {\n%s};\n\n" % (name, "".join(cases)))
    out.append("// clang-format on\n")
    print("".join(out), end="")


if __name__ == "__main__":
    main()

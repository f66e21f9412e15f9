#!/usr/bin/env python3
"""The tank's temperature drift and its compensation in 40-digit arithmetic, for random tanks
and coefficient sets. Writes the table tests/calc/DriftModelCases.h (run from the repository's
root, or give the output path), formatted with clang-format-14 where it is installed.

The tank: L1 ∥ C4 ∥ (C1 in series with C2 ∥ C3). At the variable capacitor's Cv:
Cb = C2 + Cv, Cs = C1·Cb/(C1 + Cb), Ct = C4 + Cs; f = 1/(2π·√(L1·Ct)).
The weights w4 = C4/Ct, w1 = Cs²/(C1·Ct), wb = Cs²/(Cb·Ct), w2 = wb·C2/Cb, w3 = wb·Cv/Cb;
drift Δf/f per kelvin = −½·(αL + Σ w·α).
"""
import random
import shutil
import subprocess
import sys

from mpmath import mp, mpf, sqrt, pi, log

mp.dps = 40

CLASSES = [("NP0", 0), ("P100", 100), ("N150", -150), ("N220", -220), ("N330", -330), ("N470", -470),
           ("N750", -750), ("N1500", -1500), ("PS", -150), ("SM", 50)]
SERIES = {
    "E6": ([10, 15, 22, 33, 47, 68], 20),
    "E12": ([10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82], 10),
    "E24": ([10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91], 5),
}
PARTS = ["L1", "C1", "C2", "C3", "C4"]

HEADER = """#include "calc/Interval.h"
#include "calc/drift/Compensation.h"
#include "calc/drift/TempClass.h"
#include "calc/parts/Series.h"
#include "calc/tank/PlateLaw.h"

#include <optional>

struct ModelFit {
    double CcStandard, rest, fixed; // pF; fixed only with a trim
    calc::Interval trimmer;         // pF, with a trim
    calc::EdgeDrift exact, standard;
    bool edgeWorse;
};

struct ModelPlace {
    std::optional<calc::CompensationRefusal> refusal;
    double Cc; // pF; 0 where there is none
    std::optional<calc::TempClass> wouldDo;
    ModelFit fit; // without a refusal
};

struct ModelTank {
    double C1, C2, C4, L1; // pF, µH
};

struct DriftModelCase {
    ModelTank tank;
    calc::PlateLaw law;
    double CMin, CMax;
    calc::Band band;
    double alpha[5]; // ppm/K, L1, C1, C2, C3, C4
    calc::TempClass compensating;
    calc::Series series;
    std::optional<calc::C2Trim> trim;
    double low, mid, high, midKHz, midRotation; // Hz/K, kHz, rotation
    double weights[5], shares[5];               // Hz/K, in the parts' order
    ModelPlace inC2, inC4;
    std::optional<calc::CompensationPlace> recommended;
    double measuredHzPerK, measuredKHz; // the drift with alpha[0] at a frequency of the travel
};

using Refusal = calc::CompensationRefusal;
using calc::PlateLaw;
using calc::Series;

"""


def series_values(name):
    tenths = SERIES[name][0]
    values = [mpf(m) / 10 for m in tenths]
    for n in range(0, 6):
        values += [mpf(m) * 10 ** n for m in tenths]
    return values


class Tank:
    def __init__(self, C1, C2, C4, L1, CMin, CMax, law):
        self.C1, self.C2, self.C4, self.L1 = C1, C2, C4, L1
        self.CMin, self.CMax, self.law = CMin, CMax, law

    def total(self, Cv):
        Cb = self.C2 + Cv
        return self.C4 + self.C1 * Cb / (self.C1 + Cb)

    def f(self, Cv):  # kHz
        return 1 / (2 * pi * sqrt(self.L1 * mpf("1e-6") * self.total(Cv) * mpf("1e-12"))) / 1000

    def Cv_at(self, kHz):
        Ct = 1 / ((2 * pi * kHz * 1000) ** 2 * self.L1 * mpf("1e-6")) / mpf("1e-12")
        Cs = Ct - self.C4
        return self.C1 * Cs / (self.C1 - Cs) - self.C2

    def weights(self, Cv):
        Cb = self.C2 + Cv
        Cs = self.C1 * Cb / (self.C1 + Cb)
        Ct = self.C4 + Cs
        wb = Cs ** 2 / (Cb * Ct)
        return {"C4": self.C4 / Ct, "C1": Cs ** 2 / (self.C1 * Ct), "C2": wb * self.C2 / Cb, "C3": wb * Cv / Cb,
                "wb": wb, "Cb": Cb, "Ct": Ct}

    def rotation(self, Cv):
        a, b = self.CMax, self.CMin
        if self.law == "Slc":
            return (a - Cv) / (a - b)
        if self.law == "Slw":
            return (sqrt(a) - sqrt(Cv)) / (sqrt(a) - sqrt(b))
        if self.law == "Slf":
            return (1 / sqrt(Cv) - 1 / sqrt(a)) / (1 / sqrt(b) - 1 / sqrt(a))
        return log(Cv / a) / log(b / a)


def drift_hz(tank, alpha, Cv, extra=0):
    """Hz/K at Cv; `extra` adds to Σ w·α (a compensating part)."""
    w = tank.weights(Cv)
    s = alpha["L1"] + sum(w[p] * alpha[p] for p in ["C1", "C2", "C3", "C4"]) + extra
    return -s / 2 * mpf("1e-6") * tank.f(Cv) * 1000


def compensate(tank, alpha, mid_Cv, place, cls_ppm, series, trim, before):
    cap = tank.C2 if place == "C2" else tank.C4
    rest = alpha[place]
    step = cls_ppm - rest
    if cap == 0:
        return {"refusal": "NoCapacitor"}
    if step == 0:
        return {"refusal": "SameClass"}

    def per_pf(Cv):
        w = tank.weights(Cv)
        return w["wb"] / w["Cb"] if place == "C2" else 1 / w["Ct"]

    w = tank.weights(mid_Cv)
    s0 = alpha["L1"] + sum(w[p] * alpha[p] for p in ["C1", "C2", "C3", "C4"])
    Cc = -s0 / (per_pf(mid_Cv) * step)
    if Cc < 0:
        return {"refusal": "DriftPositive" if s0 < 0 else "DriftNegative", "Cc": Cc}
    if Cc > cap:
        needed = -s0 / (per_pf(mid_Cv) * cap)
        would = None
        for name, ppm in CLASSES:
            d = ppm - rest
            if d * needed > 0 and abs(d) >= abs(needed) and (would is None or abs(d) < abs(would[1] - rest)):
                would = (name, ppm)
        return {"refusal": "TooLarge", "Cc": Cc, "wouldDo": would[0] if would else None}
    values = series_values(series)
    if place == "C2" and trim:
        lo, hi, tol = trim
        t = mpf(tol) / 100
        fits = lambda v: v * (1 + t) <= lo
    else:
        fits = lambda v: v <= cap
    std = mpf(0)
    for v in values:
        if fits(v) and abs(v - Cc) < abs(std - Cc):
            std = v
    out = {"Cc": Cc, "CcStandard": std, "rest": cap - std}
    if place == "C2" and trim:
        F = mpf(0)
        for v in values:
            if fits(std + v):
                F = v
        out["fixed"] = F
        out["trimmer"] = (lo - (std + F) * (1 + t), hi - (std + F) * (1 - t))
    edges = [tank.CMax, tank.CMin]
    out["exact"] = [drift_hz(tank, alpha, Cv, per_pf(Cv) * Cc * step) for Cv in edges]
    out["standard"] = [drift_hz(tank, alpha, Cv, per_pf(Cv) * std * step) for Cv in edges]
    out["edgeWorse"] = any(abs(out["standard"][i]) > abs(before[i]) for i in range(2))
    return out


def analyse(tank, band, alpha, cls_ppm, series, trim):
    f0, f1 = tank.f(tank.CMax), tank.f(tank.CMin)
    wanted = (band[0] + band[1]) / 2
    mid_f = wanted if f0 <= wanted <= f1 else (f0 + f1) / 2
    mid_Cv = tank.Cv_at(mid_f)
    r = {"low": drift_hz(tank, alpha, tank.CMax), "mid": drift_hz(tank, alpha, mid_Cv),
         "high": drift_hz(tank, alpha, tank.CMin), "midKHz": mid_f, "midRotation": tank.rotation(mid_Cv)}
    w = tank.weights(mid_Cv)
    weight = {"L1": mpf(1), "C1": w["C1"], "C2": w["C2"], "C3": w["C3"], "C4": w["C4"]}
    r["budget"] = [(weight[p], -weight[p] * alpha[p] / 2 * mpf("1e-6") * mid_f * 1000) for p in PARTS]
    before = [r["low"], r["high"]]
    r["C2"] = compensate(tank, alpha, mid_Cv, "C2", cls_ppm, series, trim, before)
    r["C4"] = compensate(tank, alpha, mid_Cv, "C4", cls_ppm, series, trim, before)
    worse = {p: max(abs(r[p]["standard"][0]), abs(r[p]["standard"][1])) for p in ["C2", "C4"] if "standard" in r[p]}
    r["recommended"] = None
    if "C2" in worse and ("C4" not in worse or worse["C2"] <= worse["C4"]):
        r["recommended"] = "C2"
    elif "C4" in worse:
        r["recommended"] = "C4"
    return r


def num(x):
    return mp.nstr(mpf(x), 25, min_fixed=-30, max_fixed=30) if x is not None else "0"


def case(rng):
    loguniform = lambda lo, hi: mpf(lo) * (mpf(hi) / lo) ** mpf(rng.random())
    rounded = lambda x: mpf(float(x))  # the doubles the test hands over
    law = rng.choice(["Slc", "Slw", "Slf", "Log"])
    CMin = rounded(3 + 27 * mpf(rng.random()))
    tank = Tank(rounded(loguniform(20, 5000)), rounded(0 if rng.random() < 0.08 else loguniform(1, 2000)),
                rounded(0 if rng.random() < 0.08 else loguniform(1, 1000)), rounded(loguniform(0.5, 500)), CMin,
                rounded(loguniform(100, 600)), law)
    f0, f1 = tank.f(tank.CMax), tank.f(tank.CMin)
    band = (rounded(f0), rounded(f1)) if rng.random() < 0.75 else (rounded(f1 * mpf("1.1")), rounded(f1 * mpf("1.3")))
    pick = lambda: 0 if rng.random() < 0.75 else rng.choice(CLASSES)[1]
    alpha = {"L1": rounded(-20 + 170 * mpf(rng.random())), "C1": mpf(pick()), "C2": mpf(pick()),
             "C3": mpf(rng.choice([50, 50, 20, 120])), "C4": mpf(pick())}
    cls = rng.choice(CLASSES[2:8] * 3 + [CLASSES[1], CLASSES[9], CLASSES[0]])
    series = rng.choice(list(SERIES))
    trim = None
    if rng.random() < 0.6 and tank.C2 > 0:
        trim = (rounded(tank.C2 * (1 - mpf(rng.uniform(0.01, 0.1)))), rounded(tank.C2 * (1 + mpf(rng.uniform(0.01, 0.1)))),
                SERIES[series][1])
    measured_f = rounded(f0 + (f1 - f0) * mpf(rng.random()))
    measured = drift_hz(tank, alpha, tank.Cv_at(measured_f))
    return tank, band, alpha, cls, series, trim, measured_f, measured


def place_text(p):
    if "refusal" in p:
        would = "calc::TempClass::" + p["wouldDo"] if p.get("wouldDo") else "std::nullopt"
        return "{Refusal::%s, %s, %s, {}}" % (p["refusal"], num(p.get("Cc")), would)
    trimmer = "{%s, %s}" % (num(p["trimmer"][0]), num(p["trimmer"][1])) if "trimmer" in p else "{0, 0}"
    return ("{std::nullopt, %s, std::nullopt, {%s, %s, %s, %s, {%s, %s}, {%s, %s}, %s}}"
            % (num(p["Cc"]), num(p["CcStandard"]), num(p["rest"]), num(p.get("fixed")), trimmer, num(p["exact"][0]),
               num(p["exact"][1]), num(p["standard"][0]), num(p["standard"][1]), "true" if p["edgeWorse"] else "false"))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "tests/calc/DriftModelCases.h"
    rng = random.Random(34)
    lines = []
    for _ in range(40):
        tank, band, alpha, cls, series, trim, mf, md = case(rng)
        r = analyse(tank, band, alpha, mpf(cls[1]), series, trim)
        trim_text = "calc::C2Trim{{%s, %s}, %s}" % (num(trim[0]), num(trim[1]), num(trim[2])) if trim else "std::nullopt"
        rec = "calc::CompensationPlace::" + r["recommended"] if r["recommended"] else "std::nullopt"
        lines.append(
            "    {{%s, %s, %s, %s}, PlateLaw::%s, %s, %s, {%s, %s},\n"
            "     {%s, %s, %s, %s, %s}, calc::TempClass::%s, Series::%s, %s,\n"
            "     %s, %s, %s, %s, %s,\n"
            "     {%s},\n"
            "     {%s},\n"
            "     %s,\n"
            "     %s,\n"
            "     %s, %s, %s},"
            % (num(tank.C1), num(tank.C2), num(tank.C4), num(tank.L1), tank.law, num(tank.CMin), num(tank.CMax),
               num(band[0]), num(band[1]), *[num(alpha[p]) for p in PARTS], cls[0], series, trim_text,
               num(r["low"]), num(r["mid"]), num(r["high"]), num(r["midKHz"]), num(r["midRotation"]),
               ", ".join(num(b[0]) for b in r["budget"]), ", ".join(num(b[1]) for b in r["budget"]),
               place_text(r["C2"]), place_text(r["C4"]), rec, num(md), num(mf)))
    with open(out, "w", encoding="utf-8") as f:
        f.write("// Generated by tests/calc/models/drift_model.py: do not edit by hand.\n"
                "// Random tanks and coefficient sets with their drift and compensation in 40-digit arithmetic.\n"
                "#pragma once\n\n" + HEADER +
                "inline const DriftModelCase DriftModelCases[] = {\n")
        f.write("\n".join(lines))
        f.write("\n};\n")
    # As the repository's format check wants every C++ file.
    if shutil.which("clang-format-14"):
        subprocess.run(["clang-format-14", "-i", out], check=True)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The built tuner-calc run as a person or a script runs it: its streams, its exit status, its files.
The report's own layout is the calculation library's test; here one line of it is enough.

Usage: tuner_calc_test.py TUNER_CALC [TestClass ...]
"""
import json
import math
import os
import re
import resource
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import unittest

TOOL = None
EXAMPLE = ["--band", "500", "600", "--cvar", "10", "365", "--l1", "200", "--c4", "100"]
USAGE_FIRST = "Использование: tuner-calc --band FMIN FMAX (--cvar CMIN CMAX|--cvar-table FILE)"
C1_LINE = "Емкость конденсатора C1: 982 пФ  (точнее {})"


RUNTIME = tempfile.mkdtemp(prefix="tuner-calc-runtime-")  # as a desktop session has one, for Qt's page writer


def environment(**variables):
    """The C locale unless a test says otherwise: the report's decimal mark follows LC_NUMERIC."""
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE")}
    env.update({"LC_ALL": "C.UTF-8", "XDG_RUNTIME_DIR": RUNTIME}, **variables)
    return env


def run(*arguments, stdout=subprocess.PIPE, env=None, preexec_fn=None):
    done = subprocess.run([TOOL, *arguments], stdout=stdout, stderr=subprocess.PIPE, timeout=60,
                          env=env or environment(), preexec_fn=preexec_fn)
    out = done.stdout.decode("utf-8") if done.stdout is not None else ""
    return done.returncode, out, done.stderr.decode("utf-8")


def example(**changes):
    arguments = list(EXAMPLE)
    for option, values in changes.items():
        at = arguments.index("--" + option)
        count = 2 if option in ("band", "cvar") else 1
        arguments[at + 1:at + 1 + count] = values
    return arguments


def report(*arguments):
    status, out, err = run(*arguments, "--json")
    assert (status, err) == (0, ""), (status, err)
    assert out.endswith("\n")
    return json.loads(out)


class Close:
    def assertClose(self, actual, expected, relative=1e-12):
        self.assertTrue(math.isclose(actual, expected, rel_tol=relative), f"{actual} is not {expected}")


class TextReport(unittest.TestCase):
    def test_the_report_on_stdout_alone(self):
        status, out, err = run(*EXAMPLE)
        self.assertEqual((status, err), (0, ""))
        self.assertIn(C1_LINE.format("982.76"), out.splitlines())

    def test_the_band_width_under_the_band(self):
        for band, width in ((["500", "600"], "100.00"), (["3500", "3800"], "300.00"), (["7000", "7100.5"], "100.50")):
            with self.subTest(band=band):
                status, out, err = run(*example(band=band))
                self.assertEqual((status, err), (0, ""))
                lines = out.splitlines()
                self.assertEqual(lines[1], f"Ширина диапазона: {width} кГц")
                self.assertEqual(report(*example(band=band))["bandWidthKHz"], float(width))

    def test_the_decimal_mark_of_lc_numeric(self):
        with tempfile.TemporaryDirectory() as locales:
            made = subprocess.run(["localedef", "-i", "ru_RU", "-f", "UTF-8", os.path.join(locales, "ru_RU.UTF-8")],
                                  capture_output=True, timeout=120)
            self.assertEqual(made.returncode, 0, made.stderr)
            russian = dict(LOCPATH=locales, LC_ALL="", LANG="C.UTF-8", LC_NUMERIC="ru_RU.UTF-8")
            cases = [
                (environment(**russian), "982,76"),
                (environment(LOCPATH=locales, LC_ALL="ru_RU.UTF-8"), "982,76"),
                (environment(LOCPATH=locales, LC_ALL="", LANG="ru_RU.UTF-8", LC_NUMERIC="C"), "982.76"),
                (environment(LC_ALL="C"), "982.76"),
                (environment(LC_ALL="", LANG="", LC_NUMERIC="xx_NO.UTF-8"), "982.76"),
                # LC_ALL over LC_NUMERIC, and LANG where both are empty.
                (environment(LOCPATH=locales, LC_ALL="C.UTF-8", LC_NUMERIC="ru_RU.UTF-8"), "982.76"),
                (environment(LOCPATH=locales, LC_ALL="", LC_NUMERIC="", LANG="ru_RU.UTF-8"), "982,76"),
                (environment(LOCPATH=locales, LC_ALL="POSIX", LANG="ru_RU.UTF-8"), "982.76"),
            ]
            for env, number in cases:
                with self.subTest(env={k: env.get(k) for k in ("LC_ALL", "LANG", "LC_NUMERIC")}):
                    status, out, err = run(*EXAMPLE, env=env)
                    self.assertEqual((status, err), (0, ""))
                    self.assertIn(C1_LINE.format(number), out.splitlines())
            self.assertEqual(run(*EXAMPLE, "--json", env=environment(**russian)), run(*EXAMPLE, "--json"))

    def test_comma_and_point_read_alike(self):
        point = run("--band", "500.0", "600", "--cvar", "10", "365.0", "--l1", "200", "--c4", "1e2")
        comma = run("--band", "500,0", "600", "--cvar", "10", "365,0", "--l1", "200,", "--c4", "100")
        self.assertEqual(point, comma)
        self.assertEqual(point, run(*EXAMPLE))


class Conventions(unittest.TestCase, Close):
    """GNU style: --option=value, -h and -V, "--" ends the options, a dash before a digit is a number."""

    def test_same_report_either_way(self):
        cases = [
            (EXAMPLE + ["--series", "E24", "--tolerance", "5"],
             ["--band", "500", "600", "--cvar", "10", "365", "--l1=200", "--c4=100", "--series=E24", "--tolerance=5"]),
            (EXAMPLE + ["--plates", "slw", "--fit", "cover"], EXAMPLE + ["--plates=slw", "--fit=cover"]),
            (EXAMPLE, EXAMPLE + ["--"]),
            (["--help"], ["-h"]),
            (["--version"], ["-V"]),
            (["--version"], EXAMPLE + ["-V"]),
        ]
        for spaced, other in cases:
            with self.subTest(other=other):
                self.assertEqual(run(*other), run(*spaced))
                self.assertEqual(run(*other)[0], 0)

    def test_a_dash_before_a_digit_is_a_number(self):
        status, out, err = run(*example(c4=["-5"]))
        self.assertEqual((status, out), (1, ""))
        self.assertEqual(err, "tuner-calc: емкость C4 в --c4 не может быть отрицательной.\n")
        self.assertEqual(report(*example(c4=["-0"]))["C1Shown"], report(*example(c4=["0"]))["C1Shown"])

    def test_inputs_recorded_in_the_json(self):
        inputs = report("--band", "3500", "3800", "--cvar", "8", "1.5e2", "--l1=3", "--c4", "100,5")["inputs"]
        self.assertEqual(inputs, {"FreqMin": 3500, "FreqMax": 3800, "CMin": 8, "CMax": 150, "L1": 3, "C4": 100.5})

    def test_a_tolerance_of_minus_zero_is_zero(self):
        status, out, _ = run(*EXAMPLE, "--tolerance", "-0")
        self.assertEqual(status, 0)
        self.assertIn("Стандартные конденсаторы, ряд E12, допуск ±0 %:", out.splitlines())
        _, raw, _ = run(*EXAMPLE, "--tolerance", "-0", "--json")
        self.assertIn('"tolerance": 0,', raw)
        self.assertNotIn("-0", raw.replace("e-0", ""))


class JsonReport(unittest.TestCase, Close):
    KEYS = ["inputs", "bandWidthKHz", "C1", "C2", "C1Shown", "C2Shown", "C4TooLarge", "C2Negative", "allowedL1", "standard",
            "cover", "fit", "plates", "trim", "dialFor", "alignment", "dial", "marks", "drift", "coil"]

    def test_worked_example(self):
        got = report(*EXAMPLE)
        self.assertEqual(list(got), self.KEYS)
        self.assertEqual((got["C1Shown"], got["C2Shown"], got["C4TooLarge"], got["C2Negative"]),
                         (982, 328, False, False))
        self.assertEqual((got["standard"]["C1"], got["standard"]["C2"], got["fit"], got["plates"]),
                         (1000, 330, "nearest", "slc"))
        trim = got["trim"]
        self.assertEqual(list(trim), ["C1", "tolerance", "C2", "L1", "C2Range", "L1Range", "C2Fixed", "trimmer"])
        figures = [trim["C2"], *trim["C2Range"], trim["L1"], *trim["L1Range"], trim["C2Fixed"], *trim["trimmer"]]
        self.assertEqual([round(x, 2) for x in figures[:7]],
                         [331.45, 313.91, 347.25, 198.46, 190.34, 208.06, 270])
        self.assertEqual([round(x, 2) for x in figures[7:]], [16.91, 104.25])
        self.assertEqual((trim["C1"], trim["tolerance"]), (1000, 10))

    def test_marks_and_their_angles(self):
        # The labels are those the page of these options has room for: a 10° arc holds one.
        cases = [
            ([], 180, 5),
            (["--dial-angle", "270", "--dial-direction", "ccw"], 270, 5),
            (["--dial-shape", "round", "--dial-size=60", "--dial-angle", "10"], 10, 1),
            (["--dial-shape", "linear"], None, 5),
        ]
        for options, travel, labels in cases:
            with self.subTest(options=options):
                marks = report(*EXAMPLE, *options)["marks"]
                self.assertGreaterEqual(sum(mark["labelled"] for mark in marks), labels)
                keys = ["kHz", "rotation", "labelled"] + (["angle"] if travel else [])
                self.assertEqual({tuple(mark) for mark in marks}, {tuple(keys)})
                rotations = [mark["rotation"] for mark in marks]
                self.assertEqual(rotations, sorted(rotations))
                self.assertTrue(0 <= rotations[0] and rotations[-1] <= 100, rotations)
                for mark in marks if travel else []:
                    self.assertClose(mark["angle"], mark["rotation"] / 100 * travel, 1e-12)

    def test_the_pair_the_dial_is_for(self):
        nearest, cover = report(*EXAMPLE), report(*EXAMPLE, "--fit", "cover")
        self.assertEqual(nearest["cover"], cover["cover"])
        self.assertEqual(list(cover["cover"]), ["C1", "C2", "FreqMin", "FreqMax"])
        self.assertLessEqual(cover["cover"]["FreqMin"], 500)
        self.assertGreaterEqual(cover["cover"]["FreqMax"], 600)
        self.assertEqual(cover["fit"], "cover")
        self.assertEqual(cover["trim"]["C1"], cover["cover"]["C1"])
        self.assertClose(cover["dial"][0]["standard"], cover["cover"]["FreqMin"], 1e-9)
        self.assertClose(nearest["dial"][0]["standard"], nearest["standard"]["FreqMin"], 1e-9)

    def test_the_tank_the_dial_is_for(self):
        trimmed, standard = report(*EXAMPLE), report(*EXAMPLE, "--dial-for", "standard")
        self.assertEqual(report(*EXAMPLE, "--dial-for=trimmed"), trimmed)
        self.assertEqual((trimmed["dialFor"], standard["dialFor"]), ("trimmed", "standard"))
        # The trimmed tank tunes exactly the band: its ends are 500 and 600 kHz.
        self.assertEqual([trimmed["marks"][0]["kHz"], trimmed["marks"][-1]["kHz"]], [500, 600])
        self.assertAlmostEqual(trimmed["marks"][0]["rotation"], 0, places=9)
        self.assertAlmostEqual(trimmed["marks"][-1]["rotation"], 100, places=9)
        # The pair as bought sweeps 498.32 … 598.37 kHz: 600 is past its end.
        self.assertEqual(standard["marks"][-1]["kHz"], 595)
        self.assertEqual(trimmed["trim"], standard["trim"])
        text = run(*EXAMPLE, "--dial-for", "standard")[1].splitlines()
        self.assertIn("Отметки шкалы для C1 1000 пФ, C2 330 пФ:", text)
        self.assertIn("Отметки шкалы для C1 1000 пФ, C2 331.45 пФ, L1 198.462 мкГн:", run(*EXAMPLE)[1].splitlines())

    def test_plate_laws_move_the_dial_only(self):
        slc = report(*EXAMPLE)
        for law in ("slw", "slf", "log"):
            with self.subTest(law=law):
                other = report(*EXAMPLE, "--plates", law)
                self.assertEqual(other["plates"], law)
                self.assertEqual([other[k] for k in ("C1", "C2", "standard", "allowedL1", "trim")],
                                 [slc[k] for k in ("C1", "C2", "standard", "allowedL1", "trim")])
                self.assertNotEqual(other["dial"][5], slc["dial"][5])
                self.assertClose(other["dial"][0]["ideal"], 500, 1e-9)

    def test_no_physical_ideal_pair(self):
        got = report("--band", "5000", "5500", "--cvar", "10", "120", "--l1", "20", "--c4", "50")
        self.assertEqual((got["C2Negative"], got["C4TooLarge"]), (True, False))
        self.assertEqual({row["ideal"] for row in got["dial"]}, {None})
        self.assertIsNone(got["cover"])
        self.assertIs(report(*example(c4=["520"]))["C2Negative"], False)


class Coil(unittest.TestCase, Close):
    AIR = ["--coil", "air", "--former", "20", "--wire", "0.8", "--pitch", "1.0"]
    KEYS = ["kind", "target", "targetIs", "turns", "turnsWhole", "pitchForWhole", "lengthMm", "L1Whole", "DOverLen",
            "wireLengthMm", "nagaoka", "roundWirePct", "wheeler", "fits", "warnings"]
    # C1 below zero: no standard pair, so no trim plan; the coil is wound for the entered 5 µH.
    NO_TRIM = ["--band", "3500", "3800", "--cvar", "12", "240", "--l1", "5", "--c4", "100000"]

    def test_none_unless_asked(self):
        self.assertIsNone(report(*EXAMPLE)["coil"])
        self.assertNotIn("Катушка L1", run(*EXAMPLE)[1].splitlines())

    def test_wound_for_the_entered_l1_without_a_trim_plan(self):
        got = report(*self.NO_TRIM, *self.AIR)
        self.assertIsNone(got["trim"])
        coil = got["coil"]
        self.assertEqual(list(coil), self.KEYS)
        # The worked coil: 5 µH, former 20, wire 0.8 + 2 × 0.03, pitch 1.0.
        self.assertEqual((coil["kind"], coil["target"], coil["targetIs"], coil["turnsWhole"]), ("air", 5, "entered", 18))
        self.assertEqual(round(coil["turns"], 3), 18.379)
        self.assertEqual(round(coil["pitchForWhole"], 3), 0.956)
        self.assertEqual(round(coil["lengthMm"], 1), 17.2)
        self.assertEqual(round(coil["L1Whole"], 3), 4.861)
        self.assertClose(coil["lengthMm"], coil["turnsWhole"] * coil["pitchForWhole"])
        self.assertClose(coil["DOverLen"], 20.86 / coil["lengthMm"])
        self.assertIsNone(coil["fits"])
        self.assertEqual(coil["warnings"], [])

    def test_wound_for_the_trim_plan_l1(self):
        got = report(*EXAMPLE, *self.AIR)
        self.assertEqual((got["coil"]["target"], got["coil"]["targetIs"]), (got["trim"]["L1"], "trim"))
        status, out, err = run(*EXAMPLE, *self.AIR)
        self.assertEqual((status, err), (0, ""))
        section = out.splitlines()[out.splitlines().index("Катушка L1"):]
        self.assertIn("Число витков: 484.44 при шаге 1 мм", section)
        self.assertTrue(all(len(line) <= 80 for line in section))
        self.assertEqual(round(got["coil"]["turns"], 2), 484.44)

    def test_a_toroid(self):
        for core, AL in (("T50-6", 40), ("T-106-2", 135), ("t200-7", 105)):
            with self.subTest(core=core):
                got = report(*EXAMPLE, "--coil", core, "--wire", "0.5")
                coil = got["coil"]
                self.assertEqual(list(coil), self.KEYS)
                self.assertEqual(coil["kind"], "T-" + core.upper().lstrip("T-"))
                self.assertClose(coil["turns"], 100 * math.sqrt(got["trim"]["L1"] / AL), 1e-12)
                self.assertEqual(coil["turnsWhole"], round(coil["turns"]))
                self.assertClose(coil["L1Whole"], AL * coil["turnsWhole"] ** 2 / 1e4)
                self.assertIsInstance(coil["fits"], bool)
                for key in ("pitchForWhole", "lengthMm", "DOverLen", "nagaoka", "roundWirePct", "wheeler"):
                    self.assertIsNone(coil[key], key)
        self.assertIsNone(report(*EXAMPLE, "--coil", "T50-6")["coil"]["fits"])

    def test_refusals_exit_1_with_the_reason(self):
        cases = [
            (self.AIR[:-1] + ["0.5"],
             "tuner-calc: Шаг намотки меньше внешнего диаметра провода: витки налезли бы друг на друга."),
            (["--coil", "air", "--former", "0", "--wire", "0.8"],
             "tuner-calc: Диаметр каркаса должен быть положительным числом."),
            (["--coil", "air", "--former", "20", "--wire", "abc"], "tuner-calc: 'abc' is not a valid floating point value."),
        ]
        for options, message in cases:
            with self.subTest(options=options):
                for json_too in ([], ["--json"]):
                    self.assertEqual(run(*EXAMPLE, *options, *json_too), (1, "", message + "\n"))


class MeasuredCapacitor(unittest.TestCase, Close):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)

    def file(self, text, name="cvar.txt"):
        path = os.path.join(self.folder, name)
        with open(path, "wb") as f:
            f.write(text.encode("utf-8") if isinstance(text, str) else text)
        return path

    def special(self, kind):
        """A pipe, or a link that leads back to itself through another."""
        path = os.path.join(self.folder, kind)
        if kind == "fifo":
            os.mkfifo(path)
        else:
            os.symlink(path + "-b", path)
            os.symlink(path, path + "-b")
        return path

    def with_table(self, path, *more):
        return ["--band", "500", "600", "--cvar-table", path, "--l1", "200", "--c4", "100", *more]

    def test_a_table_in_place_of_the_range(self):
        path = self.file("# measured\n0 365\n50\t120,5\n100 10\n")
        got = report(*self.with_table(path))
        self.assertEqual((got["plates"], got["inputs"]["CMin"], got["inputs"]["CMax"]), ("table", 10, 365))
        self.assertEqual(got["C1"], report(*EXAMPLE)["C1"])
        status, out, err = run(*self.with_table(path))
        self.assertEqual((status, err), (0, ""))
        self.assertIn("Закон пластин: по измерениям", out.splitlines())

    def test_refusals(self):
        table = self.file("0 365\n50 120\n100 10\n")
        cases = [
            (self.with_table(self.file("0 365\n50 120\n40 100\n100 10\n", "bad.txt")), 1, "строка 3: "),
            (self.with_table(os.path.join(self.folder, "missing.txt")), 1, "missing.txt»: нет такого файла"),
            (self.with_table(self.folder), 1, "это каталог"),
            (self.with_table(self.file("0 1e308\n50 1e300\n100 10\n", "huge.txt")), 1,
             "huge.txt»: строка 1: емкость вне допустимого диапазона"),
            (self.with_table(self.file("0 365\n50 " + "7" * 200 + "\n100 10\n", "digits.txt")), 1,
             "digits.txt»: строка 2: емкость вне допустимого диапазона"),
            (self.with_table(self.file("0 365\n50 100\n100 1e-300\n", "tiny.txt")), 1,
             "tiny.txt»: строка 3: емкость вне допустимого диапазона"),
            (self.with_table(self.file("0 366\n4e-323 150\n100 10\n", "subnormal.txt")), 1,
             "subnormal.txt»: строка 2: поворот вне допустимого диапазона"),
            (self.with_table(self.special("fifo")), 1, "fifo»: это не обычный файл"),
            (self.with_table("/dev/null"), 1, "/dev/null»: это не обычный файл"),
            (self.with_table(self.special("loop")), 1, "loop»: ссылки на файл замкнуты в петлю"),
            (self.with_table(os.path.join(self.folder, "n" * 300)), 1, "»: слишком длинное имя файла"),
            (self.with_table(table) + ["--cvar", "10", "365"], 2, "--cvar и --cvar-table не задаются вместе"),
            (self.with_table(table) + ["--plates", "log"], 2, "--plates не задается с --cvar-table"),
        ]
        for arguments, status, part in cases:
            with self.subTest(arguments=arguments):
                got, out, err = run(*arguments)
                self.assertEqual((got, out), (status, ""))
                self.assertIn(part, err.splitlines()[0])


class MeasuredPoints:
    """Points measured on a tank built of the standard pair as bought, the entered L1 and C4:
    the frequencies of the report's own dial for it."""

    def setUp(self):
        self.plain = report(*EXAMPLE)
        self.built = {row["rotation"]: row["standard"] for row in self.plain["dial"]}

    def measured(self, *rotations):
        arguments = []
        for rotation in rotations:
            arguments += ["--measured", str(rotation), repr(self.built[rotation])]
        return arguments


class Alignment(MeasuredPoints, unittest.TestCase, Close):
    def test_the_json(self):
        for rotations in ((0, 100), (0, 50, 100), (0, 30, 70, 100)):
            with self.subTest(rotations=rotations):
                got = report(*EXAMPLE, *self.measured(*rotations))
                alignment = got["alignment"]
                self.assertEqual(list(alignment), ["points", "rms", "L1", "C2", "C4", "adjust", "equivalent",
                                                   "warnings"])
                self.assertEqual([(p["rotation"], p["kHz"]) for p in alignment["points"]],
                                 [(r, self.built[r]) for r in rotations])
                for point in alignment["points"]:
                    self.assertLess(abs(point["residual"]), 1e-6)
                self.assertLess(alignment["rms"], 1e-6)
                # The built tank found again: the entered L1, the pair's C2, the entered C4.
                self.assertClose(alignment["L1"], 200, 1e-7)
                self.assertClose(alignment["C2"], self.plain["standard"]["C2"], 1e-7)
                self.assertClose(alignment["C4"], 100, 1e-6)
                self.assertEqual(alignment["equivalent"], len(rotations) >= 3)
                two = ["по двум точкам: после подстройки измерьте края еще раз"]
                self.assertEqual(alignment["warnings"], two if len(rotations) == 2 else [])
                # With C4′ as designed, the changes lead to the trim plan's C2 and L1; the core
                # at 0 % scales the measured frequency by √(L1 / new L1).
                adjust, trim = alignment["adjust"], self.plain["trim"]
                self.assertEqual(list(adjust), ["coreTargetKHz", "trimmerTargetKHz", "L1Pct", "L1", "C2pF"])
                self.assertClose(adjust["L1"], trim["L1"], 1e-6)
                self.assertClose(adjust["C2pF"], trim["C2"] - self.plain["standard"]["C2"], 1e-5)
                self.assertClose(adjust["L1Pct"], 100 * (trim["L1"] / 200 - 1), 1e-5)
                self.assertClose(adjust["trimmerTargetKHz"], 600, 1e-9)
                self.assertClose(adjust["coreTargetKHz"], self.built[0] * math.sqrt(200 / trim["L1"]), 1e-7)
                self.assertEqual(got["dialFor"], "trimmed")
                self.assertEqual(got["marks"], self.plain["marks"])
        self.assertIsNone(self.plain["alignment"])

    def test_the_text_report(self):
        status, out, err = run(*EXAMPLE, *self.measured(0, 100))
        self.assertEqual((status, err), (0, ""))
        lines = out.splitlines()
        self.assertEqual(lines[lines.index("Настройка по измерениям") - 1], "")
        self.assertIn("  Подстроечным C2 (при 100 %): установите 600.00 кГц", lines)
        self.assertIn("  C2: прибавить 1.45 пФ", lines)
        self.assertTrue(all(len(line) <= 80 for line in lines))

    # The same tank's dial, whether drawn from its parts or from what it was measured to give.
    def test_the_dial_for_the_measured_tank(self):
        standard = report(*EXAMPLE, "--dial-for", "standard")
        measured = report(*EXAMPLE, *self.measured(0, 50, 100), "--dial-for", "measured")
        self.assertEqual(measured["dialFor"], "measured")
        self.assertEqual([m["kHz"] for m in measured["marks"]], [m["kHz"] for m in standard["marks"]])
        for got, expected in zip(measured["marks"], standard["marks"]):
            self.assertAlmostEqual(got["rotation"], expected["rotation"], places=6)
            self.assertEqual(got["labelled"], expected["labelled"])
        status, out, err = run(*EXAMPLE, *self.measured(0, 50, 100), "--dial-for", "measured")
        self.assertEqual((status, err), (0, ""))
        self.assertIn("Отметки шкалы для контура по 3 измеренным точкам:", out.splitlines())

    def test_refusals_name_the_point(self):
        cases = [
            (self.measured(0) + ["--measured", "100", "520"] + self.measured(50),
             "--measured: Точка 2: частота не выше, чем в точке 3"),
            (self.measured(0), "--measured: Для настройки по измерениям нужны хотя бы две точки."),
            (["--measured", "101", "600"] + self.measured(0), "--measured: Точка 1: положение ротора должно быть"),
        ]
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        for measured, reason in cases:
            with self.subTest(measured=measured):
                path = os.path.join(folder, "dial.pdf")
                status, out, err = run(*EXAMPLE, *measured, "--dial-file", path)
                self.assertEqual((status, out), (1, ""))
                self.assertTrue(err.startswith("tuner-calc: " + reason), err)
                self.assertEqual(len(err.splitlines()), 1)
                self.assertFalse(os.path.exists(path), "no page for a refused alignment")

    def test_a_value_not_a_number_is_wrong_usage(self):
        status, out, err = run(*EXAMPLE, "--measured", "0", "4x98", "--measured", "100", "600")
        self.assertEqual((status, out), (2, ""))
        self.assertTrue(err.startswith("tuner-calc: точка --measured «0 4x98»: "), err)
        self.assertEqual(err.splitlines()[1], USAGE_FIRST)


class AlignedPage(MeasuredPoints, unittest.TestCase):
    def test_the_page_lists_the_points(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        path = os.path.join(folder, "dial.svg")
        status, out, err = run(*EXAMPLE, *self.measured(0, 50, 100), "--dial-for", "measured", "--dial-file", path)
        self.assertEqual((status, err), (0, ""))
        with open(path, encoding="utf-8") as page:
            svg = page.read()
        self.assertIn("По 3 измеренным точкам: ", svg)
        self.assertIn("Измеренные точки:", svg)
        self.assertIn("50 % — " + repr(self.built[50]).replace(".", ",") + " кГц", svg)


class PrintedDial(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)

    def test_the_page_beside_the_report(self):
        for name, start in (("dial.pdf", b"%PDF-"), ("dial.SVG", b"<?xml")):
            with self.subTest(name=name):
                path = os.path.join(self.folder, name)
                status, out, err = run(*EXAMPLE, "--dial-file", path)
                self.assertEqual((status, err), (0, ""))
                self.assertIn(C1_LINE.format("982.76"), out.splitlines())
                with open(path, "rb") as page:
                    self.assertEqual(page.read(len(start)), start)
        self.assertEqual(sorted(os.listdir(self.folder)), ["dial.SVG", "dial.pdf"])

    def test_the_marks_table_is_the_pages(self):
        """Every mark the JSON calls labelled is a word of the page written with the same options."""
        cases = [
            (example(band=["3500", "3800"], cvar=["12", "365"], l1=["3"]), ["--plates", "slf"]),
            (example(band=["1800", "2000"], l1=["20"]), ["--plates", "log", "--dial-shape", "linear",
                                                         "--dial-size", "186"]),
            (EXAMPLE, ["--dial-size", "60", "--dial-angle", "10"]),
        ]
        path = os.path.join(self.folder, "dial.pdf")
        for design, options in cases:
            with self.subTest(design=design, options=options):
                status, out, err = run(*design, *options, "--json", "--dial-file", path)
                self.assertEqual((status, err), (0, ""))
                labels = [mark["kHz"] for mark in json.loads(out)["marks"] if mark["labelled"]]
                self.assertTrue(labels)
                words = subprocess.run(["pdftotext", path, "-"], stdout=subprocess.PIPE, check=True,
                                       timeout=60).stdout.decode("utf-8").split()
                for kHz in labels:
                    self.assertIn(format(kHz, "g").replace(".", ","), words)

    def test_sizes_the_page_does_not_hold(self):
        """Larger than A4 holds at 1:1, or too small for the logging scale inside the labels: the limit named."""
        design = example(band=["3500", "3800"], cvar=["12", "365"], l1=["3"])
        path = os.path.join(self.folder, "dial.pdf")
        for options, limit in ((["--dial-size", "180"], "не больше 179 мм"),
                               (["--dial-size", "129", "--dial-angle", "360"], "не больше 128 мм"),
                               (["--dial-size", "187", "--dial-shape", "linear"], "не больше 186 мм"),
                               (["--dial-size", "20", "--plates", "slf"], "не меньше ")):
            with self.subTest(options=options):
                status, out, err = run(*design, *options, "--dial-file", path)
                self.assertEqual((status, out), (1, ""))
                self.assertIn(limit, err)
                self.assertEqual(os.listdir(self.folder), [])

    def test_the_least_size_named_is_the_least_written(self):
        """A size too small for the logging scale is refused naming the least, to a tenth of a millimetre, that is written."""
        design = example(band=["3500", "3800"], cvar=["12", "365"], l1=["3"])
        path = os.path.join(self.folder, "dial.pdf")
        status, out, err = run(*design, "--dial-size", "21", "--dial-file", path)
        self.assertEqual((status, out), (1, ""))
        named = re.search(r"не меньше ([0-9]+(,[0-9])?) мм", err)
        self.assertIsNotNone(named, err)
        least = float(named.group(1).replace(",", "."))
        self.assertGreater(least, 21)
        status, out, err = run(*design, "--dial-size", format(least - 0.1, ".1f"), "--dial-file", path)
        self.assertEqual(status, 1, err)
        status, out, err = run(*design, "--dial-size", format(least, ".1f"), "--dial-file", path)
        self.assertEqual((status, err), (0, ""))

    def test_a_file_that_cannot_be_written(self):
        path = os.path.join(self.folder, "no-such-folder", "dial.pdf")
        status, out, err = run(*EXAMPLE, "--dial-file", path)
        self.assertEqual((status, out), (1, ""))
        self.assertTrue(err.startswith("tuner-calc: ") and "dial.pdf" in err and err.count("\n") == 1, err)
        self.assertEqual(os.listdir(self.folder), [])


    def test_only_a_regular_file_is_replaced(self):
        """A link to a device, a pipe, a link loop: refused, exit 1, each left as it was."""
        pipe = os.path.join(self.folder, "pipe.svg")
        os.mkfifo(pipe)
        full = os.path.join(self.folder, "full.pdf")
        os.symlink("/dev/full", full)
        loop = os.path.join(self.folder, "loop.pdf")
        os.symlink(loop + ".b", loop)
        os.symlink(loop, loop + ".b")
        cases = [(pipe, "это не обычный файл"), (full, "это не обычный файл"),
                 (loop, "ссылки на файл замкнуты в петлю"),
                 (os.path.join(self.folder, "n" * 300 + ".pdf"), "слишком длинное имя файла")]
        before = sorted(os.listdir(self.folder))
        for path, reason in cases:
            with self.subTest(path=path[-20:]):
                status, out, err = run(*EXAMPLE, "--dial-file", path)
                self.assertEqual((status, out), (1, ""))
                self.assertTrue(err.endswith("»: " + reason + ".\n") and err.count("\n") == 1, err)
                self.assertEqual(sorted(os.listdir(self.folder)), before)
        self.assertTrue(stat.S_ISFIFO(os.lstat(pipe).st_mode))
        self.assertEqual(os.readlink(full), "/dev/full")
        self.assertTrue(stat.S_ISCHR(os.stat("/dev/full").st_mode))

    def test_through_a_link_the_file_it_leads_to(self):
        os.mkdir(os.path.join(self.folder, "pages"))
        target = os.path.join(self.folder, "pages", "dial.svg")
        with open(target, "wb") as old:
            old.write(b"old")
        link = os.path.join(self.folder, "dial.svg")
        os.symlink("pages/dial.svg", link)
        self.assertEqual(run(*EXAMPLE, "--dial-file", link)[0], 0)
        self.assertEqual(os.readlink(link), "pages/dial.svg")
        with open(target, "rb") as page:
            self.assertEqual(page.read(5), b"<?xml")
        self.assertEqual(os.listdir(os.path.join(self.folder, "pages")), ["dial.svg"])

    def test_a_file_size_limit_keeps_the_old_file(self):
        """Writes that stop part-way, as on a full disk: the old file byte for byte, no file beside it."""
        def limited():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (16384, 16384))
        old = bytes(range(256)) * 24
        for name in ("keep.pdf", "keep.svg"):
            with self.subTest(name=name):
                path = os.path.join(self.folder, name)
                with open(path, "wb") as f:
                    f.write(old)
                before = sorted(os.listdir(self.folder))
                status, out, err = run(*EXAMPLE, "--dial-file", path, preexec_fn=limited)
                self.assertEqual((status, out), (1, ""))
                self.assertTrue(err.endswith(name + "»: файл больше допустимого размера.\n"), err)
                with open(path, "rb") as f:
                    self.assertEqual(f.read(), old)
                self.assertEqual(sorted(os.listdir(self.folder)), before)

    def test_a_name_not_in_utf8(self):
        """Written under the very bytes given, not over the file whose name shows alike."""
        folder = os.fsencode(self.folder)
        lookalike = os.path.join(folder, "n\ufffd.pdf".encode())
        with open(lookalike, "wb") as f:
            f.write(b"keep")
        raw = os.path.join(folder, b"n\xfe.pdf")
        done = subprocess.run([TOOL, *EXAMPLE, "--dial-file", raw], capture_output=True, timeout=60,
                              env=environment())
        self.assertEqual((done.returncode, done.stderr), (0, b""))
        with open(lookalike, "rb") as f:
            self.assertEqual(f.read(), b"keep")
        with open(raw, "rb") as f:
            self.assertEqual(f.read(5), b"%PDF-")
        self.assertEqual(sorted(os.listdir(folder)), sorted([b"n\xfe.pdf", "n\ufffd.pdf".encode()]))

    def test_qt_loaded_for_a_page(self):
        path = os.path.join(self.folder, "dial.pdf")
        status, loaded = loaded_libraries(*EXAMPLE, "--dial-file", path)
        self.assertEqual(status, 0)
        self.assertTrue(any(name.startswith("libQt6Gui.so") for name in loaded), loaded)
        self.assertTrue(os.path.exists(path))

    def test_without_its_page_writer(self):
        """The tool copied where its module is not: the page fails with the reason, the report is not given."""
        alone = os.path.join(self.folder, "bin", "tuner-calc")
        os.makedirs(os.path.dirname(alone))
        shutil.copy2(TOOL, alone)
        path = os.path.join(self.folder, "dial.pdf")
        done = subprocess.run([alone, *EXAMPLE, "--dial-file", path], capture_output=True, timeout=60,
                              env=environment())
        err = done.stderr.decode("utf-8")
        self.assertEqual((done.returncode, done.stdout), (1, b""))
        self.assertTrue(err.startswith("tuner-calc: шкала для печати не записывается: не загружается модуль «"), err)
        self.assertEqual(err.count("\n"), 1, err)
        self.assertFalse(os.path.exists(path))


def loaded_libraries(*arguments):
    """The exit status and the names of the shared libraries the dynamic loader opened for the run."""
    done = subprocess.run([TOOL, *arguments], capture_output=True, timeout=60,
                          env=environment(LD_DEBUG="libs"))
    opened = set()
    for line in done.stderr.decode("utf-8", "replace").splitlines():
        if "calling init: " in line:
            opened.add(os.path.basename(line.split("calling init: ", 1)[1].strip()))
    return done.returncode, opened


class BareProcess(unittest.TestCase):
    """A report, the tool's every run in a script's loop, starts no Qt: neither linked nor loaded."""

    def test_no_qt_linked(self):
        dynamic = subprocess.run(["readelf", "--dynamic", "--wide", TOOL], capture_output=True, check=True,
                                 timeout=60).stdout.decode("utf-8")
        needed = [line.split("[", 1)[1].rstrip("]") for line in dynamic.splitlines() if "(NEEDED)" in line]
        self.assertTrue(needed, dynamic)
        self.assertFalse([name for name in needed if name.startswith("libQt")], needed)

    def test_no_qt_loaded_for_a_report(self):
        for arguments in (EXAMPLE, EXAMPLE + ["--json"], ["--help"]):
            with self.subTest(arguments=arguments):
                status, loaded = loaded_libraries(*arguments)
                self.assertEqual(status, 0)
                self.assertTrue(any(name.startswith("libc.so") for name in loaded), loaded)
                self.assertFalse([name for name in loaded if name.startswith("libQt")], loaded)


class Failures(unittest.TestCase):
    """The window's message with the final period, exit status 1, nothing on stdout."""

    def test_conversion_and_calculation(self):
        reversed_band = "tuner-calc: диапазон --band задан наоборот: нижняя граница «600» выше верхней «500»"
        reversed_cvar = "tuner-calc: емкости --cvar заданы наоборот: наименьшая «365» больше наибольшей «10»"
        domain = ["tuner-calc: sqrt: DOMAIN error", "tuner-calc: Invalid floating point operation."]
        cases = [
            (example(l1=["0"]), ["tuner-calc: Floating point division by zero."]),
            (example(band=["500", "500,0"]), ["tuner-calc: границы диапазона совпадают."]),
            (example(band=["600", "500"]), domain + [reversed_band]),
            (example(cvar=["365", "10"]), domain + [reversed_cvar]),
            (example(c4=["abc"]), ["tuner-calc: 'abc' is not a valid floating point value."]),
            (example(l1=["1e400"]), ["tuner-calc: Floating point overflow."]),
            (EXAMPLE + ["--tolerance", "10%"], ["tuner-calc: '10%' is not a valid floating point value."]),
            (EXAMPLE + ["--dial-size", "x"], ["tuner-calc: 'x' is not a valid floating point value."]),
            (example(cvar=["-1", "365"]),
             ["tuner-calc: емкость переменного конденсатора --cvar не может быть отрицательной."]),
            (example(cvar=["10", "-365"]),
             ["tuner-calc: емкость переменного конденсатора --cvar не может быть отрицательной."]),
            (example(cvar=["0", "365"]) + ["--plates", "slf"], None),
        ]
        for arguments, lines in cases:
            with self.subTest(arguments=arguments):
                status, out, err = run(*arguments)
                self.assertEqual((status, out), (1, ""))
                if lines:
                    self.assertEqual(err.splitlines(), lines)
                else:
                    self.assertEqual(err.count("\n"), 1)

    def test_typed_values_echoed_safely(self):
        """No control, bidi mark or broken UTF-8 reaches the terminal, and no flood."""
        cases = [
            (b"\x1b]0;title\x07\x1b[2J", "'?]0;title??[2J' is not a valid floating point value."),
            (b"1\r\n2", "'1??2' is not a valid floating point value."),
            (b"12\xe2\x80\xaeabc\xe2\x81\xa6", "'12?abc?' is not a valid floating point value."),
            (b"\xff\xc3(\xc2\x85\x7f", "'??(??' is not a valid floating point value."),
            ("а" * 200, "'" + "а" * 200 + "' is not a valid floating point value."),
            ("ж" * 5000, "'" + "ж" * 200 + "…' is not a valid floating point value."),
        ]
        for value, message in cases:
            with self.subTest(value=value[:20]):
                raw = value if isinstance(value, bytes) else value.encode()
                done = subprocess.run([TOOL, *EXAMPLE[:-1], raw], capture_output=True, timeout=60, env=environment())
                self.assertEqual((done.returncode, done.stdout), (1, b""))
                self.assertEqual(done.stderr.decode("utf-8"), "tuner-calc: " + message + "\n")
        done = subprocess.run([TOOL, *EXAMPLE, "--tolerance=" + "x" * 300], capture_output=True, timeout=60,
                              env=environment())
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr.decode("utf-8"),
                         "tuner-calc: '" + "x" * 200 + "…' is not a valid floating point value.\n")
        done = subprocess.run([TOOL, *EXAMPLE, "--series", b"\xff\x1b" + b"E" * 100000], capture_output=True,
                              timeout=60, env=environment())
        self.assertEqual(done.returncode, 2)
        first = done.stderr.decode("utf-8").splitlines()[0]
        self.assertEqual(first, "tuner-calc: неизвестный ряд «??" + "E" * 198 + "…», есть E6, E12 и E24")

    def test_report_that_cannot_be_written(self):
        with open("/dev/full", "wb") as full:
            status, _, err = run(*EXAMPLE, stdout=full)
        self.assertEqual(status, 1)
        self.assertEqual(err, "tuner-calc: не удалось вывести результат\n")


class WrongUsage(unittest.TestCase):
    """A one-line reason, then the usage, on stderr; exit status 2; nothing on stdout."""

    def test_every_reason(self):
        cases = [
            ([], "не задан параметр --band"),
            (EXAMPLE[:-2], "не задан параметр --c4"),
            (["--band", "500", "600", "--l1", "200", "--c4", "100"], "не задан параметр --cvar или --cvar-table"),
            (EXAMPLE + ["--frequency", "5"], "неизвестный параметр «--frequency»"),
            (EXAMPLE + ["--frequency=5"], "неизвестный параметр «--frequency»"),
            (EXAMPLE + ["-x"], "неизвестный параметр «-x»"),
            (["500"] + EXAMPLE, "лишний аргумент «500»"),
            (EXAMPLE + ["extra"], "лишний аргумент «extra»"),
            (EXAMPLE + ["--", "--json"], "лишний аргумент «--json»"),
            (example(band=["500", "600", "700"]), "лишний аргумент «700»"),
            (example(band=["500"]), "--band требует двух значений через пробел"),
            (["--band=500", "600"] + EXAMPLE[3:], "--band требует двух значений через пробел"),
            (example(l1=[]), "--l1 требует одного значения"),
            (EXAMPLE + ["--json=1"], "--json не принимает значений"),
            (EXAMPLE + ["--c4", "100"], "параметр «--c4» задан дважды"),
            (EXAMPLE + ["--series", "E48"], "неизвестный ряд «E48», есть E6, E12 и E24"),
            (EXAMPLE + ["--series", "E1\n2"], "неизвестный ряд «E1?2», есть E6, E12 и E24"),
            (EXAMPLE + ["--plates", "straight"], "неизвестный закон пластин «straight», есть slc, slw, slf и log"),
            (EXAMPLE + ["--fit", "best"], "неизвестный подбор пары «best», есть nearest и cover"),
            (EXAMPLE + ["--dial-for", "nominal"], "неизвестный контур шкалы «nominal», есть trimmed, standard и measured"),
            (EXAMPLE + ["--dial-for", "measured"], "--dial-for measured задается только вместе с --measured"),
            (EXAMPLE + ["--measured", "0"], "--measured требует двух значений через пробел"),
            (EXAMPLE + ["--measured", "0", "500", "--measured=100"], "--measured требует двух значений через пробел"),
            (EXAMPLE + ["--dial-shape", "oval"], "неизвестная форма шкалы «oval», есть round и linear"),
            (EXAMPLE + ["--dial-direction", "left"], "неизвестное направление шкалы «left», есть cw и ccw"),
            (EXAMPLE + ["--dial-file", "dial.png"], "файл шкалы «dial.png» должен оканчиваться на .pdf или .svg"),
            (EXAMPLE + ["--dial-size", "19.9"], "размер шкалы --dial-size должен быть от 20 до 500 мм"),
            (EXAMPLE + ["--dial-size", "500,1"], "размер шкалы --dial-size должен быть от 20 до 500 мм"),
            (EXAMPLE + ["--dial-angle", "9"], "угол шкалы --dial-angle должен быть от 10 до 360 градусов"),
            (EXAMPLE + ["--dial-angle", "361"], "угол шкалы --dial-angle должен быть от 10 до 360 градусов"),
            (EXAMPLE + ["--dial-shape", "linear", "--dial-angle", "90"],
             "--dial-angle задается только для круглой шкалы"),
            (EXAMPLE + ["--tolerance", "100"], "допуск --tolerance должен быть от 0 до 100 %, не включая 100"),
            (EXAMPLE + ["--tolerance", "-1"], "допуск --tolerance должен быть от 0 до 100 %, не включая 100"),
            (EXAMPLE + ["--wire", "0.8"], "--wire задается только с --coil"),
            (EXAMPLE + ["--pitch", "1"], "--pitch задается только с --coil"),
            (EXAMPLE + ["--coil", "air", "--wire", "0.8"], "для --coil air не задан параметр --former"),
            (EXAMPLE + ["--coil", "air", "--former", "20"], "для --coil air не задан параметр --wire"),
            (EXAMPLE + ["--coil", "T99-9"], "неизвестная катушка «T99-9», есть air и кольца вида T50-6"),
            (EXAMPLE + ["--coil", "T94-7"], "неизвестная катушка «T94-7», есть air и кольца вида T50-6"),
            (EXAMPLE + ["--coil", "T50-6", "--pitch", "1"], "--pitch задается только с --coil air"),
            (EXAMPLE + ["--coil", "T50-6", "--former", "20"], "--former задается только с --coil air"),
            (EXAMPLE + ["--coil", "T50-6", "--insulation", "0.1"], "--insulation задается только с --wire"),
            (EXAMPLE + ["--coil"], "--coil требует одного значения"),
            (EXAMPLE + ["--former-material", "керамика"], "--former-material задается только с --coil"),
            (EXAMPLE + ["--coil", "air", "--former", "20", "--wire", "0.8", "--former-material", "стекло"],
             "неизвестный каркас «стекло», есть самонесущая, керамика и полистирол"),
            (EXAMPLE + ["--coil", "T50-6", "--former-material", "керамика"],
             "--former-material задается только с --coil air"),
        ]
        for arguments, reason in cases:
            with self.subTest(arguments=arguments):
                status, out, err = run(*arguments)
                self.assertEqual((status, out), (2, ""))
                lines = err.splitlines()
                self.assertEqual(lines[0], "tuner-calc: " + reason)
                self.assertEqual(lines[1], USAGE_FIRST)
                self.assertEqual(lines[-1], "Подробнее: tuner-calc --help")

    def test_the_edges_of_each_range_are_allowed(self):
        for options in (["--dial-size", "20"], ["--dial-size", "500"], ["--dial-angle", "10"],
                        ["--dial-angle", "360"], ["--tolerance", "0"], ["--tolerance", "99.9"]):
            with self.subTest(options=options):
                self.assertEqual(run(*EXAMPLE, *options)[0], 0)


class Drift(unittest.TestCase, Close):
    """The tank's temperature drift: asked by --drift or by any of its options."""

    def test_worked_check_in_the_json(self):
        drift = report(*EXAMPLE, "--drift")["drift"]
        self.assertIsNone(report(*EXAMPLE)["drift"], "not asked, not worked out")
        for key, value, delta in (("low", -10.605, 5e-4), ("mid", -10.3975, 5e-5), ("high", -9.235, 5e-4)):
            self.assertAlmostEqual(drift["HzPerK"][key], value, delta=delta)
        self.assertEqual(set(drift["tempco"]), {"L1", "C1", "C2", "C3", "C4"})
        self.assertTrue(all(part["assumed"] for part in drift["tempco"].values()))
        self.assertEqual((drift["tempco"]["L1"]["ppm"], drift["tempco"]["C3"]["ppm"]), (30, 50))
        budget = drift["budget"]
        self.assertEqual(sorted(line["part"] for line in budget), ["C1", "C2", "C3", "C4", "L1"])
        self.assertAlmostEqual(sum(line["weight"] for line in budget), 2, delta=1e-12)
        self.assertAlmostEqual(sum(line["HzPerK"] for line in budget), drift["HzPerK"]["mid"], delta=1e-9)
        shares = [abs(line["HzPerK"]) for line in budget]
        self.assertEqual(shares, sorted(shares, reverse=True), "the largest share first")
        compensation = drift["compensation"]
        self.assertEqual((compensation["class"], compensation["recommended"]), ("N750", "C4"))
        for place, Cc, standard, low, high in (("C2", 46.262, 47, -4.61, 7.34), ("C4", 21.270, 22, -2.53, 4.73)):
            with self.subTest(place=place):
                self.assertAlmostEqual(compensation[place]["Cc"], Cc, delta=5e-4)
                self.assertEqual(compensation[place]["CcStandard"], standard)
                self.assertAlmostEqual(compensation[place]["residual"]["low"], low, delta=5e-3)
                self.assertAlmostEqual(compensation[place]["residual"]["high"], high, delta=5e-3)
        rest = compensation["C2"]["rest"]
        self.assertEqual(rest["fixed"], 220)
        self.assertAlmostEqual(rest["trimmer"][0], 20.21, delta=5e-3)
        self.assertAlmostEqual(rest["trimmer"][1], 106.95, delta=5e-3)
        self.assertEqual(compensation["C4"]["rest"]["C"], 78)

    def test_options_ask_for_it_and_set_the_parts(self):
        drift = report(*EXAMPLE, "--tempco", "c1=N150", "--tempco=l1=-12,5", "--tempco", "c1=np0",
                       "--compensate", "n1500")["drift"]
        self.assertEqual(drift["tempco"]["C1"], {"ppm": 0, "class": "NP0", "assumed": False, "measured": False})
        self.assertEqual(drift["tempco"]["L1"], {"ppm": -12.5, "class": None, "assumed": False, "measured": False})
        self.assertTrue(drift["tempco"]["C4"]["assumed"])
        self.assertEqual(drift["compensation"]["class"], "N1500")
        # The same class for the rest and the compensating part changes nothing: refused in both places.
        same = report(*EXAMPLE, "--compensate", "NP0")["drift"]["compensation"]
        self.assertEqual(set(same["C2"]), {"refusal"})
        self.assertIsNone(same["recommended"])

    def test_the_measured_drift_gives_the_coil(self):
        for ppm in ("-150", "6.5", "400"):
            with self.subTest(ppm=ppm):
                known = report(*EXAMPLE, "--tempco", "l1=" + ppm)["drift"]
                for edge, kHz in (("low", "500"), ("high", "600")):
                    measured = report(*EXAMPLE, "--measured-drift", repr(known["HzPerK"][edge]), kHz)["drift"]
                    self.assertAlmostEqual(measured["tempco"]["L1"]["ppm"], float(ppm), delta=1e-6)
                    self.assertTrue(measured["tempco"]["L1"]["measured"])
        fitted = report(*EXAMPLE, "--measured-drift", "-40", "550")["drift"]["tempco"]["L1"]["ppm"]
        status, out, err = run(*EXAMPLE, "--measured-drift", "-40", "550")
        self.assertEqual((status, err), (0, ""))
        self.assertIn(f"    L1: {fitted:.2f} ppm/K (по измерению)", out.splitlines())

    def test_the_section_ends_the_report(self):
        status, out, err = run(*EXAMPLE, "--drift")
        self.assertEqual((status, err), (0, ""))
        lines = out.splitlines()
        at = lines.index("Температурный уход")
        self.assertEqual(lines[at - 1], "")
        self.assertIn("  Уход в середине, 550.00 кГц: -10.40 Гц/K", lines[at:])
        self.assertIn("    Рекомендуется компенсация в C4", lines[at:])
        self.assertEqual(run(*EXAMPLE)[1], out[:out.index("\nТемпературный уход")])

    def test_refusals_exit_1(self):
        cases = [
            (["--measured-drift", "-40", "3650"],
             "Уход измерен на частоте 3650 кГц, а контур перестраивается от 500,00 до 600,00 кГц."),
            (["--measured-drift", "-4000", "550"], "Измеренный уход дал бы L1 коэффициент 14537,65 ppm/K, а таких "
             "катушек не бывает (не больше 5000 ppm/K по модулю): проверьте измерение."),
            (["--measured-drift", "x", "550"], "'x' is not a valid floating point value."),
        ]
        for options, message in cases:
            with self.subTest(options=options):
                self.assertEqual(run(*EXAMPLE, *options), (1, "", "tuner-calc: " + message + "\n"))
        status, out, err = run(*example(c4=["10000"]), "--drift")
        self.assertEqual((status, out), (1, ""))
        self.assertTrue(err.startswith("tuner-calc: Температурный уход не рассчитан: "), err)

    def test_malformed_values_exit_2(self):
        cases = [
            (["--tempco", "l1"], "--tempco задается как ЧАСТЬ=КЛАСС или ЧАСТЬ=ЧИСЛО (ppm/K), часть — l1, c1, c2, c3 "
             "или c4"),
            (["--tempco", "l2=NP0"], "неизвестная часть «l2» в --tempco, есть l1, c1, c2, c3 и c4"),
            (["--tempco", "c1=N75"], "неизвестный класс «N75» в --tempco, есть NP0, C0G, P100, N150, N220, N330, "
             "N470, N750, N1500, ПС и СМ, или число ppm/K"),
            (["--tempco", "c1=5001"], "коэффициент в --tempco должен быть от −5000 до 5000 ppm/K"),
            (["--compensate", "X7R"], "неизвестный класс «X7R» в --compensate, есть NP0, C0G, P100, N150, N220, "
             "N330, N470, N750, N1500, ПС и СМ"),
            (["--compensate", "N750", "--compensate", "N150"], "параметр «--compensate» задан дважды"),
            (["--measured-drift", "-40"], "--measured-drift требует двух значений через пробел"),
            (["--measured-drift", "-40", "0"], "частота в --measured-drift должна быть больше нуля"),
            (["--drift=1"], "--drift не принимает значений"),
            (["--tempco", "c1=" + "ж" * 5000], "неизвестный класс «" + "ж" * 200 + "…» в --tempco, есть NP0, C0G, "
             "P100, N150, N220, N330, N470, N750, N1500, ПС и СМ, или число ppm/K"),
        ]
        for options, reason in cases:
            with self.subTest(options=options[:2]):
                status, out, err = run(*EXAMPLE, *options)
                self.assertEqual((status, out), (2, ""))
                lines = err.splitlines()
                self.assertEqual(lines[0], "tuner-calc: " + reason)
                self.assertEqual(lines[1], USAGE_FIRST)


class HelpAndVersion(unittest.TestCase):
    def test_help(self):
        for arguments in (["--help"], EXAMPLE + ["--help"], ["--frequency", "-h"]):
            with self.subTest(arguments=arguments):
                status, out, err = run(*arguments)
                self.assertEqual((status, err), (0, ""))
                self.assertIn(USAGE_FIRST, out.splitlines())
                for option in ("--band", "--cvar", "--cvar-table", "--l1", "--c4", "--series", "--tolerance",
                               "--plates", "--fit", "--json", "--dial-file", "--dial-shape", "--dial-size",
                               "--dial-angle", "--dial-direction", "--dial-for", "--measured", "--drift", "--tempco", "--compensate",
                               "--measured-drift", "--coil", "--former", "--former-material",
                               "--wire", "--insulation", "--pitch", "-h, --help", "-V, --version"):
                    self.assertTrue(any(line.startswith("  " + option + " ") for line in out.splitlines()), option)
                self.assertTrue(all(len(line) <= 80 for line in out.splitlines()))

    def test_version(self):
        self.assertEqual(run("--version"), (0, "tuner-calc " + os.environ["TUNER_VERSION"] + "\n", ""))


if __name__ == "__main__":
    TOOL = sys.argv[1]
    try:
        unittest.main(argv=[sys.argv[0], "-v", *sys.argv[2:]])
    finally:
        shutil.rmtree(RUNTIME)

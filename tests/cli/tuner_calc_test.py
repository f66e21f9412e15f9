#!/usr/bin/env python3
"""The built tuner-calc run as a person or a script runs it: its output, its messages, its exit status.

Usage: tuner_calc_test.py TUNER_CALC [TestClass ...]
"""
import json
import math
import subprocess
import sys
import unittest

TOOL = None
EXAMPLE = ["--band", "500", "600", "--cvar", "10", "365", "--l1", "200", "--c4", "100"]
USAGE_FIRST = "Использование: tuner-calc --band FMIN FMAX --cvar CMIN CMAX --l1 L1 --c4 C4"


def run(*arguments, stdout=subprocess.PIPE):
    done = subprocess.run([TOOL, *arguments], stdout=stdout, stderr=subprocess.PIPE, timeout=30)
    out = done.stdout.decode("utf-8") if done.stdout is not None else ""
    return done.returncode, out, done.stderr.decode("utf-8")


def example(**changes):
    arguments = list(EXAMPLE)
    for option, values in changes.items():
        at = arguments.index("--" + option)
        count = 2 if option in ("band", "cvar") else 1
        arguments[at + 1:at + 1 + count] = values
    return arguments


class Close:
    def assertClose(self, actual, expected, relative=1e-12):
        self.assertTrue(math.isclose(actual, expected, rel_tol=relative), f"{actual} is not {expected}")


class TextReport(unittest.TestCase, Close):
    def test_worked_example(self):
        status, out, err = run(*EXAMPLE)
        self.assertEqual((status, err), (0, ""))
        lines = out.splitlines()
        self.assertIn("Емкость конденсатора C1: 982 пФ  (точнее 982,76)", lines)
        self.assertIn("Емкость конденсатора C2: 328 пФ  (точнее 328,56)", lines)
        self.assertNotIn("Слишком большая величина С4", out)
        self.assertIn("Допустимая индуктивность L1: от 87,209 до 647,308 мкГн", lines)
        self.assertIn("  C1 1000 пФ, C2 330 пФ", lines)
        low = next(line for line in lines if line.startswith("  нижняя граница"))
        high = next(line for line in lines if line.startswith("  верхняя граница"))
        self.assertEqual(low.split()[2:], ["498,32", "485,16", "…", "512,90"])
        self.assertEqual(high.split()[2:], ["598,37", "578,42", "…", "620,53"])
        dial = [line.split() for line in lines if line.strip().endswith(("498,32", "598,37")) and "%" in line]
        self.assertEqual(dial, [["0", "%", "500,00", "498,32"], ["100", "%", "600,00", "598,37"]])
        self.assertTrue(all(len(line) <= 80 for line in lines), max(lines, key=len))

    def test_warning_and_the_series_asked_for(self):
        status, out, err = run(*example(c4=["520"]), "--series", "E6")
        self.assertEqual((status, err), (0, ""))
        lines = out.splitlines()
        at = lines.index("Емкость конденсатора C1: -12 пФ  (точнее -12,92)")
        self.assertEqual(lines[at + 2], "Слишком большая величина С4")
        self.assertTrue(any(line.startswith("Стандартные конденсаторы (E6): нет") for line in lines), out)

    def test_comma_and_point_read_alike(self):
        point = run("--band", "500.0", "600", "--cvar", "10", "365.0", "--l1", "200", "--c4", "1e2")
        comma = run("--band", "500,0", "600", "--cvar", "10", "365,0", "--l1", "200,", "--c4", "100")
        self.assertEqual(point, comma)
        self.assertEqual(point, run(*EXAMPLE))

    def test_options_in_any_order_and_a_given_tolerance(self):
        status, out, _ = run("--tolerance", "2,5", "--c4", "100", "--l1", "200", "--series", "E24",
                             "--cvar", "10", "365", "--band", "500", "600")
        self.assertEqual(status, 0)
        self.assertIn("Стандартные конденсаторы, ряд E24, допуск ±2,5 %:", out.splitlines())


class JsonReport(unittest.TestCase, Close):
    KEYS = ["C1", "C2", "C1Shown", "C2Shown", "C4TooLarge", "allowedL1", "standard", "dial"]

    def report(self, *arguments):
        status, out, err = run(*arguments, "--json")
        self.assertEqual((status, err), (0, ""))
        self.assertTrue(out.endswith("\n"))
        return json.loads(out)

    def test_worked_example(self):
        report = self.report(*EXAMPLE)
        self.assertEqual(list(report), self.KEYS)
        self.assertClose(report["C1"], 982.76112332088933)
        self.assertClose(report["C2"], 328.55702315473479)
        self.assertEqual((report["C1Shown"], report["C2Shown"], report["C4TooLarge"]), (982, 328, False))
        self.assertEqual(list(report["allowedL1"]), ["min", "max"])
        self.assertClose(report["allowedL1"]["min"], 87.209156499664926, 1e-10)
        self.assertClose(report["allowedL1"]["max"], 647.30766872451261, 1e-10)
        standard = report["standard"]
        self.assertEqual(list(standard), ["series", "C1", "C2", "FreqMin", "FreqMax", "tolerance",
                                          "FreqMinRange", "FreqMaxRange"])
        self.assertEqual((standard["series"], standard["C1"], standard["C2"], standard["tolerance"]),
                         ("E12", 1000, 330, 10))
        self.assertClose(standard["FreqMin"], 498.3190458125728)
        self.assertClose(standard["FreqMax"], 598.36800306378375)
        for got, wanted in zip(standard["FreqMinRange"] + standard["FreqMaxRange"],
                               [485.15886287614029, 512.90475851312342, 578.42242873552372, 620.5310470910971]):
            self.assertClose(got, wanted)
        self.assertEqual([row["rotation"] for row in report["dial"]], list(range(0, 101, 10)))
        self.assertEqual([list(row) for row in report["dial"]], [["rotation", "ideal", "standard"]] * 11)
        self.assertClose(report["dial"][0]["ideal"], 500, 1e-9)
        self.assertClose(report["dial"][5]["ideal"], 537.50541364255719)
        self.assertClose(report["dial"][10]["standard"], 598.36800306378375)

    def test_absent_results_are_null(self):
        report = self.report(*example(c4=["520"]))
        self.assertTrue(report["C4TooLarge"])
        self.assertEqual(report["C1Shown"], -12)
        self.assertIsNone(report["standard"])
        self.assertEqual({row["standard"] for row in report["dial"]}, {None})
        self.assertIsNone(self.report(*example(c4=["1000"]))["allowedL1"])
        self.assertIsNone(self.report(*example(cvar=["0", "365"], c4=["0"]))["allowedL1"]["max"])

    def test_series_and_tolerance(self):
        for series, tolerance in (("E6", 20), ("E12", 10), ("E24", 5)):
            standard = self.report(*EXAMPLE, "--series", series)["standard"]
            self.assertEqual((standard["series"], standard["tolerance"]), (series, tolerance))
        self.assertEqual(self.report(*EXAMPLE, "--tolerance", "0.5")["standard"]["tolerance"], 0.5)


class Failures(unittest.TestCase):
    """As the window reports them: its message with the final period, exit status 1."""

    def test_conversion_and_calculation(self):
        cases = [
            (example(l1=["0"]), ["Floating point division by zero."]),
            (example(band=["500", "500"], cvar=["10", "10"]), ["Invalid floating point operation."]),
            (example(band=["600", "500"]), ["sqrt: DOMAIN error", "Invalid floating point operation."]),
            (example(c4=["abc"]), ["'abc' is not a valid floating point value."]),
            (example(c4=[""]), ["'' is not a valid floating point value."]),
            (example(band=["1,2.3", "600"]), ["'1,2.3' is not a valid floating point value."]),
            (example(l1=["1e400"]), ["Floating point overflow."]),
            (EXAMPLE + ["--tolerance", "10%"], ["'10%' is not a valid floating point value."]),
        ]
        for arguments, messages in cases:
            with self.subTest(arguments=arguments):
                status, out, err = run(*arguments)
                self.assertEqual(status, 1)
                self.assertEqual(out, "")
                self.assertEqual(err.splitlines(), ["tuner-calc: " + message for message in messages])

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
            (["--band", "500", "600", "--cvar", "10", "365", "--c4", "100"], "не задан параметр --l1"),
            (EXAMPLE + ["--frequency", "5"], "неизвестный параметр «--frequency»"),
            (["500"] + EXAMPLE, "значение «500» без параметра"),
            (example(band=["500"]), "--band требует двух значений"),
            (example(band=["500", "600", "700"]), "--band требует двух значений"),
            (example(l1=[]), "--l1 требует одного значения"),
            (EXAMPLE + ["--json", "1"], "--json не принимает значений"),
            (EXAMPLE + ["--c4", "100"], "параметр «--c4» задан дважды"),
            (EXAMPLE + ["--series", "E48"], "неизвестный ряд «E48», есть E6, E12 и E24"),
            (EXAMPLE + ["--series", "e12"], "неизвестный ряд «e12», есть E6, E12 и E24"),
            (EXAMPLE + ["--series", "E1\n2"], "неизвестный ряд «E1?2», есть E6, E12 и E24"),
            (EXAMPLE + ["--tolerance", "100"], "допуск --tolerance должен быть от 0 до 100 %, не включая 100"),
            (EXAMPLE + ["--tolerance", "-1"], "допуск --tolerance должен быть от 0 до 100 %, не включая 100"),
        ]
        for arguments, reason in cases:
            with self.subTest(arguments=arguments):
                status, out, err = run(*arguments)
                self.assertEqual(status, 2)
                self.assertEqual(out, "")
                lines = err.splitlines()
                self.assertEqual(lines[0], "tuner-calc: " + reason)
                self.assertEqual(lines[1], USAGE_FIRST)
                self.assertEqual(lines[-1], "Подробнее: tuner-calc --help")


class HelpAndVersion(unittest.TestCase):
    def test_help(self):
        for arguments in (["--help"], EXAMPLE + ["--help"], ["--frequency", "--help"]):
            with self.subTest(arguments=arguments):
                status, out, err = run(*arguments)
                self.assertEqual((status, err), (0, ""))
                self.assertIn(USAGE_FIRST, out.splitlines())
                for option in ("--band", "--cvar", "--l1", "--c4", "--series", "--tolerance", "--json",
                               "--help", "--version"):
                    self.assertIn("  " + option, out)
                self.assertTrue(all(len(line) <= 80 for line in out.splitlines()))

    def test_version(self):
        self.assertEqual(run("--version"), (0, "tuner-calc 1.0.0.0\n", ""))
        self.assertEqual(run(*EXAMPLE, "--version"), (0, "tuner-calc 1.0.0.0\n", ""))


if __name__ == "__main__":
    TOOL = sys.argv[1]
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[2:]])

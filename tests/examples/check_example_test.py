#!/usr/bin/python3
"""The matching of check_example.py: a figure holds to one unit in its last
digit written and fails beyond it, words must agree, a number inside a word
is a word, "*" and a closing "..." stand for what they say; a planted wrong
figure fails the check."""

import contextlib
import os
import sys
import unittest

sys.dont_write_bytecode = True  # nothing written into the source folder
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_example import SKIPPED, Expectation, main, tolerance  # noqa: E402


def holds(expected, *lines):
    return Expectation("stderr", expected, 1).check(list(lines))[0]


class Matching(unittest.TestCase):
    def test_the_tolerance_is_one_unit_of_the_last_digit_written(self):
        for text, unit in [("0.7894", 1e-4), ("5e-08", 1e-8), ("1.5e-3", 1e-4), ("12", 1.0), ("0.10000", 1e-5)]:
            self.assertAlmostEqual(tolerance(text), unit, delta=unit * 1e-9, msg=text)

    def test_a_figure_holds_within_its_unit_and_fails_beyond(self):
        self.assertTrue(holds("state = 0.67540 1e-06, speed = 1.3906", "state = 0.675396 1e-06, speed = 1.39062"))
        self.assertFalse(holds("state = 0.67540 1e-06, speed = 1.3906", "state = 0.675396 1e-06, speed = 1.39072"))
        self.assertFalse(holds("state = 0.67540 1e-06, speed = 1.3906", "state = 0.675412 1e-06, speed = 1.39062"))

    def test_the_words_must_agree_and_the_whole_line_match(self):
        self.assertFalse(holds("state = 0.8 1e-06, speed = 0.692", "Closest Point: state = 0.8 1e-06, speed = 0.692"))
        self.assertFalse(holds("0.3485 0.0000 0.7894 Slow_Shock_++-+", "0.348527 5e-08 0.78944 Fast_Shock_-+--"))
        self.assertFalse(holds("0.3485 0.0000", "0.348527 5e-08 0.78944"))

    def test_a_number_inside_a_word_is_part_of_the_word(self):
        self.assertTrue(holds("0.1832 Fast_Left_Sonic_-0-- ...", "0.183169\tFast_Left_Sonic_-0--\t-0-- 0"))
        self.assertFalse(holds("0.1832 Fast_Left_Sonic_-0-- ...", "0.183169\tFast_Left_Sonic_-1--\t-0-- 0"))

    def test_a_star_is_one_word_and_dots_the_rest_of_the_line(self):
        line = "0.000401554 0.384873 5e-08 0.385021 0.527366 0.526309 0.00152737"
        self.assertTrue(holds("* * 0.0000 0.3850 * 0.5263 ...", line))
        self.assertFalse(holds("* * 0.0000 0.3850 * 0.5263", line))
        self.assertFalse(holds("* 0.0000 0.3850 * 0.5263 ...", line))

    def test_some_line_of_many_is_enough(self):
        self.assertTrue(holds("state = 0.1 1e-06, speed = 1.3906", "wave group:", "state = 0.8 1e-06, speed = 0.69219",
                              "state = 0.1 1e-06, speed = 1.39062"))


class Display(unittest.TestCase):
    def run_check(self, display, *args):
        saved_argv, saved_display = sys.argv, os.environ.get("DISPLAY")
        os.environ["DISPLAY"] = display
        # A program that cannot run: a check that starts it fails.
        sys.argv = ["check_example.py", "--zul", "/nonexistent/zul", *args, os.path.abspath(__file__)]
        try:
            with open(os.devnull, "w") as quiet, contextlib.redirect_stdout(quiet):
                return main()
        finally:
            sys.argv = saved_argv
            if saved_display is None:
                del os.environ["DISPLAY"]
            else:
                os.environ["DISPLAY"] = saved_display

    def test_an_example_that_needs_a_display_is_skipped_where_none_is_named(self):
        self.assertEqual(self.run_check("", "--needs-display"), SKIPPED)

    def test_where_a_display_is_named_or_none_is_needed_the_check_runs(self):
        # This file has no "# Run:" line, so a check that goes on fails.
        self.assertEqual(self.run_check(":99", "--needs-display"), 1)
        self.assertEqual(self.run_check(""), 1)


if __name__ == "__main__":
    unittest.main()

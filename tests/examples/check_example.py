#!/usr/bin/python3
"""Runs one worked example of examples/ and checks the figures it states.

An example says how it is run and what it prints in its own comments, so
that the example and its check cannot drift apart:

    # Run: zul -p batch -i 01-hugoniot.in -o 01-hugoniot.out
    # expect stderr: state = 0.67540 1e-06, speed = 1.3906
    # expect hugoniot.zul: 0.3485 0.0000 0.7894 Slow_Shock_++-+ ...

The run line is run in a scratch folder that holds a copy of the example
and of the files beside it that its command lines name ("zul" stands for
the program under test, "python3" for this interpreter). Each expectation
names where its line is printed (standard output, standard error, or a file
the run wrote, relative to the run's folder) and is met when some line there
matches it: the same words, and every number within one unit of the last
digit written (half a unit for the rounding of the written figure, half as
room for the last digits the program prints); a "*" matches any one word,
runs of blanks match any blank space, and a line ending in "..." matches any
line that begins so. The run must end with status 0 and write no error
line.

An example that needs a display (--needs-display) is not run where no
display is named: the check says so and ends with status 77, which the test
reports as skipped, as the display test programs run none of their tests
there. A display that is named but cannot be opened still fails the run.
"""

import argparse
import os
import re
import resource
import shlex
import shutil
import subprocess
import sys
import tempfile
from decimal import Decimal

NUMBER = r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?"
# A number standing on its own (not a part of a word such as "Sonic_-0--"),
# or a "*" standing for any one word.
STANDALONE = re.compile(r"(?<![\w.+-])" + NUMBER + r"(?![\w.])|(?<!\S)\*(?!\S)")
EXPECT = re.compile(r"^#\s*expect\s+([^:]+):\s?(.*)$")
RUN = re.compile(r"^#\s*Run:\s*(.*)$")


def tolerance(text):
    """One unit in the last digit written: 0.7894 -> 1e-4, 5e-08 -> 1e-8, 12 -> 1."""
    d = Decimal(text)
    return float(Decimal(1).scaleb(d.as_tuple().exponent))


class Expectation:
    def __init__(self, source, text, lineno):
        self.source, self.text, self.lineno = source.strip(), text.rstrip(), lineno
        body = self.text
        self.prefix = body.endswith("...")
        if self.prefix:
            body = body[:-3].rstrip()
        pattern, self.numbers, last = "", [], 0
        for m in STANDALONE.finditer(body):
            if m.group() == "*":
                pattern += literal(body[last:m.start()]) + r"\S+"
            else:
                pattern += literal(body[last:m.start()]) + "(" + NUMBER + ")"
                self.numbers.append((float(m.group()), tolerance(m.group())))
            last = m.end()
        pattern += literal(body[last:])
        self.regex = re.compile(r"\s*" + pattern + (r"(?:\s.*)?$" if self.prefix else r"\s*$"))

    def candidates(self, lines):
        """The lines of the same words, with their largest miss in units of the tolerance."""
        for line in lines:
            m = self.regex.match(line)
            if m:
                miss = max([abs(float(g) - v) / tol for g, (v, tol) in zip(m.groups(), self.numbers)], default=0.0)
                yield miss, line

    def check(self, lines):
        found = sorted(self.candidates(lines), key=lambda c: c[0])
        if found and found[0][0] <= 1.0:
            return True, found[0][1]
        near = found[0][1] if found else "no line of these words"
        return False, near


def literal(text):
    """The words of an expectation, with any blank space for a run of blanks."""
    return r"\s+".join(re.escape(w) for w in re.split(r"\s+", text))


def parse(path):
    run, expectations = None, []
    with open(path, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.strip()
            if run is None and (m := RUN.match(line)):
                run = m.group(1)
            elif m := EXPECT.match(line):
                expectations.append(Expectation(m.group(1), m.group(2), lineno))
    return run, expectations


def inputs(example):
    """The files beside the example that its command lines name (a Qmf file
    to read, say); files that runs left in the folder are not taken."""
    folder = os.path.dirname(example)
    with open(example, encoding="utf-8") as f:
        lines = [l for l in f if not l.lstrip().startswith("#")]
    found = []
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        word = re.compile(r"(?<![\w.-])" + re.escape(name) + r"(?![\w.-])")
        if path != example and os.path.isfile(path) and any(word.search(l) for l in lines):
            found.append(path)
    return found


# The status of a check that did not run (the test's SKIP_RETURN_CODE).
SKIPPED = 77


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zul", required=True, help="the program under test")
    parser.add_argument("--keep", action="store_true", help="keep the run's folder")
    parser.add_argument("--needs-display", action="store_true", help="the example opens windows")
    parser.add_argument("example")
    args = parser.parse_args()

    example = os.path.abspath(args.example)
    if args.needs_display and not os.environ.get("DISPLAY"):
        print(f"{os.path.basename(example)}: no display is named, so this example, which needs one, is not run")
        return SKIPPED
    run, expectations = parse(example)
    if run is None:
        print(f"{example}: no '# Run:' line")
        return 1
    if not expectations:
        print(f"{example}: no '# expect' line")
        return 1
    argv = [os.path.abspath(args.zul) if w == "zul" else sys.executable if w == "python3" else w
            for w in shlex.split(run)]

    folder = tempfile.mkdtemp(prefix="zul_example_")
    try:
        for path in [example] + inputs(example):
            shutil.copy(path, folder)
        env = dict(os.environ)
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        done = subprocess.run(argv, cwd=folder, env=env, stdin=subprocess.DEVNULL, capture_output=True,
                              text=True, timeout=300)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu = after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime
        print(f"{os.path.basename(example)}: {run}  (status {done.returncode}, processor time {cpu:.2f} s)")

        texts = {"stdout": done.stdout, "stderr": done.stderr}
        failed = 0
        if done.returncode != 0:
            print(f"FAILED: the run ended with status {done.returncode}")
            failed += 1
        errors = [l for l in done.stderr.splitlines() if "ERROR: " in l]
        if errors:
            print("FAILED: the run wrote error lines:\n  " + "\n  ".join(errors[:10]))
            failed += 1
        for e in expectations:
            if e.source not in texts:
                path = os.path.join(folder, e.source)
                if not os.path.isfile(path):
                    print(f"FAILED (line {e.lineno}): the run wrote no file '{e.source}'")
                    failed += 1
                    continue
                with open(path, encoding="utf-8", errors="replace") as f:
                    texts[e.source] = f.read()
            ok, line = e.check(texts[e.source].splitlines())
            if ok:
                print(f"ok   {e.source}: {e.text}\n       {line.strip()}")
            else:
                print(f"FAILED (line {e.lineno}) {e.source}: {e.text}\n       nearest: {line.strip()}")
                failed += 1
        if failed:
            print("--- standard output ---\n" + done.stdout[-4000:])
            print("--- standard error ---\n" + done.stderr[-4000:])
        print(f"{len(expectations) + 2 - failed} passed, {failed} failed")
        return 1 if failed else 0
    finally:
        if args.keep:
            print(f"run folder: {folder}")
        else:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())

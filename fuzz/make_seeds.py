#!/usr/bin/env python3
"""Writes the seed inputs of the section file fuzz target into fuzz/seeds/.

Each seed is a small section file that leads the fuzzer to one corner of the
reading rules: number runs of 64 and more characters, Ctrl+Z, every kind of
line end, exponents beyond the floating range, long name lines, broken
numbers and binary junk. Run from anywhere:  python3 fuzz/make_seeds.py
"""

import random
from pathlib import Path

SEEDS = Path(__file__).resolve().parent / "seeds"


def crlf(*lines):
    return b"".join(line + b"\r\n" for line in lines)


def seeds():
    yield "worked_example.dat", crlf(b"Demo 12", b"1.00000  0.00126", b"0.50000 -0.05294", b"0.00000  0.00000")
    run64 = b"0." + b"1234567890" * 6 + b"12"
    assert len(run64) == 64
    yield "run_64.dat", crlf(b"Run of 64", run64 + b" " + run64, b"1 0")
    run65 = run64 + b"3"
    run130 = b"-" + b"9876543210" * 12 + b"987654321"
    assert len(run65) == 65 and len(run130) == 130
    yield "run_65_and_130.dat", crlf(b"Runs of 65 and 130", run65 + b" 0.5", b"0.25 " + run130, run130, b"0 0")
    yield "ctrl_z.dat", crlf(b"Stops at Ctrl+Z", b"1 0", b"0.5 0.1") + b"0.4\x1a 0.2\r\n0 0\r\n"
    yield "lone_cr.dat", b"Lone CR\r1 0\r0.5 0.06\r0 0\r0.5 -0.04"
    yield "mixed_line_ends.dat", b"Mixed\n1 0\r\n\r\r\n0.5\t0.06\n\n0 0\r\n  \r\n"
    yield "lf_only.dat", b"LF only\n1.0 0.0\n0.5 0.05\n0.0 0.0\n"
    yield "huge_exponents.dat", crlf(
        b"Exponents",
        b"1e4932 1.18973149535723176502e+4932",
        b"1e4933 -1e99999999999999999999",
        b"1e-4951 -3.6e-4951",
        b"1e-99999999999999999999 0.5e+2147483648",
        b"12345678901234567890123e-30 .000000000000000000000000000001e30",
        b"e5 -E-7")
    yield "long_name.dat", crlf(b"N" * 3000 + b" \t", b"1 0", b"0 0")
    yield "broken_runs.dat", crlf(
        b"Broken", b"1,25 0,5", b"0.5x -0.25abc", b"1.5e abc", b"- +", b". e5", b".5 5.", b"0.5", b"0.4 0.1 0.3")
    yield "rounding_lines.dat", crlf(
        b"Rounding",
        b"0.000005 -0.000004",
        b"0.1234550000000000001 9.999995",
        b"99999.999995 -0.0000049999999999999999",
        b"-0 +0.000015",
        b"99.999995 -9.9999950000000000000001")
    yield "trailing_blanks.dat", crlf(b"Trailing", b"1 0", b"0 0") + b"   \t\r\n\r\n"
    rng = random.Random(20240601)
    junk = bytes(rng.randrange(256) for _ in range(600))
    yield "binary_junk.bin", b"\x00\xff\xfeJunk\r\n" + junk + b"\r\n0.5 0.5\r\n" + junk[:100]


def main():
    SEEDS.mkdir(exist_ok=True)
    for name, data in seeds():
        (SEEDS / name).write_bytes(data)


if __name__ == "__main__":
    main()

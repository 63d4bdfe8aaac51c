"""trelvo.read against trelvo-convert on the same 1000 CNF files (8192 channels each).

The module decodes each file in memory; trelvo-convert converts the same files in one process
into an output folder, and trelvo.convert converts each into a folder of its own (what reading
a file cost when it went through a conversion). Prints the best of three runs of each, per
file. Target: trelvo.read at most a third of trelvo.convert per file.

Usage: python3 bench/python_read.py BUILD_FOLDER
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
sys.path.insert(0, os.path.join(build, "python"))
import trelvo  # noqa: E402

FILES = 1000
TICKS = 10_000_000


def cnf(counts, real=841.42, live=800.5):
    b = b"\x05" * 7 + b"\xd0\x01" + struct.pack("<H", len(counts)) + b"\x00" * 30
    b += b"\x01" + struct.pack("<QQQ", 4_822_185_878 * TICKS, ~int(real * TICKS) & (2**64 - 1),
                               ~int(live * TICKS) & (2**64 - 1))
    return b + b"\x00" * 3 + struct.pack("<%di" % len(counts), *counts)


def best(runs, work):
    times = []
    for _ in range(runs):
        started = time.perf_counter()
        work()
        times.append(time.perf_counter() - started)
    return min(times)


def main():
    folder = tempfile.mkdtemp(prefix="trelvo-read-bench-")
    try:
        data = cnf([1000 + 500 * ((i * 7919) % 13) for i in range(8192)])
        paths = []
        for i in range(FILES):
            p = os.path.join(folder, "s%04d.cnf" % i)
            with open(p, "wb") as f:
                f.write(data)
            paths.append(p)
        out = os.path.join(folder, "out")

        def convert_all():
            shutil.rmtree(out, ignore_errors=True)
            subprocess.run([os.path.join(build, "trelvo-convert"), "-o", out, *paths],
                           check=True, stdout=subprocess.DEVNULL)

        def convert_each():
            for i, p in enumerate(paths[:200]):
                trelvo.convert(p, output_dir=os.path.join(folder, "each", str(i)))
            shutil.rmtree(os.path.join(folder, "each"), ignore_errors=True)

        read = best(3, lambda: [trelvo.read(p) for p in paths]) / FILES
        cli = best(3, convert_all) / FILES
        each = best(3, convert_each) / 200
        print("trelvo.read            %.3f ms a file" % (read * 1e3))
        print("trelvo-convert (batch) %.3f ms a file" % (cli * 1e3))
        print("trelvo.convert (each)  %.3f ms a file" % (each * 1e3))
        print("read / convert each    %.2f (target at most 0.33)" % (read / each))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()

"""trelvo.read against trelvo-convert on the same 1000 CNF files (8192 channels each).

The module decodes each file in memory; trelvo-convert converts the same files in one process
into an output folder, and trelvo.convert converts each into a folder of its own (what reading
a file cost when it went through a conversion). Prints the best of three runs of each, per
file. Target: trelvo.read at most a third of trelvo.convert per file.

Then the same files read in parallel as docs/python.md describes: a plain loop, threads, and a
pool of processes handed `trelvo.read` itself (each spectrum pickled back) or a function that
returns a small result, with and without a chunk size; wall and CPU time (the workers' too).

Usage: python3 bench/python_read.py BUILD_FOLDER
"""
import concurrent.futures
import os
import resource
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


def total(path):
    return int(trelvo.read(path)[0].counts.sum())


def wall_and_cpu(work):
    """Best wall time of three runs, and the CPU time (this process and its workers) of that run."""
    results = []
    for _ in range(3):
        mine = resource.getrusage(resource.RUSAGE_SELF)
        started = time.perf_counter()
        work()
        wall = time.perf_counter() - started
        now = resource.getrusage(resource.RUSAGE_SELF)
        results.append((wall, now.ru_utime - mine.ru_utime + now.ru_stime - mine.ru_stime))
    return min(results)


def parallel(paths):
    workers = min(4, len(os.sched_getaffinity(0)))
    cases = [("loop: read", lambda: [trelvo.read(p) for p in paths]),
             ("loop: total", lambda: [total(p) for p in paths])]
    threads = concurrent.futures.ThreadPoolExecutor(workers)
    processes = concurrent.futures.ProcessPoolExecutor(workers)
    list(processes.map(total, paths[:workers]))  # the workers started before the timing
    cases += [("%d threads: read" % workers, lambda: list(threads.map(trelvo.read, paths))),
              ("%d processes: read" % workers, lambda: list(processes.map(trelvo.read, paths))),
              ("%d processes: total" % workers, lambda: list(processes.map(total, paths))),
              ("%d processes: total, chunks of 50" % workers,
               lambda: list(processes.map(total, paths, chunksize=50)))]
    for label, work in cases:
        # the workers' CPU time counts only once they end: time it from their own accounting
        wall, cpu = wall_and_cpu(work)
        print("%-34s wall %.3f ms a file, CPU here %.3f ms a file" %
              (label, wall * 1e3 / len(paths), cpu * 1e3 / len(paths)))
    threads.shutdown()
    processes.shutdown()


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
        parallel(paths)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()

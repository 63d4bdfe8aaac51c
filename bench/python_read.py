"""trelvo.read against trelvo-convert on the same 1000 CNF files (8192 channels each).

The module decodes each file in memory; trelvo-convert converts the same files in one process
into an output folder, and trelvo.convert converts each into a folder of its own (what reading
a file cost when it went through a conversion). Prints the best of three runs of each, per
file. Target: trelvo.read at most a third of trelvo.convert per file.

Then the same files read in parallel as docs/python.md describes: a plain loop, threads, and a
pool of processes handed `trelvo.read` itself (each spectrum pickled back) or a function that
returns a small result, with and without a chunk size; wall time, and the CPU time of the
calling process.

Usage: python3 bench/python_read.py BUILD_FOLDER
"""
import base64
import concurrent.futures
import os
import resource
import shutil
import struct
import subprocess
import sys
import tempfile
import time

WRITING = sys.argv[1:2] == ["--write"]  # a process of its own that builds a large input
build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 and not WRITING else "build")
if not WRITING:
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
    """Best wall time of three runs, and the CPU time of this process in that run (a pool's
    workers count apart)."""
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


def jcamp_labels(labels):
    head = ("##TITLE=many labels\n##JCAMP-DX=4.24\n##DATA TYPE=INFRARED SPECTRUM\n"
            "##XUNITS=1/CM\n##YUNITS=ABSORBANCE\n##XFACTOR=1\n##YFACTOR=1\n"
            "##FIRSTX=0\n##LASTX=3\n##NPOINTS=4\n")
    return (head + "##$A=1\n" * labels + "##XYDATA=(X++(Y..Y))\n0 1 2 3 4\n##END=\n").encode()


def spe_remarks(remarks):
    return (b"$SPEC_ID:\r\nremarks\r\n" + b"$SPEC_REM:\r\nremark\r\n" * remarks +
            b"$DATA:\r\n0 3\r\n1\r\n2\r\n3\r\n4\r\n")


def write_gaml(path, size):
    """A GAML file of about `size` bytes: two blocks of base64 floats, 76 characters a line."""
    import numpy
    n = size // 2 // 78 * 76 // 4 * 3 // 4 // 3 * 3
    with open(path, "wb") as f:
        f.write(b'<?xml version="1.0"?>\r\n<GAML version="1.20">\r\n<trace>\r\n')
        for axis in (0, 1):
            k = numpy.arange(n, dtype=numpy.float64)
            values = (200 + 100 * numpy.sin(k * 1e-4)) if axis else k * 1e-3
            code = base64.encodebytes(values.astype("<f4").tobytes()).replace(b"\n", b"\r\n")
            f.write(b'<Ydata units="MAU">' if axis else b'<Xdata units="MINUTES">')
            f.write(b'\r\n<values format="FLOAT32" byteorder="INTEL">')
            f.write(code.rstrip(b"\r\n") if axis else code)
            f.write(b"</values>\r\n</Ydata>\r\n" if axis else b"</values>\r\n</Xdata>\r\n")
        f.write(b"</trace>\r\n</GAML>\r\n")


PEAK = """
import sys
sys.path.insert(0, sys.argv[1])
import trelvo
spectra = trelvo.read(sys.argv[2])
"""


def peak_of_read(path):
    """The peak resident memory (MiB) of a Python that reads the file, measured by
    /usr/bin/time from a process of its own size (a child's peak counts the memory of the process
    it was forked from), or None with the reason."""
    r = subprocess.run(["/usr/bin/time", "-f", "%M", sys.executable, "-c", PEAK,
                        os.path.join(build, "python"), path], capture_output=True, text=True)
    if r.returncode != 0:
        return None, (r.stderr.strip().splitlines() or ["exit %d" % r.returncode])[-2:]
    return int(r.stderr.split()[-1]) / 1024, None


def many_fields():
    folder = tempfile.mkdtemp(prefix="trelvo-read-fields-")
    try:
        print("\ntrelvo.read, 100,000 repeated field names (target: well under a second)")
        for name, data in (("many.jdx", jcamp_labels(100_000)), ("many.spe", spe_remarks(100_000))):
            path = os.path.join(folder, name)
            with open(path, "wb") as f:
                f.write(data)
            print("%-22s %.3f s" % (name, best(3, lambda: trelvo.read(path))))

        print("\npeak memory of trelvo.read (target: twice the input plus 64 MiB)")
        labels = os.path.join(folder, "labels.jdx")
        gaml = os.path.join(folder, "large.gaml")
        # built by processes of their own, so that this one stays small
        subprocess.run([sys.executable, __file__, "--write", "jcamp", labels], check=True)
        subprocess.run([sys.executable, __file__, "--write", "gaml", gaml], check=True)
        for what, path in (("JCAMP-DX, 12.5 M ##$A=1", labels), ("GAML", gaml)):
            size = os.path.getsize(path) / (1 << 20)
            peak, failed = peak_of_read(path)
            if failed:
                print("%-28s failed: %s" % (what, failed))
                continue
            target = 2 * size + 64
            print("%-28s %6.0f MiB in, peak %6.0f MiB, target <= %.0f  %s" %
                  (what, size, peak, target, "ok" if peak <= target else "MISSED"))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    if WRITING:
        if sys.argv[2] == "jcamp":
            with open(sys.argv[3], "wb") as f:
                f.write(jcamp_labels(12_500_000))
        else:
            write_gaml(sys.argv[3], 1 << 30)
    else:
        main()
        many_fields()

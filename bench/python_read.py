"""trelvo.read against trelvo-convert on the same 1000 CNF files (8192 channels each).

The module decodes each file in memory; trelvo-convert converts the same files in one process
into an output folder, and trelvo.convert converts each into a folder of its own (what reading
a file cost when it went through a conversion). Prints the best of three runs of each, per
file. Target: trelvo.read at most a third of trelvo.convert per file.

Then the same files read in parallel as docs/python.md describes: a plain loop, threads, and a
pool of processes handed `trelvo.read` itself (each spectrum pickled back) or a function that
returns a small result, with and without a chunk size; wall time, and the CPU time of the
calling process. With --read-many, trelvo.read_many against a loop of trelvo.read on batches of
small and large files, which gives the size from which read_many decodes on threads.

Usage: python3 bench/python_read.py BUILD_FOLDER [--read-many]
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


def write_blank_gaml(path, size):
    """A GAML file of a few values after `size` bytes of blank lines, half of them before its
    elements and the rest around its ordinate text."""
    blanks = b" " * 1022 + b"\r\n"
    with open(path, "wb") as f:
        f.write(b'<?xml version="1.0"?>\r\n<GAML version="1.20">\r\n<trace>\r\n')
        f.write(blanks * (size // 2 // len(blanks)))
        f.write(b'<Xdata units="MINUTES">\r\n<values format="FLOAT32">AADAPwAA\r\nEMAAAMhC\r\n'
                b'</values>\r\n</Xdata>\r\n<Ydata units="MAU">\r\n<values format="FLOAT32">\r\n')
        f.write(blanks * (size // 4 // len(blanks)))
        f.write(b"AAAAP3aE31A=")
        f.write(blanks * (size // 4 // len(blanks)))
        f.write(b"</values>\r\n</Ydata>\r\n</trace>\r\n</GAML>\r\n")


PEAK = """
import os, sys
sys.path.insert(0, sys.argv[1])
import trelvo
if sys.argv[3] == "bytes":
    with open(sys.argv[2], "rb") as f:
        data = f.read()
    spectra = trelvo.read(data, format=os.path.splitext(sys.argv[2])[1])
else:
    spectra = trelvo.read(sys.argv[2])
"""


def peak_of_read(path, how="path"):
    """The peak resident memory (MiB) of a Python that reads the file (from its path, or from
    its bytes read first), measured by /usr/bin/time from a process of its own size (a child's
    peak counts the memory of the process it was forked from), or None with the reason."""
    r = subprocess.run(["/usr/bin/time", "-f", "%M", sys.executable, "-c", PEAK,
                        os.path.join(build, "python"), path, how], capture_output=True, text=True)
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
        remarks = os.path.join(folder, "remarks.spe")
        blank = os.path.join(folder, "blank.gaml")
        # built by processes of their own, so that this one stays small
        subprocess.run([sys.executable, __file__, "--write", "jcamp", labels], check=True)
        subprocess.run([sys.executable, __file__, "--write", "gaml", gaml], check=True)
        subprocess.run([sys.executable, __file__, "--write", "spe", remarks], check=True)
        subprocess.run([sys.executable, __file__, "--write", "blank-gaml", blank], check=True)
        # from bytes, the caller's own bytes (the size of the input) come on top of the bound
        for what, path, how in (("JCAMP-DX, 12.5 M ##$A=1", labels, "path"),
                                ("IAEA SPE, 5 M $SPEC_REM:", remarks, "path"),
                                ("IAEA SPE, bytes (theirs apart)", remarks, "bytes"),
                                ("GAML, 500 MiB of blanks", blank, "path"),
                                ("GAML", gaml, "path"),
                                ("GAML, bytes (theirs apart)", gaml, "bytes")):
            size = os.path.getsize(path) / (1 << 20)
            peak, failed = peak_of_read(path, how)
            if failed:
                print("%-28s failed: %s" % (what, failed))
                continue
            if how == "bytes":
                peak -= size
            target = 2 * size + 64
            print("%-28s %6.0f MiB in, peak %6.0f MiB, target <= %.0f  %s" %
                  (what, size, peak, target, "ok" if peak <= target else "MISSED"))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def raw101(steps):
    """A Bruker RAW1.01 file of one range of float intensities."""
    import numpy
    b = bytearray(1056)
    b[0:7] = b"RAW1.01"
    struct.pack_into("<ii", b, 712, 304, steps)
    struct.pack_into("<d", b, 728, 10.0)
    struct.pack_into("<d", b, 888, 0.02)
    struct.pack_into("<i", b, 968, 40)
    return bytes(b) + (100 + numpy.arange(steps) % 977).astype("<f4").tobytes()


def jcamp_points(points):
    """A JCAMP-DX file of AFFN values, ten a line."""
    lines = ["##TITLE=points", "##JCAMP-DX=4.24", "##XUNITS=1/CM", "##YUNITS=ABSORBANCE",
             "##XFACTOR=1", "##YFACTOR=0.001", "##FIRSTX=0", "##LASTX=%d" % (points - 1),
             "##NPOINTS=%d" % points, "##XYDATA=(X++(Y..Y))"]
    for at in range(0, points, 10):
        lines.append("%d %s" % (at, " ".join(str(100000 + (k * 7919) % 65536)
                                             for k in range(at, min(at + 10, points)))))
    return ("\r\n".join(lines + ["##END="]) + "\r\n").encode()


def kinds_of_input(folder):
    """(kind, extension, size, bytes) of one file each: binary CNF files and text files (GAML,
    JCAMP-DX) from a few KiB to a few MiB."""
    for channels in (1024, 8192, 32767):
        yield "CNF", "cnf", cnf([1000 + 500 * ((i * 7919) % 13) for i in range(channels)])
    for steps in (32768, 65536, 262144, 1 << 20):
        yield "RAW", "raw", raw101(steps)
    for size in (16 << 10, 64 << 10, 128 << 10, 256 << 10, 1 << 20, 4 << 20):
        path = os.path.join(folder, "one.gaml")
        write_gaml(path, size)
        with open(path, "rb") as f:
            yield "GAML", "gaml", f.read()
        os.remove(path)
    for points in (1000, 10_000, 40_000, 160_000):
        yield "JCAMP-DX", "jdx", jcamp_points(points)


def read_many_against_a_loop():
    """read_many (its own choice, and every file on 2 and 4 threads) against a loop of read,
    per file, on batches of one file copied; the size at which threads start to pay is the
    threshold read_many uses."""
    import concurrent.futures
    folder = tempfile.mkdtemp(prefix="trelvo-read-many-")
    try:
        print("\ntrelvo.read_many against a loop of trelvo.read (ms a file, best of 3; %d cores)"
              % len(os.sched_getaffinity(0)))
        print("%-9s %9s %6s %9s %9s %9s %9s %7s" % ("input", "size", "files", "loop",
                                                   "2 thr.", "4 thr.", "read_many", "gain"))
        for kind, ext, data in kinds_of_input(folder):
            files = max(16, min(1000, (48 << 20) // len(data)))
            paths = []
            for i in range(files):
                p = os.path.join(folder, "f%04d.%s" % (i, ext))
                with open(p, "wb") as f:
                    f.write(data)
                paths.append(p)
            loop = best(3, lambda: [trelvo.read(p) for p in paths]) / files
            two = best(3, lambda: trelvo.read_many(paths, threads=2)) / files
            four = best(3, lambda: trelvo.read_many(paths, threads=4)) / files
            auto = best(3, lambda: trelvo.read_many(paths)) / files
            print("%-9s %8.0fK %6d %9.3f %9.3f %9.3f %9.3f %6.2fx" % (
                kind, len(data) / 1024, files, loop * 1e3, two * 1e3, four * 1e3, auto * 1e3,
                loop / auto))
            for p in paths:
                os.remove(p)

        # the pool of processes that docs/python.md showed for reading, against a loop
        print("\na pool of 4 processes mapping trelvo.read (pickled spectra), ms a file")
        for kind, ext, data, files in (("CNF 32K", "cnf", cnf([7] * 8192), 1000),
                                       ("GAML 1M", "gaml", None, 48)):
            if data is None:
                write_gaml(os.path.join(folder, "one.gaml"), 1 << 20)
                with open(os.path.join(folder, "one.gaml"), "rb") as f:
                    data = f.read()
            paths = []
            for i in range(files):
                p = os.path.join(folder, "p%04d.%s" % (i, ext))
                with open(p, "wb") as f:
                    f.write(data)
                paths.append(p)
            with concurrent.futures.ProcessPoolExecutor(4) as pool:
                list(pool.map(trelvo.read, paths[:8]))  # started
                pooled = best(3, lambda: list(pool.map(trelvo.read, paths, chunksize=16)))
            loop = best(3, lambda: [trelvo.read(p) for p in paths])
            many = best(3, lambda: trelvo.read_many(paths))
            print("%-9s loop %.3f, read_many %.3f, process pool %.3f" % (
                kind, loop / files * 1e3, many / files * 1e3, pooled / files * 1e3))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    if WRITING:
        if sys.argv[2] == "jcamp":
            with open(sys.argv[3], "wb") as f:
                f.write(jcamp_labels(12_500_000))
        elif sys.argv[2] == "spe":
            with open(sys.argv[3], "wb") as f:
                f.write(spe_remarks(5_000_000))
        elif sys.argv[2] == "blank-gaml":
            write_blank_gaml(sys.argv[3], 500 << 20)
        else:
            write_gaml(sys.argv[3], 1 << 30)
    elif sys.argv[2:3] == ["--read-many"]:
        read_many_against_a_loop()
    else:
        main()
        many_fields()
        read_many_against_a_loop()

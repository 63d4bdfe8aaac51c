"""The timing part of scripts/bench-peers: batches, alternated runs, medians and spreads.

Usage: python3 bench/peers.py BUILD_BENCH SAMPLES SCRATCH RUNS
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

build, samples, scratch, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
convert = os.path.join(build, "trelvo-convert")
BATCH = 300


def batch(work, name, ext, files, count=BATCH):
    folder = os.path.join(work, name)
    os.makedirs(folder)
    names = []
    for i in range(count):
        target = os.path.join(folder, "f%03d.%s" % (i, ext))
        shutil.copyfile(files[i % len(files)], target)
        names.append(target)
    return names


def family(name):
    folder = os.path.join(samples, name)
    if not os.path.isdir(folder):
        return []
    return sorted(os.path.join(folder, f) for f in os.listdir(folder))


def timed(command, out, fresh):
    if fresh:
        shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out, exist_ok=True)
    started = time.perf_counter()
    done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          cwd=cwd, check=False)
    elapsed = time.perf_counter() - started
    if done.returncode != 0:
        sys.exit("bench-peers: %s failed with status %d" % (command[0], done.returncode))
    return elapsed


def plain_io(inputs, out, outputs):
    """Reads every input and writes the bytes of trelvo-convert's outputs into as many files."""
    def run():
        for p in inputs:
            with open(p, "rb") as f:
                f.read()
        for name, data in outputs:
            with open(os.path.join(out, name), "wb") as f:
                f.write(data)
    return run


def compare(label, inputs, ours, theirs, peer, fresh=True):
    """Alternates the two commands RUNS times; each gets a fresh output folder unless told."""
    a, b = [], []
    out_a, out_b = os.path.join(work, label + ".trelvo"), os.path.join(work, label + ".peer")
    if not fresh:  # replacing outputs: a first run puts them there
        timed(ours(out_a), out_a, True)
        timed(theirs(out_b), out_b, True)
    for _ in range(runs):
        a.append(timed(ours(out_a), out_a, fresh))
        if callable(theirs(out_b)):
            if fresh:  # as for the programs: files created, not truncated and rewritten
                shutil.rmtree(out_b, ignore_errors=True)
            os.makedirs(out_b, exist_ok=True)
            started = time.perf_counter()
            theirs(out_b)()
            b.append(time.perf_counter() - started)
        else:
            b.append(timed(theirs(out_b), out_b, fresh))
    n = len(inputs)
    ma, mb = statistics.median(a) * 1e3 / n, statistics.median(b) * 1e3 / n
    # against a peer: how many times faster trelvo-convert is; against the floor: how many
    # times the floor's time it takes
    floor = peer == "plain I/O"
    print("%-22s %4d files  trelvo-convert %7.3f ms/file (%.3f-%.3f)   %-14s %7.3f ms/file "
          "(%.3f-%.3f)   %s %5.2f" % (label, n, ma, min(a) * 1e3 / n, max(a) * 1e3 / n, peer,
                                     mb, min(b) * 1e3 / n, max(b) * 1e3 / n,
                                     "x floor" if floor else "ratio", ma / mb if floor else mb / ma))


work = tempfile.mkdtemp(prefix="trelvo-peers-run-")
# the working folder of every run: where the DICOM reader finds its DICOM.tags
cwd = os.path.join(work, "cwd")
os.makedirs(cwd)
try:
    subprocess.run([os.path.join(os.path.dirname(__file__), "..", "scripts", "make-dicom-tags"),
                    "-o", os.path.join(cwd, "DICOM.tags")], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=False)
    subprocess.run([os.path.join(build, "bench", "trelvo_bench"), "--write-fixtures",
                    os.path.join(work, "fixtures")], stdout=subprocess.DEVNULL, check=True)
    cores = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count()
    print("%d alternated runs on %d cores, %s" % (runs, cores,
                                                   time.strftime("%Y-%m-%d %H:%M UTC",
                                                                 time.gmtime())))
    node = ["node"]
    cases = []
    cnf = family("cnf")
    if cnf:
        inputs = cnf_inputs = batch(work, "cnf", "cnf", cnf)
        cases.append(("CNF", inputs, lambda o, i=inputs: [convert, "-o", o, *i],
                      lambda o, i=inputs: ["xyconv", "-t", "canberra_cnf", "-m", o, *i],
                      "xyconv", True))
        # the floor: the inputs read, the bytes of trelvo-convert's outputs written
        probe = os.path.join(work, "cnf.probe")
        subprocess.run([convert, "-o", probe, *inputs], stdout=subprocess.DEVNULL)
        outputs = [(f, open(os.path.join(probe, f), "rb").read()) for f in os.listdir(probe)]
        cases.append(("CNF batch vs plain I/O", inputs,
                      lambda o, i=inputs: [convert, "-o", o, *i],
                      lambda o, i=inputs, w=outputs: plain_io(i, o, w), "plain I/O", True))
    raw = family("raw")
    if raw:
        inputs = batch(work, "raw", "raw", raw)
        cases.append(("RAW", inputs, lambda o, i=inputs: [convert, "-o", o, *i],
                      lambda o, i=inputs: ["xyconv", "-t", "bruker_raw", "-m", o, *i],
                      "xyconv", True))
    jcamp = family("jcamp")
    for name, files in (("JCAMP-DX", jcamp),
                        ("JCAMP-DX synthetic", [os.path.join(
                            work, "fixtures", "jcamp-dx-32767-points-dif-dup.jdx")])):
        if files and os.path.exists(files[0]):
            inputs = batch(work, name.replace(" ", "-"), "jdx", files,
                           BATCH if name == "JCAMP-DX" else 100)
            cases.append((name, inputs, lambda o, i=inputs: [convert, "-o", o, *i],
                          lambda o, i=inputs: node + [os.path.join(scratch, "jcamp.mjs"), o, *i],
                          "jcampconverter", True))
    dicom = family("dicom")
    if dicom:
        inputs = batch(work, "dicom", "dcm", dicom)
        cases.append(("DICOM listing", inputs, lambda o, i=inputs: [convert, "-o", o, *i],
                      lambda o, i=inputs: ["sh", "-c", 'dcmdump "$@" >"$0/all.txt"', o, *i],
                      "dcmdump", True))
    spc = family("spc")
    if spc:
        inputs = batch(work, "spc", "spc", spc)
        for fresh in (True, False):
            cases.append(("SPC " + ("fresh folder" if fresh else "replacing"), inputs,
                          lambda o, i=inputs: [convert, "-o", o, *i],
                          lambda o, i=inputs: node + [os.path.join(scratch, "spc.mjs"), o, *i],
                          "spc-parser", fresh))
    for label, inputs, ours, theirs, peer, fresh in cases:
        compare(label, inputs, ours, theirs, peer, fresh)
    if cnf:
        # an output folder that already holds 10,000 other files against an empty one: what a
        # batch costs must not grow with what the folder holds
        inputs, empty = cnf_inputs, os.path.join(work, "cnf.empty")
        full = os.path.join(work, "full")
        os.makedirs(full)
        for i in range(10000):
            with open(os.path.join(full, "other%05d.txt" % i), "wb") as f:
                f.write(b"x")
        a, b = [], []
        for _ in range(runs):
            a.append(timed([convert, "-o", empty, *inputs], empty, True))
            for name in os.listdir(full):
                if not name.startswith("other"):
                    os.remove(os.path.join(full, name))
            b.append(timed([convert, "-o", full, *inputs], full, False))
        n = len(inputs)
        ma, mb = statistics.median(a) * 1e3 / n, statistics.median(b) * 1e3 / n
        print("%-22s %4d files  empty folder   %7.3f ms/file (%.3f-%.3f)   %-14s %7.3f ms/file "
              "(%.3f-%.3f)   x empty %5.2f" % ("CNF into a full folder", n, ma, min(a) * 1e3 / n,
                                              max(a) * 1e3 / n, "10,000 files", mb,
                                              min(b) * 1e3 / n, max(b) * 1e3 / n, mb / ma))
finally:
    shutil.rmtree(work, ignore_errors=True)

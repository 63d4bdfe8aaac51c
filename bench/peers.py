"""The timing part of scripts/bench-peers: trelvo-convert against independent readers and against
the I/O floors, as users meet it.

Every real file of the samples folders that both trelvo-convert and the peer read (and the build
before, when one is given; a file any of them refuses is left out, and the counts are printed) goes into a batch of 300 inputs. Each program
runs as one process per batch, outputs into a new folder per run, in pairs alternated A B B A, on
one core (taskset) and on all the cores the script may use. Wall time and CPU time (user + system
of the process and its children) are taken for every run; the medians and the spread (lowest and
highest) are printed per file, then the targets on one core's CPU time, met or not.

The floors are bench/floor.c: the inputs read and the bytes of trelvo-convert's outputs written
into as many files, either created in place ("plain") or written under a temporary name and
renamed into place as a safe replace must ("replace", no fsync).

Usage: python3 bench/peers.py BUILD_BENCH SCRATCH RUNS [--before CONVERT] SAMPLES...
"""
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

args = sys.argv[1:]
build, scratch, runs = args[0], args[1], int(args[2])
args = args[3:]
before = None
if args[:1] == ["--before"]:
    before, args = args[1], args[2:]
sample_folders = args
convert = os.path.join(build, "trelvo-convert")
BATCH = 300
here = os.path.dirname(os.path.abspath(__file__))

# CPU on one core, real files: peer time over Trelvo's, and Trelvo's over its safe-replace floor
PEER_TARGETS = {"CNF": 10, "RAW": 6, "DICOM": 4, "JCAMP-DX": 7, "SPC fresh folder": 2}
FLOOR_TARGETS = {"JCAMP-DX": 3, "DICOM": 3}
FLOOR_TARGET = 1.5
SINGLE_FILE_MS = 1.5


def node(script):
    return lambda out, files: ["node", os.path.join(scratch, script), out, *files]


# family folder, extension of the batch copies, label, peer and its command for an output folder
FAMILIES = [
    ("cnf", "cnf", "CNF", "xyconv",
     lambda out, files: ["xyconv", "-t", "canberra_cnf", "-m", out, *files]),
    ("raw", "raw", "RAW", "xyconv",
     lambda out, files: ["xyconv", "-t", "bruker_raw", "-m", out, *files]),
    ("dicom", "dcm", "DICOM", "dcmdump",
     lambda out, files: ["sh", "-c", 'dcmdump "$@" >"$0/all.txt"', out, *files]),
    ("jcamp", "jdx", "JCAMP-DX", "jcampconverter", node("jcamp.mjs")),
    ("spc", "spc", "SPC", "spc-parser", node("spc.mjs")),
]


def run(command, out, one_core, fresh=True):
    """Runs a whole process; returns (wall, cpu) in seconds."""
    if fresh:
        shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out, exist_ok=True)
    if one_core:
        command = ["taskset", "-c", str(one_core_cpu)] + command
    used = resource.getrusage(resource.RUSAGE_CHILDREN)
    started = time.perf_counter()
    done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=cwd,
                          check=False)
    wall = time.perf_counter() - started
    now = resource.getrusage(resource.RUSAGE_CHILDREN)
    if done.returncode != 0:
        sys.exit("bench-peers: %s failed with status %d" % (" ".join(command[:4]), done.returncode))
    return wall, (now.ru_utime - used.ru_utime) + (now.ru_stime - used.ru_stime)


def accepts(command):
    out = tempfile.mkdtemp(dir=work)
    done = subprocess.run(command(out), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          cwd=cwd, check=False)
    shutil.rmtree(out, ignore_errors=True)
    return done.returncode == 0


def floor_inputs(label, inputs, probe):
    """Writes the floor's manifest and blob: the inputs, and trelvo-convert's outputs in probe."""
    manifest, blob = os.path.join(work, label + ".manifest"), os.path.join(work, label + ".blob")
    offset = 0
    with open(manifest, "w") as m, open(blob, "wb") as b:
        for path in inputs:
            m.write("i %s\n" % path)
        for name in sorted(os.listdir(probe)):
            data = open(os.path.join(probe, name), "rb").read()
            b.write(data)
            m.write("o %d %d %s\n" % (offset, len(data), name))
            offset += len(data)
    return lambda kind: lambda out, files: [floor, kind, out, manifest, blob]


def alternated(programs, inputs, one_core, fresh):
    """programs: (name, command); pairs alternated A B B A. Returns {name: [(wall, cpu)...]}."""
    times = {name: [] for name, _ in programs}
    outs = {name: os.path.join(work, "out-" + name.replace(" ", "-")) for name, _ in programs}
    if not fresh:  # replacing outputs: a first run puts them there
        for name, command in programs:
            run(command(outs[name], inputs), outs[name], one_core)
    run(programs[0][1](outs[programs[0][0]], inputs), outs[programs[0][0]], one_core, fresh)
    for i in range(runs):
        order = programs if i % 2 == 0 else programs[::-1]
        for name, command in order:
            times[name].append(run(command(outs[name], inputs), outs[name], one_core, fresh))
    return times


def per_file(samples, n, which):
    values = [s[which] * 1e3 / n for s in samples]
    return statistics.median(values), min(values), max(values)


def show(label, n, times, one_core):
    cores = "1 core " if one_core else "%d cores" % all_cores
    for name, samples in times.items():
        wall, cpu = per_file(samples, n, 0), per_file(samples, n, 1)
        print("  %-9s %-16s wall %8.3f ms/file (%.3f-%.3f)   CPU %8.3f ms/file (%.3f-%.3f)" %
              (cores, name, *wall, *cpu))


def medians(samples, n):
    return per_file(samples, n, 0)[0], per_file(samples, n, 1)[0]


work = tempfile.mkdtemp(prefix="trelvo-peers-run-")
cwd = os.path.join(work, "cwd")  # the working folder of every run: where DICOM finds DICOM.tags
os.makedirs(cwd)
results = []  # (label, measure, value, target, lower is better)
try:
    subprocess.run([os.path.join(here, "..", "scripts", "make-dicom-tags"), "-o",
                    os.path.join(cwd, "DICOM.tags")], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=False)
    floor = os.path.join(work, "floor")
    subprocess.run(["cc", "-O2", "-o", floor, os.path.join(here, "floor.c")], check=True)
    cpus = sorted(os.sched_getaffinity(0))
    one_core_cpu, all_cores = cpus[-1], len(cpus)
    print("%d alternated pairs on 1 core and on %d cores, %s" %
          (runs, all_cores, time.strftime("%Y-%m-%d %H:%M UTC", time.gmtime())))
    ours = {"trelvo-convert": lambda out, files: [convert, "-o", out, *files]}
    if before:
        ours["before"] = lambda out, files: [before, "-o", out, *files]
    for folder, ext, label, peer, peer_command in FAMILIES:
        found = sorted(os.path.join(s, folder, f) for s in sample_folders
                       if os.path.isdir(os.path.join(s, folder))
                       for f in os.listdir(os.path.join(s, folder))
                       if os.path.isfile(os.path.join(s, folder, f)))
        if not found:
            continue
        used = [f for f in found if all(accepts(lambda o, f=f, c=c: c(o, [f]))
                                        for c in list(ours.values()) + [peer_command])]
        print("%s: %d real files, %d read by both (%d left out)" %
              (label, len(found), len(used), len(found) - len(used)))
        if not used:
            continue
        batch = os.path.join(work, folder)
        os.makedirs(batch)
        inputs = []
        for i in range(BATCH):
            inputs.append(os.path.join(batch, "f%03d.%s" % (i, ext)))
            shutil.copyfile(used[i % len(used)], inputs[-1])
        probe = os.path.join(work, folder + ".probe")
        run([convert, "-o", probe, *inputs], probe, False)
        floors = floor_inputs(folder, inputs, probe)
        single = os.path.join(work, folder + ".single")
        run([convert, "-o", single, inputs[0]], single, False)
        single_floor = floor_inputs(folder + ".single", inputs[:1], single)
        programs = list(ours.items()) + [(peer, peer_command), ("plain floor", floors("plain")),
                                         ("replace floor", floors("replace"))]
        passes = [("", True)] + ([(" replacing", False)] if folder == "spc" else [])
        for suffix, fresh in passes:
            name = label + (" fresh folder" if folder == "spc" and fresh else suffix)
            print(name)
            for one_core in (True, False):
                times = alternated(programs, inputs, one_core, fresh)
                show(name, len(inputs), times, one_core)
                if not one_core:
                    continue
                mine = medians(times["trelvo-convert"], len(inputs))[1]
                ratio = medians(times[peer], len(inputs))[1] / mine
                results.append((name, "%s CPU / Trelvo's" % peer, ratio,
                                PEER_TARGETS.get(name), False))
                if before:
                    then = medians(times["before"], len(inputs))[1]
                    results.append((name, "%s CPU / build before's" % peer,
                                    medians(times[peer], len(inputs))[1] / then, None, False))
                floor_cpu = medians(times["replace floor"], len(inputs))[1]
                results.append((name, "CPU / safe-replace floor's", mine / floor_cpu,
                                FLOOR_TARGETS.get(label, FLOOR_TARGET), True))
        times = alternated([("trelvo-convert", ours["trelvo-convert"]),
                            ("replace floor", single_floor("replace"))], inputs[:1], True, True)
        print(label + ", one file")
        show(label, 1, times, True)
        gap = medians(times["trelvo-convert"], 1)[0] - medians(times["replace floor"], 1)[0]
        results.append((label + " one file", "wall ms above the floor's", gap, SINGLE_FILE_MS,
                        True))
    print("\nTargets (CPU time on one core, real files):")
    for label, measure, value, target, lower in results:
        verdict = ""
        if target is not None:
            met = value <= target if lower else value >= target
            verdict = "%s %s %g: %s" % ("target", "<=" if lower else ">=", target,
                                        "met" if met else "MISSED")
        print("  %-22s %-34s %7.2f   %s" % (label, measure, value, verdict))
finally:
    shutil.rmtree(work, ignore_errors=True)

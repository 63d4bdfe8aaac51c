"""How soon Ctrl-C stops trelvo.read and trelvo.convert of a large GAML file.

A SIGINT is sent to the process itself while the module works on a GAML file of SIZE MiB (the
two base64 blocks of 32-bit floats); the delay is the time from the signal to the
KeyboardInterrupt. Each is measured at a few moments into the work, and the longest delay is
printed with the time the whole call takes without a signal. Target: at most half a second.
The interrupted conversion must leave no output of its input.

Usage: python3 bench/python_stop.py BUILD_FOLDER [SIZE_MIB]
"""
import base64
import os
import shutil
import signal
import sys
import tempfile
import threading
import time

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
size_mib = int(sys.argv[2]) if len(sys.argv) > 2 else 1024
sys.path.insert(0, os.path.join(build, "python"))
import trelvo  # noqa: E402


def write_gaml(path, size):
    # each block holds about size / 2 bytes of base64 text, in lines of 76 characters
    n = size // 2 * 3 // 4 // 4
    chunk = 3 << 18  # floats: a whole number of base64 groups, no "=" before the end
    with open(path, "wb") as f:
        f.write(b'<?xml version="1.0"?>\r\n<GAML name="bench">\r\n')
        for tag, units in ((b"Xdata", b"nm"), (b"Ydata", b"counts")):
            f.write(b"<" + tag + b' units="' + units + b'">\r\n<values format="FLOAT32">\r\n')
            done = 0
            while done < n:
                k = min(chunk, n - done)
                raw = bytes(range(256)) * (4 * k // 256) + b"\x00" * (4 * k % 256)
                f.write(base64.encodebytes(raw).replace(b"\n", b"\r\n"))
                done += k
            f.write(b"</values>\r\n</" + tag + b">\r\n")
        f.write(b"</GAML>\r\n")


def delay(work, after):
    sent = []
    working = [True]

    def interrupt():
        sent.append(time.perf_counter())
        os.kill(os.getpid(), signal.SIGINT)

    def heard(signum, frame):
        if working[0]:
            raise KeyboardInterrupt

    earlier = signal.signal(signal.SIGINT, heard)
    timer = threading.Timer(after, interrupt)
    timer.start()
    try:
        work()
    except KeyboardInterrupt:
        return time.perf_counter() - sent[0]
    finally:
        working[0] = False
        timer.cancel()
        timer.join()
        signal.signal(signal.SIGINT, earlier)
    return None  # it ended before the signal


def main():
    folder = tempfile.mkdtemp(prefix="trelvo-stop-bench-")
    try:
        path = os.path.join(folder, "large.gaml")
        write_gaml(path, size_mib << 20)
        with open(path, "rb") as f:
            data = f.read()
        out = os.path.join(folder, "out")
        works = {
            "trelvo.read(path)": lambda: trelvo.read(path),
            "trelvo.read(bytes)": lambda: trelvo.read(data, format="gaml"),
            "trelvo.convert": lambda: trelvo.convert(path, output_dir=out),
        }
        for name, work in works.items():
            started = time.perf_counter()
            work()
            whole = time.perf_counter() - started
            shutil.rmtree(out, ignore_errors=True)
            delays = []
            for part in (0.1, 0.3, 0.5, 0.7, 0.9):
                d = delay(work, whole * part)
                if d is not None:
                    delays.append(d)
                    # one that ended before the signal leaves its outputs, as it should
                    if name == "trelvo.convert" and os.path.isdir(out) and os.listdir(out):
                        print("  the interrupted conversion left", sorted(os.listdir(out)))
                shutil.rmtree(out, ignore_errors=True)
            print("%-20s %6.2f s whole, KeyboardInterrupt at most %.3f s after SIGINT "
                  "(target 0.5)" % (name, whole, max(delays) if delays else float("nan")))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()

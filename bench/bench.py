"""The case type shared by the gen_<problem>.py modules, and small helpers for writing instances."""
import os
import signal
import subprocess
import threading
import time
from dataclasses import dataclass
from typing import BinaryIO, Callable


@dataclass
class Case:
    problem: str        # subsystem folder, e.g. "fracprod"
    program: str        # binary name in build/bin
    name: str           # unique; also the cached input's file name
    size: float         # the instance size plotted on the x axis (n, N, ...)
    generate: Callable[[BinaryIO], None]  # writes the instance to a binary file
    status: int = 0     # expected exit status
    plot: bool = False  # part of the problem's size sweep drawn on its chart


def text(s: str) -> Callable[[BinaryIO], None]:
    """A generator for a fixed small instance."""
    return lambda f: f.write(s.encode())


def write_ints(f: BinaryIO, values, per_line: int = 16) -> None:
    """Writes integers separated by spaces, per_line to a line, in large chunks."""
    line = []
    chunk = []
    for v in values:
        line.append(str(v))
        if len(line) == per_line:
            chunk.append(" ".join(line))
            line = []
            if len(chunk) >= 4096:
                f.write(("\n".join(chunk) + "\n").encode())
                chunk = []
    if line:
        chunk.append(" ".join(line))
    if chunk:
        f.write(("\n".join(chunk) + "\n").encode())


def measure(binary, in_path, out_path, err_path, timeout):
    """Runs binary once with stdin from in_path, stdout and stderr into files.

    Returns (wall seconds or None on time-out, peak RSS in MiB, exit status), the status being an
    int, "signal N" or "timeout". Peak memory comes from /usr/bin/time: a child forked by this
    Python process would carry the interpreter's own high-water mark in its max RSS."""
    rss_path = out_path + ".rss"
    with open(in_path, "rb") as fin, open(out_path, "wb") as fout, open(err_path, "wb") as ferr:
        start = time.perf_counter()
        proc = subprocess.Popen(["/usr/bin/time", "-f", "%x %M", "-o", rss_path, binary],
                                stdin=fin, stdout=fout, stderr=ferr, start_new_session=True)
        # A blocking wait sees the exit at once (Popen.wait with a time-out polls in steps of up
        # to 50 ms); the timer kills the whole group, the solver too, not only time.
        expired = threading.Event()

        def kill():
            expired.set()
            os.killpg(proc.pid, signal.SIGKILL)

        timer = threading.Timer(timeout, kill)
        timer.start()
        proc.wait()
        timer.cancel()
        seconds = time.perf_counter() - start
        if expired.is_set():
            return None, float("nan"), "timeout"
    with open(rss_path) as f:
        report = f.read().split("\n")
    status, peak = proc.returncode, float("nan")
    for line in report:
        words = line.split()
        if line.startswith("Command terminated by signal"):
            status = "signal " + words[-1]
        elif len(words) == 2 and words[1].isdigit():
            peak = int(words[1]) / 1024.0
            if status == proc.returncode and words[0].lstrip("-").isdigit():
                status = int(words[0])
    os.remove(rss_path)
    return seconds, peak, status

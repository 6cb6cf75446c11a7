"""Running one program on one instance: exit status, stdout, stderr, wall time and peak memory.

Every run gets a process group of its own, so that a time-out, an interrupt (SIGINT, SIGTERM) or an
error in the tool ends the program and everything it started; `main` wraps a tool's entry point so
that an interrupt stops it at once with status 130 (143 for SIGTERM) after one line. Peak memory
comes from /usr/bin/time: a child forked by this Python process would carry the interpreter's own
high-water mark in its max RSS."""
import ctypes
import os
import signal
import subprocess
import sys
import tempfile
import threading
import time
from dataclasses import dataclass
from typing import Callable, Optional, Union

from .problems import UsageError

TIME = "/usr/bin/time"
_groups = set()  # process groups of the runs in progress


class Interrupted(Exception):
    def __init__(self, signum):
        super().__init__(signum)
        self.signum = signum


def _end_groups():
    for group in list(_groups):
        try:
            os.killpg(group, signal.SIGKILL)
        except ProcessLookupError:
            pass
    for group in list(_groups):
        _reap(group)


def _reap(group):
    """Waits for every process of the group that is (or became) our child."""
    while True:
        try:
            os.waitpid(-group, 0)
        except ChildProcessError:
            break
        except InterruptedError:
            continue
    _groups.discard(group)


def _on_signal(signum, frame):
    signal.signal(signal.SIGINT, signal.SIG_IGN)
    signal.signal(signal.SIGTERM, signal.SIG_IGN)
    _end_groups()
    raise Interrupted(signum)


def main(prog, entry):
    """Runs entry() as the tool prog and exits with its status: 2 and one line on a UsageError,
    128 + the signal number and one line on SIGINT or SIGTERM; no program outlives the tool."""
    # Orphans of a killed /usr/bin/time become our children, so they can be reaped at once.
    try:
        ctypes.CDLL(None, use_errno=True).prctl(36, 1, 0, 0, 0)  # PR_SET_CHILD_SUBREAPER
    except (OSError, AttributeError):
        pass
    signal.signal(signal.SIGINT, _on_signal)
    signal.signal(signal.SIGTERM, _on_signal)
    try:
        status = entry()
    except UsageError as e:
        print(f"{prog}: {e}", file=sys.stderr)
        status = 2
    except Interrupted as e:
        print(f"\n{prog}: interrupted" if sys.stderr.isatty() else f"{prog}: interrupted", file=sys.stderr)
        status = 128 + e.signum
    except BrokenPipeError:  # the reader of our output went away, as under `| head`: end as SIGPIPE would
        os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
        status = 128 + signal.SIGPIPE
    finally:
        signal.signal(signal.SIGINT, signal.SIG_IGN)
        signal.signal(signal.SIGTERM, signal.SIG_IGN)
        _end_groups()
    try:
        sys.stdout.flush()
    except BrokenPipeError:
        pass
    sys.exit(status)


@dataclass
class Result:
    name: str
    status: Union[int, str]    # exit status, "signal N" or "timeout"
    out: Optional[bytes]       # stdout, unless it went to a file
    err: bytes
    seconds: Optional[float]   # wall time; None after a time-out
    peak: Optional[float]      # peak RSS in MiB; None when not measured or timed out

    @property
    def timed_out(self):
        return self.status == "timeout"

    def key(self):
        return (self.status, self.out)


def need_time():
    if not os.access(TIME, os.X_OK):
        raise UsageError(f"{TIME} is missing (Debian: apt-get install time)")


def run(path, stdin: Union[bytes, str, Callable], timeout, measure=True, out_path=None, tick=None):
    """Runs the program at path once. stdin is the instance's bytes, the path of a file holding
    it, or a function that writes it to the pipe it is given (from a thread of its own; the pipe is
    closed after it); stdout is returned, or written to out_path. With measure, the run goes through
    /usr/bin/time for its peak memory. tick(seconds) is called about four times a second while the
    program runs. A run over timeout seconds is killed with its whole group."""
    if not measure and isinstance(stdin, bytes) and out_path is None and tick is None:
        return _quick(path, stdin, timeout)
    with tempfile.TemporaryDirectory(prefix="solver-run-") as tmp:
        feed = stdin if callable(stdin) else None
        if isinstance(stdin, bytes):
            in_path = os.path.join(tmp, "in")
            with open(in_path, "wb") as f:
                f.write(stdin)
        else:
            in_path = os.devnull if feed else stdin
        rss_path = os.path.join(tmp, "rss")
        err_path = os.path.join(tmp, "err")
        out_file = out_path or os.path.join(tmp, "out")
        command = [TIME, "-f", "%x %M", "-o", rss_path, path] if measure else [path]
        with open(in_path, "rb") as fin, open(out_file, "wb") as fout, open(err_path, "wb") as ferr:
            start = time.perf_counter()
            proc = subprocess.Popen(command, stdin=subprocess.PIPE if feed else fin, stdout=fout, stderr=ferr,
                                    start_new_session=True)
            _groups.add(proc.pid)
            if feed:
                threading.Thread(target=_feed, args=(feed, proc.stdin), daemon=True).start()
            # A blocking wait sees the exit at once (Popen.wait with a time-out polls in steps of
            # up to 50 ms); a timer signal interrupts it four times a second for the ticks and
            # the time-out, and the wait goes on after each.
            expired = []

            def on_timer(signum, frame):
                elapsed = time.perf_counter() - start
                if elapsed > timeout:
                    if not expired:
                        expired.append(elapsed)
                        os.killpg(proc.pid, signal.SIGKILL)
                elif tick:
                    tick(elapsed)

            previous = signal.signal(signal.SIGALRM, on_timer)
            signal.setitimer(signal.ITIMER_REAL, 0.25, 0.25)
            try:
                proc.wait()
            finally:
                signal.setitimer(signal.ITIMER_REAL, 0)
                signal.signal(signal.SIGALRM, previous)
            ended = time.perf_counter()
            _reap(proc.pid)
        with open(err_path, "rb") as f:
            err = f.read()
        out = None
        if out_path is None:
            with open(out_file, "rb") as f:
                out = f.read()
        name = os.path.basename(path)
        if expired:
            return Result(name, "timeout", out, err, None, None)
        seconds = ended - start
        status = proc.returncode if proc.returncode >= 0 else f"signal {-proc.returncode}"
        peak = None
        if measure:
            status, peak = _time_report(rss_path, status)
        return Result(name, status, out, err, seconds, peak)


def _quick(path, stdin, timeout):
    """An unmeasured run through pipes, for the many small runs of a hunt."""
    proc = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            start_new_session=True)
    _groups.add(proc.pid)
    start = time.perf_counter()
    try:
        out, err = proc.communicate(stdin, timeout=timeout)
    except subprocess.TimeoutExpired:
        os.killpg(proc.pid, signal.SIGKILL)
        out, err = proc.communicate()
        _reap(proc.pid)
        return Result(os.path.basename(path), "timeout", out, err, None, None)
    seconds = time.perf_counter() - start
    _reap(proc.pid)
    status = proc.returncode if proc.returncode >= 0 else f"signal {-proc.returncode}"
    return Result(os.path.basename(path), status, out, err, seconds, None)


def _feed(feed, pipe):
    try:
        feed(pipe)
        pipe.close()
    except (BrokenPipeError, ValueError):  # the program stopped reading; its status tells why
        pass


def _time_report(rss_path, status):
    """The program's own status and peak memory from /usr/bin/time's report."""
    peak = None
    try:
        with open(rss_path) as f:
            lines = f.read().split("\n")
    except OSError:
        return status, peak
    for line in lines:
        words = line.split()
        if line.startswith("Command terminated by signal"):
            status = "signal " + words[-1]
        elif len(words) == 2 and words[1].isdigit():
            peak = int(words[1]) / 1024.0
            if not str(status).startswith("signal") and words[0].lstrip("-").isdigit():
                status = int(words[0])
    return status, peak

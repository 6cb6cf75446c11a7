"""Running one program on one instance: exit status, stdout, stderr, wall time and peak memory.

Every run gets a process group of its own, so that a time-out, an interrupt (SIGINT, SIGTERM,
SIGHUP) or an error in the tool ends the program and everything it started; `main` wraps a tool's
entry point so that an interrupt stops it at once with status 128 + the signal (130, 143, 129)
after one line. A tool that dies without a word (SIGKILL) takes its programs with it: every child
gets the parent-death signal SIGKILL, and so does the program under /usr/bin/time (through setpriv,
which sets it and then runs the program). Peak memory comes from /usr/bin/time: a child forked by
this Python process would carry the interpreter's own high-water mark in its max RSS."""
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
SETPRIV = "/usr/bin/setpriv"  # util-linux, on every Debian system
PR_SET_PDEATHSIG, PR_SET_CHILD_SUBREAPER = 1, 36
HANDLED = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)
_groups = set()  # process groups of the runs in progress
_stopping = 0  # the signal that is stopping the tool; no program starts once it is set
try:
    _prctl = ctypes.CDLL(None, use_errno=True).prctl
except (OSError, AttributeError):
    _prctl = None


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
    _end_descendants()


def descendants(pid):
    """The processes below pid, from /proc."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    parent = int(f.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                continue
            children.setdefault(parent, []).append(int(entry))
    found, todo = [], [pid]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def _end_descendants():
    """Ends whatever still runs below the tool, in whatever group or session it went: as the
    tool is a subreaper, an orphan of a killed child becomes its child instead of init's."""
    for _ in range(50):
        below = descendants(os.getpid())
        if not below:
            return
        for pid in below:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        for pid in below:
            try:
                os.waitpid(pid, 0)
            except (ChildProcessError, InterruptedError):
                pass
        time.sleep(0.01)


def _child_setup(parent):
    """Runs in the child between fork and exec: SIGKILL when the tool dies, however it dies."""

    def setup():
        if _prctl is not None:
            _prctl(PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)
        if os.getppid() != parent:  # the tool died before the signal was set
            os._exit(1)

    return setup


def popen(command, **options):
    """subprocess.Popen in a session of its own that ends with the tool: on its interrupt, on its
    death, and never started once an interrupt has come (Interrupted is raised instead)."""
    if _stopping:
        raise Interrupted(_stopping)
    proc = subprocess.Popen(
        command, start_new_session=True, preexec_fn=_child_setup(os.getpid()), **options
    )
    _groups.add(proc.pid)
    if _stopping:  # the signal came while the child was made, perhaps after the groups were ended
        os.killpg(proc.pid, signal.SIGKILL)
        _reap(proc.pid)
        raise Interrupted(_stopping)
    return proc


def call(command, **options):
    """subprocess.run through popen: (status, stdout bytes) with stderr joined to stdout."""
    proc = popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, **options)
    try:
        out, _ = proc.communicate()
    finally:
        _groups.discard(proc.pid)
    if _stopping:
        raise Interrupted(_stopping)
    return proc.returncode, out


def stopping():
    return _stopping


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


def _ignore_signals():
    for signum in HANDLED:
        signal.signal(signum, signal.SIG_IGN)


def _on_signal(signum, frame):
    global _stopping
    _stopping = signum
    _ignore_signals()
    _end_groups()
    raise Interrupted(signum)


def main(prog, entry):
    """Runs entry() as the tool prog and exits with its status: 2 and one line on a UsageError,
    128 + the signal number and one line on SIGINT, SIGTERM or SIGHUP; no program outlives the
    tool."""
    # Orphans of a killed child (a killed /usr/bin/time, a test runner's tests) become our
    # children, so they can be found, ended and reaped.
    if _prctl is not None:
        _prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    for signum in HANDLED:
        signal.signal(signum, _on_signal)
    try:
        status = entry()
    except UsageError as e:
        print(f"{prog}: {e}", file=sys.stderr)
        status = 2
    except Interrupted as e:
        print(
            f"\n{prog}: interrupted" if sys.stderr.isatty() else f"{prog}: interrupted",
            file=sys.stderr,
        )
        status = 128 + e.signum
    except (
        BrokenPipeError
    ):  # the reader of our output went away, as under `| head`: end as SIGPIPE would
        os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
        status = 128 + signal.SIGPIPE
    finally:
        _ignore_signals()
        _end_groups()
    try:
        sys.stdout.flush()
    except BrokenPipeError:
        pass
    sys.exit(status)


@dataclass
class Result:
    name: str
    status: Union[int, str]  # exit status, "signal N" or "timeout"
    out: Optional[bytes]  # stdout, unless it went to a file
    err: bytes
    seconds: Optional[float]  # wall time; None after a time-out
    peak: Optional[float]  # peak RSS in MiB; None when not measured or timed out
    user: Optional[float] = None  # processor time in user and in system mode, in seconds,
    system: Optional[float] = None  # as /usr/bin/time saw it; None when not measured

    @property
    def timed_out(self):
        return self.status == "timeout"

    def key(self):
        return (self.status, self.out)


def _orphan_guard():
    """The words before the program under /usr/bin/time that give it the parent-death signal too
    (time's own child does not inherit it)."""
    return [SETPRIV, "--pdeathsig", "KILL", "--"] if os.access(SETPRIV, os.X_OK) else []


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
        command = (
            [TIME, "-f", "%x %M %e %U %S", "-o", rss_path, *_orphan_guard(), path]
            if measure
            else [path]
        )
        with open(in_path, "rb") as fin, open(out_file, "wb") as fout, open(err_path, "wb") as ferr:
            start = time.perf_counter()
            proc = popen(command, stdin=subprocess.PIPE if feed else fin, stdout=fout, stderr=ferr)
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
            status, peak, user, system = _time_report(rss_path, status)
            return Result(name, status, out, err, seconds, peak, user, system)
        return Result(name, status, out, err, seconds, None)


def _quick(path, stdin, timeout):
    """An unmeasured run through pipes, for the many small runs of a hunt."""
    proc = popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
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
    """The program's own status, peak memory and processor times from /usr/bin/time's report."""
    peak = user = system = None
    try:
        with open(rss_path) as f:
            lines = f.read().split("\n")
    except OSError:
        return status, peak, user, system
    for line in lines:
        words = line.split()
        if line.startswith("Command terminated by signal"):
            status = "signal " + words[-1]
        elif len(words) == 5 and words[1].isdigit():
            peak = int(words[1]) / 1024.0
            user, system = float(words[3]), float(words[4])
            if not str(status).startswith("signal") and words[0].lstrip("-").isdigit():
                status = int(words[0])
    return status, peak, user, system

"""Running a program on tests under limits the kernel enforces, and the verdict on each run.

Each run is a child of this process in a process group of its own, killed with the group if this
process dies (a parent-death signal), with
  - CPU time bounded by RLIMIT_CPU (and checked against the limit to the hundredth), wall-clock
    time by a timer here;
  - memory bounded by a memory cgroup of its own where this process can make one (cgroup v1 or
    v2), else by RLIMIT_AS, the address space;
  - standard output and error bounded by RLIMIT_FSIZE (SIGXFSZ past it), both written to files in
    a temporary folder, which is also the program's working folder; no core file is written.
CPU time comes from the kernel's account of the child (wait4's rusage). Peak memory is the cgroup's
peak where there is one; otherwise the child's maximum resident set, which starts from this
interpreter's share at the fork (about 10 MiB).

The runs go through one loop in the main thread (a pidfd per child), so that --jobs needs no
threads and an interrupt, which ends every process group in process._groups, finds them all."""
import ctypes
import math
import os
import resource
import select
import signal
import subprocess
import tempfile
import time
from dataclasses import dataclass
from typing import Optional

from . import check as _check, process

PR_SET_PDEATHSIG = 1
CGROUP_ROOT = "/sys/fs/cgroup"


@dataclass
class Limits:
    cpu: float  # seconds of CPU time
    wall: float  # seconds of wall-clock time
    memory: Optional[float]  # MiB, or None for no limit
    output: float  # MiB of standard output (and of standard error)


@dataclass
class Run:
    status: int  # exit status, or -1 when killed by a signal
    signal: int  # the signal that ended it, or 0
    cpu: float  # user + system seconds
    wall: float
    peak: float  # MiB
    out: bytes
    err: bytes
    over: str = ""  # "", "cpu", "wall", "memory" or "output": the limit that ended it


class MemoryGroups:
    """One memory cgroup per run, below a folder of this process's own in its cgroup, where the
    kernel lets us make one; `how` says which limit applies."""

    def __init__(self, want):
        self.base, self.v2, self.count = None, False, 0
        if want:
            self.base, self.v2 = _make_base()
        self.how = "cgroup" if self.base else "address space"

    def make(self, limit_bytes):
        if not self.base:
            return None
        self.count += 1
        path = os.path.join(self.base, f"run-{self.count}")
        os.mkdir(path)
        if self.v2:
            _write(path, "memory.max", limit_bytes or "max")
            _write(path, "memory.swap.max", 0, missing_ok=True)
        elif limit_bytes:
            _write(path, "memory.limit_in_bytes", limit_bytes)
            _write(path, "memory.memsw.limit_in_bytes", limit_bytes, missing_ok=True)
        return path

    def peak_and_killed(self, path):
        """(peak bytes, whether the kernel's out-of-memory killer ended a process of the group)."""
        if self.v2:
            peak = _read_int(path, "memory.peak")
            events = _read_keys(path, "memory.events")
            return peak, events.get("oom_kill", 0) > 0
        return (
            _read_int(path, "memory.max_usage_in_bytes"),
            _read_keys(path, "memory.oom_control").get("oom_kill", 0) > 0,
        )

    def remove(self, path):
        for _ in range(100):  # a group empties a moment after its last process is reaped
            try:
                os.rmdir(path)
                return
            except FileNotFoundError:
                return
            except OSError:
                time.sleep(0.01)

    def close(self):
        if self.base:
            for name in os.listdir(self.base):
                if name.startswith("run-"):
                    self.remove(os.path.join(self.base, name))
            self.remove(self.base)
            self.base = None


def _write(path, name, value, missing_ok=False):
    try:
        with open(os.path.join(path, name), "w") as f:
            f.write(str(value))
    except FileNotFoundError:
        if not missing_ok:
            raise


def _read_int(path, name):
    try:
        with open(os.path.join(path, name)) as f:
            return int(f.read().split()[0])
    except (OSError, ValueError, IndexError):
        return 0


def _read_keys(path, name):
    try:
        with open(os.path.join(path, name)) as f:
            return {
                w[0]: int(w[1])
                for w in (line.split() for line in f)
                if len(w) == 2 and w[1].isdigit()
            }
    except OSError:
        return {}


def _make_base():
    """A folder of ours in our own memory cgroup, or (None, False) where we cannot make one."""
    try:
        with open("/proc/self/cgroup") as f:
            lines = f.read().splitlines()
    except OSError:
        return None, False
    places = []
    for line in lines:
        number, controllers, path = line.split(":", 2)
        if "memory" in controllers.split(","):
            places.append((os.path.join(CGROUP_ROOT, "memory") + path, False))
        elif number == "0" and controllers == "":
            for mount in (CGROUP_ROOT, os.path.join(CGROUP_ROOT, "unified")):
                try:
                    with open(os.path.join(mount, "cgroup.controllers")) as f:
                        has_memory = "memory" in f.read().split()
                except OSError:
                    continue
                if has_memory:
                    places.append((mount + path, True))
    for parent, v2 in places:
        _remove_stale(parent, _remove_group)
        base = os.path.join(parent.rstrip("/"), f"judge-{os.getpid()}")
        try:
            os.mkdir(base)
            if (
                v2
            ):  # children of a v2 group get the memory controller only if the group hands it down
                _write(base, "cgroup.subtree_control", "+memory")
            probe = os.path.join(base, "run-0")
            os.mkdir(probe)
            os.rmdir(probe)
            return base, v2
        except OSError:
            try:
                os.rmdir(base)
            except OSError:
                pass
    return None, False


def _remove_group(path):
    for name in os.listdir(path):
        if name.startswith("run-"):
            os.rmdir(os.path.join(path, name))
    os.rmdir(path)


def _remove_stale(parent, remove):
    """What a judge killed by SIGKILL left in parent: judge-PID... of a PID that no longer runs."""
    try:
        names = os.listdir(parent)
    except OSError:
        return
    for name in names:
        pid = name.split("-")[1] if name.startswith("judge-") else ""
        if pid.isdigit() and not os.path.exists(f"/proc/{pid}"):
            path = os.path.join(parent, name)
            try:
                remove(path)
            except OSError:
                pass


_libc = ctypes.CDLL(None, use_errno=True)


def _child_setup(parent, limits, group, out_bytes):
    """Runs in the child between fork and exec."""

    def setup():
        _libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)
        if os.getppid() != parent:  # the tool died before the signal was set
            os._exit(137)
        if group:
            with open(os.path.join(group, "cgroup.procs"), "w") as f:
                f.write("0")
        seconds = max(1, math.ceil(limits.cpu))
        resource.setrlimit(resource.RLIMIT_CPU, (seconds, seconds + 1))
        resource.setrlimit(resource.RLIMIT_FSIZE, (out_bytes, out_bytes))
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
        if limits.memory is not None and not group:
            space = int(limits.memory * 1024 * 1024)
            resource.setrlimit(resource.RLIMIT_AS, (space, space))

    return setup


@dataclass
class _Running:
    key: object
    pid: int
    pidfd: int
    start: float
    folder: str
    group: Optional[str]
    killed: str = ""


def _cpu_of(pid):
    """CPU seconds of a running process: its run time in nanoseconds from /proc/PID/schedstat, the
    figure wait4's rusage is made from; 0 when it cannot be read."""
    try:
        with open(f"/proc/{pid}/schedstat") as f:
            return int(f.read().split()[0]) / 1e9
    except (OSError, IndexError, ValueError):
        return 0.0


class Runner:
    """Runs (key, program, input file) jobs, at most `jobs` at once, each under the limits."""

    def __init__(self, limits: Limits, jobs=1, cgroup=True):
        self.limits, self.jobs = limits, jobs
        self.groups = MemoryGroups(cgroup)  # for the peak even without a limit
        _remove_stale(tempfile.gettempdir(), _remove_tree)
        self.tmp = tempfile.mkdtemp(prefix=f"judge-{os.getpid()}-")
        self.running = {}
        self.count = 0

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        for r in list(self.running.values()):
            _kill(r.pid)
        for r in list(self.running.values()):
            try:
                os.waitpid(r.pid, 0)
            except ChildProcessError:
                pass
            self._forget(r)
        self.groups.close()
        for name in os.listdir(self.tmp):
            _remove_tree(os.path.join(self.tmp, name))
        os.rmdir(self.tmp)

    @property
    def memory_by(self):
        return "none" if self.limits.memory is None else self.groups.how

    def run_all(self, jobs):
        """Yields (key, Run) as each job ends, in the order they end."""
        todo = list(jobs)
        todo.reverse()
        while todo or self.running:
            while todo and len(self.running) < self.jobs:
                self._start(*todo.pop())
            yield from self._wait()

    def _start(self, key, program, in_path):
        self.count += 1
        folder = os.path.join(self.tmp, str(self.count))
        os.mkdir(folder)
        group = self.groups.make(int(self.limits.memory * 1024 * 1024) if self.limits.memory else 0)
        out_bytes = int(self.limits.output * 1024 * 1024)
        with open(in_path, "rb") as fin, open(os.path.join(folder, "out"), "wb") as fout, open(
            os.path.join(folder, "err"), "wb"
        ) as ferr:
            pid = _spawn(
                os.path.abspath(program),
                fin,
                fout,
                ferr,
                folder,
                _child_setup(os.getpid(), self.limits, group, out_bytes),
            )
        process._groups.add(pid)
        self.running[pid] = _Running(key, pid, os.pidfd_open(pid), time.monotonic(), folder, group)

    def _wait(self):
        poller = select.poll()
        for r in self.running.values():
            poller.register(r.pidfd, select.POLLIN)
        now = time.monotonic()
        next_wall = min(r.start + self.limits.wall for r in self.running.values())
        ready = poller.poll(max(0, min(next_wall - now, 0.05)) * 1000)
        fds = {fd for fd, _ in ready}
        now = time.monotonic()
        for r in list(self.running.values()):
            if r.pidfd in fds:
                yield r.key, self._finish(r)
            elif not r.killed:
                if now - r.start > self.limits.wall:
                    r.killed = "wall"
                    _kill(r.pid)
                elif _cpu_of(r.pid) > self.limits.cpu:
                    r.killed = "cpu"
                    _kill(r.pid)

    def _finish(self, r):
        _kill(r.pid)  # whatever it started goes too; the group still exists while it is a zombie
        _, wait_status, usage = os.wait4(r.pid, 0)
        wall = time.monotonic() - r.start
        self._forget(r)
        cpu = usage.ru_utime + usage.ru_stime
        peak, oom = usage.ru_maxrss * 1024, False
        if r.group:
            peak, oom = self.groups.peak_and_killed(r.group)
            self.groups.remove(r.group)
        with open(os.path.join(r.folder, "out"), "rb") as f:
            out = f.read()
        with open(os.path.join(r.folder, "err"), "rb") as f:
            err = f.read()
        _remove_tree(r.folder)
        signum = os.WTERMSIG(wait_status) if os.WIFSIGNALED(wait_status) else 0
        status = os.WEXITSTATUS(wait_status) if os.WIFEXITED(wait_status) else -1
        over = r.killed
        if cpu > self.limits.cpu or signum == signal.SIGXCPU:
            over = "cpu"
        elif oom:
            over = "memory"
        elif signum == signal.SIGXFSZ:
            over = "output"
        return Run(status, signum, cpu, wall, peak / (1024 * 1024), out, err, over)

    def _forget(self, r):
        os.close(r.pidfd)
        self.running.pop(r.pid, None)
        process._groups.discard(r.pid)


def _spawn(program, fin, fout, ferr, cwd, setup):
    p = subprocess.Popen(
        [program],
        stdin=fin,
        stdout=fout,
        stderr=ferr,
        cwd=cwd,
        start_new_session=True,
        preexec_fn=setup,
    )
    p.returncode = 0  # the loop reaps it with wait4; Popen must not
    return p.pid


def _kill(pid):
    try:
        os.killpg(pid, signal.SIGKILL)
    except (ProcessLookupError, PermissionError):
        pass


def _remove_tree(path):
    if not os.path.isdir(path):
        os.remove(path)
        return
    for top, dirs, files in os.walk(path, topdown=False):
        for name in files:
            os.remove(os.path.join(top, name))
        for name in dirs:
            os.rmdir(os.path.join(top, name))
    os.rmdir(path)


ACCEPTED, WRONG, TIME, MEMORY, CRASH, OUTPUT, FAILURE = (
    "accepted",
    "wrong answer",
    "time limit",
    "memory limit",
    "run-time error",
    "output limit",
    "failure",
)
VERDICTS = (ACCEPTED, WRONG, TIME, MEMORY, CRASH, OUTPUT, FAILURE)


def verdict(
    run: Run,
    limits: Limits,
    memory_by,
    problem,
    instance: bytes,
    expected: bytes,
    expected_status,
    exact=False,
    by="the reference",
):
    """(verdict, reason in one line; "" when accepted) of one run on a test whose right answer is
    expected with exit status expected_status (0, or 1 for the cut-edge cover's disconnected graph).
    """
    if run.over == "wall":
        return (
            TIME,
            f"{limits.wall:g} s of wall-clock time used ({run.cpu:.2f} s of CPU): it waits, or waits for input",
        )
    if run.over == "cpu":
        return TIME, f"{limits.cpu:g} s of CPU time used"
    if run.over == "memory":
        return MEMORY, f"killed at the {limits.memory:g} MiB limit of its cgroup"
    if run.over == "output" or len(run.out) > limits.output * 1024 * 1024:
        return OUTPUT, f"more than {limits.output:g} MiB written"
    failed = run.signal or run.status not in (0, 1)
    if failed and memory_by == "address space" and run.peak >= limits.memory / 2:
        # A refused allocation ends a program in ways of its own (a signal, a message); near the
        # address-space limit, that is the likely cause.
        return (
            MEMORY,
            f"ended ({_how(run)}) at {run.peak:.1f} MiB, near the {limits.memory:g} MiB address-space limit",
        )
    if run.signal:
        return CRASH, _how(run)
    if run.status == 2:
        lines = run.err.decode("utf-8", "replace").strip().splitlines()
        return FAILURE, lines[0] if lines else "exit status 2 with nothing on standard error"
    if run.status != expected_status:
        if run.status in (0, 1) and expected_status in (0, 1):
            said = {0: "an answer (status 0)", 1: "status 1 (no answer)"}
            return WRONG, f"{said[run.status]} where {by} gives {said[expected_status]}"
        return CRASH, f"exit status {run.status}"
    v = _check.answer(problem, instance, expected, run.out, exact, by)
    return (ACCEPTED, "") if v.right else (WRONG, v.why)


def _how(run):
    if run.signal:
        try:
            name = signal.Signals(run.signal).name
        except ValueError:
            name = "an unknown signal"
        return f"killed by signal {run.signal} ({name})"
    return f"exit status {run.status}"

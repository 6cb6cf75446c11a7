"""Running a program on tests inside a sandbox, under limits counted over every process of a run,
and the verdict on each run.

Each run is a child of this process that joins cgroups of the run's own (memory, pids and CPU
accounting, cgroup v1 or v2, where this process can make them), sets its resource limits, gives up
root for the unprivileged uid 65534 when it has it, and executes bwrap, which makes the sandbox:
new user, mount, PID, network, IPC and UTS namespaces, no capabilities, no_new_privs; the system's
folders (/usr, /etc, /opt and the /bin, /lib links) read-only, a copy of the program read-only at
/run/judge/NAME, an empty tmpfs as working folder (/sandbox) and another as /tmp, each of at most
the memory limit, its own /proc and a minimal /dev. Nothing else of the machine is there: not the
test set, not this process's folders, not the home folders, not /sys (so no cgroup file either).
  - CPU time is the run's cgroup's, every process waited for or not, checked against the limit
    every 50 ms (RLIMIT_CPU, a second past the limit, stops a lone process should the check lag);
    wall-clock time by a timer here;
  - memory by the memory cgroup where there is one, else by RLIMIT_AS, the address space;
  - processes by the pids cgroup (bwrap's own two and the program's);
  - standard output and error are pipes read here, the run killed once either holds more than the
    output limit: at most one byte past it is kept, and the verdict is on that size;
  - the input is a sealed memory file, a copy nothing can write, never the test set's file.
At its end, at a limit, and when this process stops, the whole run goes: bwrap's init ends the PID
namespace with it, and whatever is still in the run's cgroup is killed before the group is removed.
bwrap's --die-with-parent and a parent-death signal end it when this process dies, even by SIGKILL.

This process's temporary folder holds a record (its PID, start time and the cgroups it made). A
watcher process, woken when this one ends, removes what a SIGKILL left; a later run removes a folder
judge-... and the groups it names only when that record shows a process that is gone (the watcher
killed too); nothing else of that name is touched.

The runs go through one loop in the main thread (a pidfd per child, the pipes), so that --jobs needs
no threads and an interrupt, which ends every process group in process._groups, finds them all."""
import ctypes
import fcntl
import json
import math
import os
import re
import resource
import select
import shutil
import signal
import stat
import subprocess
import tempfile
import time
from dataclasses import dataclass
from typing import Optional

from . import checkers, process
from .problems import UsageError

PR_SET_PDEATHSIG = 1
CGROUP_ROOT = "/sys/fs/cgroup"
MiB = 1024 * 1024
BWRAP = "/usr/bin/bwrap"
NOBODY = 65534  # the sandbox's uid and gid, inside and, when this process is root, outside
WORK = "/sandbox"  # the run's working folder inside
PROGRAMS = "/run/judge"  # where the program's copy is inside
SYSTEM = ("/usr", "/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32", "/etc", "/opt")
RECORD = ".judge-record"
OVERHEAD = 2  # processes of bwrap's own in a run: bwrap and its init in the PID namespace
_JUDGE_NAME = re.compile(r"judge-\d+(-.*)?$")


@dataclass
class Limits:
    cpu: float  # seconds of CPU time
    wall: float  # seconds of wall-clock time
    memory: Optional[float]  # MiB, or None for no limit
    output: float  # MiB of standard output (and of standard error)
    processes: int = 64  # processes (and threads) of the program at once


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
    cannot: str = ""  # why the program could not be started, when it could not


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


def peak_and_killed(path, v2):
    """(peak bytes, whether the kernel's out-of-memory killer ended a process) of a memory group."""
    if v2:
        return (
            _read_int(path, "memory.peak"),
            _read_keys(path, "memory.events").get("oom_kill", 0) > 0,
        )
    return (
        _read_int(path, "memory.max_usage_in_bytes"),
        _read_keys(path, "memory.oom_control").get("oom_kill", 0) > 0,
    )


def cpu_seconds(path, v2):
    """CPU seconds of every process that was in a group: v2's cpu.stat, v1's cpuacct.usage."""
    if v2:
        return _read_keys(path, "cpu.stat").get("usage_usec", 0) / 1e6
    return _read_int(path, "cpuacct.usage") / 1e9


def _processes_in(path):
    try:
        with open(os.path.join(path, "cgroup.procs")) as f:
            return [int(w) for w in f.read().split()]
    except (OSError, ValueError):
        return []


def _empty_group(path):
    """Kills every process in the group (cgroup.kill where there is one), then removes it; whether
    it is gone."""
    try:
        _write(path, "cgroup.kill", 1, missing_ok=True)
    except OSError:
        pass
    for _ in range(500):  # a group empties a moment after its last process is reaped
        for pid in _processes_in(path):
            try:
                os.kill(pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                pass
        try:
            os.rmdir(path)
            return True
        except FileNotFoundError:
            return True
        except OSError:
            time.sleep(0.01)
    return False


class _Tree:
    """A folder judge-PID of this process's own in one cgroup hierarchy, holding a group a run."""

    def __init__(self, parent, v2, controllers):
        self.parent, self.v2, self.controllers = parent, v2, controllers
        self.base = os.path.join(parent.rstrip("/"), f"judge-{os.getpid()}")

    def make(self, record):
        record.add(self.base)
        os.mkdir(self.base)
        try:
            if self.v2:  # a v2 group's children get a controller only if the group hands it down
                with open(os.path.join(self.base, "cgroup.controllers")) as f:
                    have = set(f.read().split())
                self.controllers = [c for c in self.controllers if c == "cpu" or c in have]
                wanted = " ".join(f"+{c}" for c in self.controllers if c != "cpu")
                if wanted:
                    _write(self.base, "cgroup.subtree_control", wanted)
            probe = os.path.join(self.base, "run-0")
            os.mkdir(probe)
            os.rmdir(probe)
        except OSError:
            _empty_group(self.base)
            raise


class Groups:
    """One group a run in each hierarchy this process can make groups in: memory, pids and CPU
    accounting; `how` says what limits memory: the memory group where `limit` asks for it (it
    measures the peak in any case), else the address space."""

    def __init__(self, limit, record):
        self.trees, self.count = [], 0
        self.memory = self.pids = self.cpu = None  # the tree of each controller
        v2 = None  # a process is in one v2 group: the candidate that hands down the most
        for tree in _trees():
            if tree.v2 and v2 and len(v2.controllers) == 3:
                continue
            try:
                tree.make(record)
            except OSError:
                continue
            if tree.v2:
                if v2 and len(tree.controllers) <= len(v2.controllers):
                    _remove_base(tree.base)
                    continue
                if v2:
                    _remove_base(v2.base)
                    self.trees.remove(v2)
                    for c in v2.controllers:
                        if getattr(self, c) is v2:
                            setattr(self, c, None)
                v2 = tree
            for c in tree.controllers:
                if getattr(self, c) is None:
                    setattr(self, c, tree)
            self.trees.append(tree)
        self.how = "cgroup" if self.memory and limit else "address space"

    def make(self, limits):
        """{tree: path} of a new run's groups, with its limits written."""
        self.count += 1
        made = {}
        try:
            for tree in self.trees:
                path = os.path.join(tree.base, f"run-{self.count}")
                os.mkdir(path)
                made[tree] = path
                if tree is self.memory:
                    limit = (
                        int(limits.memory * MiB) if limits.memory and self.how == "cgroup" else 0
                    )
                    if tree.v2:
                        _write(path, "memory.max", limit or "max")
                        _write(path, "memory.swap.max", 0, missing_ok=True)
                    elif limit:
                        _write(path, "memory.limit_in_bytes", limit)
                        _write(path, "memory.memsw.limit_in_bytes", limit, missing_ok=True)
                if tree is self.pids:
                    _write(path, "pids.max", limits.processes + OVERHEAD)
        except OSError:
            self.remove(made)
            raise
        return made

    def cpu_of(self, made):
        return cpu_seconds(made[self.cpu], self.cpu.v2) if self.cpu else None

    def peak_and_killed(self, made):
        return peak_and_killed(made[self.memory], self.memory.v2) if self.memory else None

    def remove(self, made):
        """Kills whatever of the run is left, then removes its groups."""
        for path in made.values():
            _empty_group(path)

    def close(self):
        for tree in self.trees:
            _remove_base(tree.base)
        self.trees = []


def _remove_base(base):
    """Removes a folder judge-PID of cgroups and the run groups in it; whether it is gone."""
    try:
        names = os.listdir(base)
    except FileNotFoundError:
        return True
    except OSError:
        return False
    for name in names:
        if name.startswith("run-"):
            _empty_group(os.path.join(base, name))
    return _empty_group(base)


def _trees():
    """The hierarchies to make groups in, from /proc/self/cgroup: v1's memory, pids and cpuacct
    where mounted, else the v2 hierarchy (in our own group, or in its parent where ours, holding
    processes, cannot hand controllers down)."""
    try:
        with open("/proc/self/cgroup") as f:
            lines = f.read().splitlines()
    except OSError:
        return []
    wanted = ["memory", "pids", "cpu"]
    trees, v2 = [], None
    for line in lines:
        number, controllers, path = line.split(":", 2)
        names = controllers.split(",")
        if number == "0" and controllers == "":
            v2 = path
            continue
        for c, name in (("memory", "memory"), ("pids", "pids"), ("cpu", "cpuacct")):
            if c in wanted and name in names:
                mount = os.path.join(CGROUP_ROOT, controllers)
                if not os.path.isdir(mount):
                    mount = os.path.join(CGROUP_ROOT, name)
                if os.path.isdir(mount + path):
                    trees.append(_Tree(mount + path, False, [c]))
                    wanted.remove(c)
    if v2 is not None and wanted:
        for mount in (CGROUP_ROOT, os.path.join(CGROUP_ROOT, "unified")):
            if os.path.exists(os.path.join(mount, "cgroup.controllers")):
                own = (mount + v2).rstrip("/") or "/"
                for parent in (own, os.path.dirname(own)):
                    if parent.startswith(mount):
                        trees.append(_Tree(parent, True, list(wanted)))
                break
    return trees


def _start_time(pid):
    """The start time of a process (clock ticks after boot), or None where there is none."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return int(f.read().rsplit(")", 1)[1].split()[19])
    except (OSError, IndexError, ValueError):
        return None


class _Record:
    """What this process made outside its temporary folder, written in that folder with its PID
    and start time, so that a later run can tell the leftovers of a judge that died from any other
    folder of that name."""

    def __init__(self, folder):
        self.path = os.path.join(folder, RECORD)
        self.groups = []
        self._write()

    def add(self, group):
        self.groups.append(group)
        self._write()

    def _write(self):
        pid = os.getpid()
        new = self.path + ".new"
        with open(new, "w") as f:
            json.dump({"pid": pid, "start": _start_time(pid), "groups": self.groups}, f)
        os.replace(new, self.path)


def _read_record(path):
    """(pid, start time, cgroups) of the record in a folder of ours, or None where there is none."""
    try:
        if not stat.S_ISDIR(os.lstat(path).st_mode) or os.lstat(path).st_uid != os.geteuid():
            return None
        with open(os.path.join(path, RECORD)) as f:
            record = json.load(f)
        pid, start, groups = record["pid"], record["start"], record["groups"]
    except (OSError, ValueError, KeyError, TypeError):
        return None
    if not isinstance(pid, int) or not isinstance(groups, list):
        return None
    return pid, start, groups


def _remove_left(path, groups, own=False):
    """Ends whatever is still in the recorded cgroups, removes them, then the folder; a group of a
    PID that runs again (another process now, unless own: the watcher's judge, just dead) or that
    does not empty is left, and the folder with it, for a later run."""
    kept = False
    for group in groups:
        real = os.path.realpath(str(group))
        name = os.path.basename(real)
        if real.startswith(CGROUP_ROOT + "/") and re.fullmatch(r"judge-\d+", name):
            if (not own and os.path.exists(f"/proc/{name[6:]}")) or not _remove_base(real):
                kept = True
    if not kept:
        shutil.rmtree(path, ignore_errors=True)


def _remove_stale(folder):
    """Removes the temporary folders in folder, and the cgroups they record, of runs whose process
    is gone: only folders of ours that hold a record."""
    try:
        names = os.listdir(folder)
    except OSError:
        return
    for name in names:
        if not _JUDGE_NAME.match(name):
            continue
        path = os.path.join(folder, name)
        record = _read_record(path)
        if record is None:
            continue
        pid, start, groups = record
        if start is not None and _start_time(pid) == start:
            continue  # its judge still runs
        _remove_left(path, groups)


def _watch(folder):
    """Starts a process that outlives this one only to clean up after it: when this process ends
    without removing its folder (killed by SIGKILL), the watcher kills whatever is still in the
    cgroups the folder's record names (a sandbox caught starting up, before bwrap's own
    parent-death signal holds) and removes them and the folder. Returns the pipe's end whose
    closing, at this process's end, wakes it."""
    r, w = os.pipe2(os.O_CLOEXEC)
    pid = os.fork()
    if pid == 0:  # the watcher
        try:
            for signum in process.HANDLED:  # an interrupt is for this process, which cleans up
                signal.signal(signum, signal.SIG_IGN)
            null = os.open(os.devnull, os.O_RDWR)
            for fd in (0, 1, 2):
                os.dup2(null, fd)
            os.closerange(3, r)
            os.closerange(r + 1, os.sysconf("SC_OPEN_MAX"))
            while True:
                try:
                    os.read(r, 1)
                    break
                except InterruptedError:
                    continue
            record = _read_record(folder)
            if record is not None:
                _remove_left(folder, record[2], own=True)
        finally:
            os._exit(0)
    os.close(r)
    return w


_libc = ctypes.CDLL(None, use_errno=True)


def _child_setup(parent, limits, procs, uid, address_space):
    """Runs in the child between fork and exec: into the run's groups, under its limits, as the
    sandbox's uid, killed when this process dies."""

    def setup():
        for path in procs:
            with open(os.path.join(path, "cgroup.procs"), "w") as f:
                f.write("0")
        seconds = math.ceil(limits.cpu) + 1
        resource.setrlimit(resource.RLIMIT_CPU, (seconds, seconds + 1))
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
        if address_space:
            space = int(limits.memory * MiB)
            resource.setrlimit(resource.RLIMIT_AS, (space, space))
        if uid is not None:
            os.setgroups([])
            os.setgid(uid)
            os.setuid(uid)
        # after the change of uid, which clears it
        _libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)
        if os.getppid() != parent:  # the tool died before the signal was set
            os._exit(137)

    return setup


class Sandbox:
    """bwrap's command line for a run, and the uid to become before it (None: stay)."""

    def __init__(self, uid):
        self.uid = uid

    def command(self, fd, name, scratch, status=None):
        """bwrap's words for the program whose file is open as fd; bwrap writes the PID of the
        namespace's init to the pipe status, if given, as JSON."""
        words = [BWRAP] + (["--json-status-fd", str(status)] if status is not None else [])
        words += [
            "--unshare-all",
            "--unshare-user",
            "--disable-userns",
            "--die-with-parent",
            "--new-session",
            "--cap-drop",
            "ALL",
            "--uid",
            str(NOBODY),
            "--gid",
            str(NOBODY),
            "--hostname",
            "sandbox",
            "--clearenv",
            "--setenv",
            "PATH",
            "/usr/local/bin:/usr/bin:/bin",
            "--setenv",
            "HOME",
            WORK,
        ]
        for path in SYSTEM:
            if os.path.islink(path):
                words += ["--symlink", os.readlink(path), path]
            elif os.path.isdir(path):
                words += ["--ro-bind", path, path]
        words += ["--dev", "/dev", "--proc", "/proc"]
        words += [
            "--size",
            str(scratch),
            "--tmpfs",
            "/tmp",
            "--size",
            str(scratch),
            "--tmpfs",
            WORK,
        ]
        inside = f"{PROGRAMS}/{name}"
        words += [
            "--chdir",
            WORK,
            "--perms",
            "0555",
            "--ro-bind-data",
            str(fd),
            inside,
            "--",
            inside,
        ]
        return words

    @staticmethod
    def find():
        """The sandbox this machine allows, or a UsageError saying why there is none: bwrap as the
        unprivileged uid where this process is root, else as the caller."""
        if not os.access(BWRAP, os.X_OK):
            raise UsageError(
                f"cannot isolate the programs: {BWRAP} is missing (Debian: apt-get install "
                "bubblewrap); --no-isolation runs them with the caller's rights"
            )
        why = ""
        for uid in ([NOBODY] if os.geteuid() == 0 else []) + [None]:
            box = Sandbox(uid)
            why = box._try()
            if not why:
                return box
        raise UsageError(
            f"cannot isolate the programs: {why}; --no-isolation runs them with the caller's rights"
        )

    def _try(self):
        """ "" when a sandbox runs /bin/true here, else bwrap's line."""
        fd = os.open("/bin/true", os.O_RDONLY)
        try:
            parent = os.getpid()

            def setup():
                if self.uid is not None:
                    os.setgroups([])
                    os.setgid(self.uid)
                    os.setuid(self.uid)
                _libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)
                if os.getppid() != parent:
                    os._exit(137)

            p = subprocess.run(
                self.command(fd, "true", MiB),
                stdin=subprocess.DEVNULL,
                stdout=subprocess.PIPE,
                stderr=subprocess.STDOUT,
                pass_fds=(fd,),
                preexec_fn=setup,
                timeout=60,
            )
            status, out = p.returncode, p.stdout
        except (OSError, subprocess.SubprocessError) as e:
            return str(e)
        finally:
            os.close(fd)
        if status == 0:
            return ""
        lines = out.decode("utf-8", "replace").strip().splitlines()
        return lines[-1] if lines else f"bwrap ended with status {status}"


def runnable(path):
    """Why the file at path cannot be run ("" when it can, as far as its first bytes tell): a #!
    line naming an interpreter that is missing, a file neither a script nor an ELF program of this
    machine's kind, an ELF program cut short or whose loader is missing."""
    try:
        with open(path, "rb") as f:
            head = f.read(4096)
            size = os.fstat(f.fileno()).st_size
    except OSError as e:
        return e.strerror
    if head.startswith(b"#!"):
        words = head[2:].split(b"\n", 1)[0].split()
        if not words:
            return "its #! line names no interpreter"
        interpreter = words[0].decode("utf-8", "replace")
        if not os.access(interpreter, os.X_OK) or os.path.isdir(interpreter):
            return f"its interpreter {interpreter} is missing"
        return ""
    if not head.startswith(b"\x7fELF"):
        return "neither an ELF program nor a script with a #! line"
    with open("/proc/self/exe", "rb") as f:
        ours = f.read(20)
    if len(head) < 64 or head[4:6] != ours[4:6] or head[18:20] != ours[18:20]:
        return "an ELF program of another kind of machine"
    little = head[5] == 1
    wide = head[4] == 2

    def number(at, width):
        return int.from_bytes(head[at : at + width], "little" if little else "big")

    phoff, phsize, phnum = (
        (number(32, 8), number(54, 2), number(56, 2))
        if wide
        else (number(28, 4), number(42, 2), number(44, 2))
    )
    if phnum == 0 or phoff + phsize * phnum > size:
        return "a corrupt ELF program (its program headers are missing or cut short)"
    if phoff + phsize * phnum <= len(head):
        for i in range(phnum):
            at = phoff + i * phsize
            if number(at, 4) == 3:  # PT_INTERP: the loader's path
                offset, length = (
                    (number(at + 8, 8), number(at + 32, 8))
                    if wide
                    else (number(at + 4, 4), number(at + 16, 4))
                )
                if offset + length > len(head):
                    break
                loader = head[offset : offset + length].rstrip(b"\0").decode("utf-8", "replace")
                if not os.access(loader, os.X_OK):
                    return f"its loader {loader} is missing"
    return ""


@dataclass
class _Running:
    key: object
    pid: int
    pidfd: int
    start: float
    folder: Optional[str]
    groups: dict
    out: bytearray
    err: bytearray
    open: dict  # read end of a pipe still open -> the bytes read from it
    status: Optional[int] = None  # the pipe of bwrap's JSON status: the PID of its init
    killed: str = ""


def _cpu_of(pid):
    """CPU seconds of a running process and its descendants from /proc/PID/schedstat (the run
    time in nanoseconds, the figure wait4's rusage is made from), where there is no cgroup."""
    total = 0.0
    for p in [pid] + process.descendants(pid):
        try:
            with open(f"/proc/{p}/schedstat") as f:
                total += int(f.read().split()[0]) / 1e9
        except (OSError, IndexError, ValueError):
            pass
    return total


def _sealed(data):
    """A memory file holding data that nothing can change: the input of a run."""
    fd = os.memfd_create("input", os.MFD_CLOEXEC | os.MFD_ALLOW_SEALING)
    view = memoryview(data)
    while view:
        view = view[os.write(fd, view) :]
    fcntl.fcntl(
        fd,
        fcntl.F_ADD_SEALS,
        fcntl.F_SEAL_SEAL | fcntl.F_SEAL_SHRINK | fcntl.F_SEAL_GROW | fcntl.F_SEAL_WRITE,
    )
    os.lseek(fd, 0, os.SEEK_SET)
    return fd


class Runner:
    """Runs (key, program, input file) jobs, at most `jobs` at once, each under the limits: in a
    sandbox when isolation is True (a UsageError where there is none), without one when False,
    where the machine allows one when None."""

    def __init__(self, limits: Limits, jobs=1, cgroup=True, isolation=None):
        self.limits, self.jobs = limits, jobs
        self.running, self.count, self.groups, self.watcher = {}, 0, None, None
        _remove_stale(tempfile.gettempdir())
        self.tmp = tempfile.mkdtemp(prefix=f"judge-{os.getpid()}-")
        try:
            record = _Record(self.tmp)
            self.watcher = _watch(self.tmp)
            self.groups = Groups(cgroup, record)  # memory for the peak even unlimited
            self.sandbox = None
            if isolation is not False:
                try:
                    self.sandbox = Sandbox.find()
                except UsageError:
                    if isolation:
                        raise
        except BaseException:
            self.close()
            raise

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
            self.groups.remove(r.groups)
            self._forget(r)
        if self.groups:
            self.groups.close()
        shutil.rmtree(self.tmp, ignore_errors=True)
        if self.watcher is not None:
            os.close(self.watcher)  # the watcher finds nothing left and ends
            self.watcher = None

    @property
    def memory_by(self):
        return "none" if self.limits.memory is None else self.groups.how

    @property
    def processes_by(self):
        return "cgroup" if self.groups.pids else "none"

    def run_all(self, jobs):
        """Yields (key, Run) as each job ends, in the order they end."""
        todo = list(jobs)
        todo.reverse()
        while todo or self.running:
            while todo and len(self.running) < self.jobs:
                done = self._start(*todo.pop())
                if done is not None:
                    yield done
            if self.running:
                yield from self._wait()

    def _start(self, key, program, in_path):
        self.count += 1
        with open(in_path, "rb") as f:
            stdin = _sealed(f.read())
        groups = self.groups.make(self.limits)
        out_r, out_w = os.pipe2(os.O_CLOEXEC)
        err_r, err_w = os.pipe2(os.O_CLOEXEC)
        program_fd, folder, status_r, status_w = None, None, None, None
        start = time.monotonic()
        try:
            for fd in (out_r, err_r):
                os.set_blocking(fd, False)
                try:
                    fcntl.fcntl(fd, fcntl.F_SETPIPE_SZ, MiB)
                except OSError:
                    pass
            procs = [groups[t] for t in self.groups.trees]
            address_space = self.limits.memory is not None and self.groups.how != "cgroup"
            if self.sandbox:
                program_fd = os.open(program, os.O_RDONLY | os.O_CLOEXEC)
                scratch = int((self.limits.memory or 1024) * MiB)
                status_r, status_w = os.pipe2(os.O_CLOEXEC)
                os.set_blocking(status_r, False)
                command = self.sandbox.command(
                    program_fd, os.path.basename(program), scratch, status_w
                )
                uid, cwd, fds = self.sandbox.uid, "/", (program_fd, status_w)
            else:
                folder = os.path.join(self.tmp, str(self.count))
                os.mkdir(folder)
                command, uid, cwd, fds = [os.path.abspath(program)], None, folder, ()
            setup = _child_setup(os.getpid(), self.limits, procs, uid, address_space)
            try:
                pid = _spawn(command, stdin, out_w, err_w, cwd, fds, setup)
            except OSError as e:  # exec refused it (outside a sandbox)
                self.groups.remove(groups)
                for fd in (out_r, err_r, status_r):
                    if fd is not None:
                        os.close(fd)
                if folder:
                    shutil.rmtree(folder, ignore_errors=True)
                run = Run(-1, 0, 0.0, time.monotonic() - start, 0.0, b"", b"", cannot=e.strerror)
                return key, run
        finally:
            for fd in (stdin, out_w, err_w, program_fd, status_w):
                if fd is not None:
                    os.close(fd)
        process._groups.add(pid)
        out, err = bytearray(), bytearray()
        self.running[pid] = _Running(
            key,
            pid,
            os.pidfd_open(pid),
            start,
            folder,
            groups,
            out,
            err,
            {out_r: out, err_r: err},
            status_r,
        )
        return None

    def _read(self, r, fd):
        """Reads what the pipe holds, closing it at its end. A stream over the output limit ends
        the run; one byte past the limit is kept, to judge on."""
        cap = int(self.limits.output * MiB)
        got = r.open[fd]
        while True:
            try:
                chunk = os.read(fd, MiB)
            except BlockingIOError:
                return
            if not chunk:
                os.close(fd)
                del r.open[fd]
                return
            got += chunk[: cap + 1 - len(got)]
            if len(got) > cap and not r.killed:
                r.killed = "output"
                self._end(r)

    def _end(self, r):
        """Kills every process of the run."""
        _kill(r.pid)
        for path in r.groups.values():
            try:
                _write(path, "cgroup.kill", 1, missing_ok=True)
            except OSError:
                pass
            for pid in _processes_in(path):
                try:
                    os.kill(pid, signal.SIGKILL)
                except (ProcessLookupError, PermissionError):
                    pass

    def _wait(self):
        poller = select.poll()
        owner = {}
        for r in self.running.values():
            for fd in [r.pidfd, *r.open]:
                poller.register(fd, select.POLLIN)
                owner[fd] = r
        now = time.monotonic()
        next_wall = min(r.start + self.limits.wall for r in self.running.values())
        ready = poller.poll(max(0, min(next_wall - now, 0.05)) * 1000)
        ended = set()
        for fd, _ in ready:
            r = owner[fd]
            if fd == r.pidfd:
                ended.add(r.pid)
            elif fd in r.open:
                self._read(r, fd)
        now = time.monotonic()
        for r in list(self.running.values()):
            if r.pid in ended:
                yield r.key, self._finish(r)
            elif not r.killed:
                if now - r.start > self.limits.wall:
                    r.killed = "wall"
                    self._end(r)
                else:
                    cpu = self.groups.cpu_of(r.groups)
                    if (cpu if cpu is not None else _cpu_of(r.pid)) > self.limits.cpu:
                        r.killed = "cpu"
                        self._end(r)

    def _finish(self, r):
        _, wait_status, usage = os.wait4(r.pid, 0)
        wall = time.monotonic() - r.start
        # Whatever of the run is left (a daemon outside a sandbox) goes before it is measured.
        left = [p for path in r.groups.values() for p in _processes_in(path)]
        self._end(r)
        for _ in range(200):
            for pid in left:
                try:
                    os.waitpid(pid, os.WNOHANG)  # an orphan that came to this subreaper
                except ChildProcessError:
                    pass
            if not any(_processes_in(path) for path in r.groups.values()):
                break
            time.sleep(0.01)
        for fd in list(r.open):
            self._read(r, fd)
        for fd in list(r.open):  # held open by a process outside any group of the run
            os.close(fd)
            del r.open[fd]
        # bwrap's init, which reaped the program, comes to this subreaper when bwrap ends: its
        # account holds the program's peak and CPU time, where no cgroup measures them.
        inner = _reap_init(r.status)
        cpu = self.groups.cpu_of(r.groups)
        if cpu is None:
            cpu = usage.ru_utime + usage.ru_stime
            cpu += inner.ru_utime + inner.ru_stime if inner else 0.0
        measured = self.groups.peak_and_killed(r.groups)
        peak, oom = measured if measured else ((inner or usage).ru_maxrss * 1024, False)
        self.groups.remove(r.groups)
        self._forget(r)
        if r.folder:
            shutil.rmtree(r.folder, ignore_errors=True)
        signum = os.WTERMSIG(wait_status) if os.WIFSIGNALED(wait_status) else 0
        status = os.WEXITSTATUS(wait_status) if os.WIFEXITED(wait_status) else -1
        out, err = bytes(r.out), bytes(r.err)
        cannot = ""
        if self.sandbox and status > 128 and status - 128 < signal.NSIG:
            # bwrap gives a program's death by signal N as the status 128 + N, as a shell does
            signum, status = status - 128, -1
        elif self.sandbox and status == 1 and err.startswith(b"bwrap: "):
            cannot = err.decode("utf-8", "replace").splitlines()[0][len("bwrap: ") :]
        over = r.killed
        if cpu > self.limits.cpu or signum == signal.SIGXCPU:
            over = "cpu"
        elif oom:
            over = "memory"
        return Run(status, signum, cpu, wall, peak / MiB, out, err, over, cannot)

    def _forget(self, r):
        os.close(r.pidfd)
        if r.status is not None:
            os.close(r.status)
            r.status = None
        for fd in r.open:
            os.close(fd)
        r.open.clear()
        self.running.pop(r.pid, None)
        process._groups.discard(r.pid)


def _reap_init(status):
    """The rusage of bwrap's init, whose PID bwrap wrote to the pipe status, once it has ended:
    None where it is not this process's child (or there is no pipe)."""
    if status is None:
        return None
    try:
        text = os.read(status, 65536).decode("utf-8", "replace")
        pid = json.loads(text.splitlines()[0])["child-pid"]
    except (OSError, ValueError, IndexError, KeyError, TypeError):
        return None
    for _ in range(200):
        try:
            done, _, usage = os.wait4(pid, os.WNOHANG)
        except ChildProcessError:
            return None
        if done:
            return usage
        try:
            os.kill(pid, signal.SIGKILL)  # a child unreaped keeps its PID: no other is hit
        except ProcessLookupError:
            pass
        time.sleep(0.01)
    return None


def _spawn(command, stdin, stdout, stderr, cwd, fds, setup):
    p = subprocess.Popen(
        command,
        stdin=stdin,
        stdout=stdout,
        stderr=stderr,
        cwd=cwd,
        pass_fds=fds,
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
    if run.cannot:
        return CRASH, f"cannot be run: {run.cannot}"
    if run.over == "wall":
        return (
            TIME,
            f"{limits.wall:g} s of wall-clock time used ({run.cpu:.2f} s of CPU): it waits, or waits for input",
        )
    if run.over == "cpu":
        return TIME, f"{limits.cpu:g} s of CPU time used"
    if run.over == "memory":
        return MEMORY, f"killed at the {limits.memory:g} MiB limit of its cgroup"
    if run.over == "output" or max(len(run.out), len(run.err)) > limits.output * MiB:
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
    if run.status not in (0, 1):
        return CRASH, f"exit status {run.status}"
    # The problem's checker judges the answer with its status, as a package's checker does.
    right, why = checkers.check(
        problem, instance, run.out, expected, run.status, expected_status, exact, by
    )
    return (ACCEPTED, "") if right else (WRONG, why)


def _how(run):
    if run.signal:
        try:
            name = signal.Signals(run.signal).name
        except ValueError:
            name = "an unknown signal"
        return f"killed by signal {run.signal} ({name})"
    return f"exit status {run.status}"

"""A program given as a source file, made runnable for judge and stress: a C++ file is compiled as
a solver builds alone (g++ -std=c++20 -O2, this file alone), a Python file runs under python3.
What is made goes into a scratch folder of the caller's (the judge's own temporary folder, which
goes with it however it ends). A source that does not compile is a verdict on every run, not a
misuse: COMPILE with the compiler's first error line."""
import os
import re
import shutil
import subprocess

from . import judging, process
from .problems import PROBLEM_OF, UsageError, binary

COMPILE = "compile error"
CXX_FLAGS = ["-std=c++20", "-O2"]
CXX_SUFFIXES = (".cpp", ".cc", ".cxx", ".C")
PY_SUFFIX = ".py"
PYTHON = "/usr/bin/python3"  # the system's, which the sandbox holds (a home folder's is not there)


def is_source(path):
    return path.endswith(CXX_SUFFIXES + (PY_SUFFIX,)) and os.path.isfile(path)


def compiler():
    return os.environ.get("CXX") or "g++"


def first_error(text, source):
    """The compiler's first error line, the source's folder left out; else its first line."""
    lines = [line for line in text.splitlines() if line.strip()]
    for line in lines:
        if re.search(r"\berror\b", line):
            return line.replace(os.path.dirname(os.path.abspath(source)) + os.sep, "")
    return lines[0] if lines else "the compiler failed with nothing to say"


def make(source, scratch):
    """(path of a runnable program in scratch, "") or ("", the compile error's reason)."""
    name = os.path.basename(source)
    stem = os.path.splitext(name)[0] or "program"
    folder = os.path.join(scratch, "made")
    os.makedirs(folder, exist_ok=True)
    target = os.path.join(folder, stem)
    if source.endswith(PY_SUFFIX):
        return _python(source, target)
    if shutil.which(compiler()) is None:
        return "", f"no C++ compiler: {compiler()} is not on PATH (Debian: apt-get install g++)"
    status, out = process.call(
        [compiler(), *CXX_FLAGS, "-o", target, os.path.abspath(source)],
        cwd=folder,
        stdin=subprocess.DEVNULL,
    )
    if status != 0 or not os.access(target, os.X_OK):
        return "", first_error(out.decode("utf-8", "replace"), source)
    return target, ""


def _python(source, target):
    """The source behind a #! line naming python3 (replacing a #! line of its own, so that line
    numbers stay), once Python has compiled it."""
    with open(source, "rb") as f:
        text = f.read()
    try:
        compile(text, source, "exec", dont_inherit=True)
    except SyntaxError as e:
        return "", f"{os.path.basename(source)}:{e.lineno}: {type(e).__name__}: {e.msg}"
    except ValueError as e:  # a NUL byte
        return "", f"{os.path.basename(source)}: {e}"
    python = PYTHON if os.access(PYTHON, os.X_OK) else shutil.which("python3") or PYTHON
    body = text.split(b"\n", 1)[1] if text.startswith(b"#!") and b"\n" in text else text
    if text.startswith(b"#!") and b"\n" not in text:
        body = b""
    with open(target, "wb") as f:
        f.write(f"#!{python}\n".encode() + body)
    os.chmod(target, 0o755)
    return target, ""


def program(name, build, scratch):
    """(the runnable program that PROGRAM names: a built solver's name, an executable file or a
    source made in scratch, ""), or ("", the compile error of a source); a UsageError when it is
    none of these or cannot be run."""
    if os.sep not in name and name in PROBLEM_OF:
        name = binary(build, name)
    if is_source(name):
        made, error = make(name, scratch)
        if error:
            return "", error
        name = made
    if not (os.path.isfile(name) and os.access(name, os.X_OK)):
        raise UsageError(f"{name} is not an executable file")
    why = judging.runnable(name)
    if why:
        raise UsageError(f"{name} cannot be run: {why}")
    return os.path.abspath(name), ""

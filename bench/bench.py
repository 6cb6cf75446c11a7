"""The case type shared by the gen_<problem>.py modules, and small helpers for writing instances."""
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

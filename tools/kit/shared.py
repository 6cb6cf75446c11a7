"""What the problems' plug-ins (<problem>/problem.py, see tools/kit/plugins.py) share: writing
instances, the hunt's shrinking helpers, the reader of the work models and the facts of the
problems' files."""
from . import facts
from .gen import from_rng  # noqa: F401 (an instance of a kind from the hunt's random stream)
from .hunting import bisect_int, cycle_edges, descend, join, shrink_tokens  # noqa: F401

CHUNK = 1 << 16  # the items (edges, values) a writer joins into one write


def most(program, token):
    """The largest value of the token the program accepts, from its problem's file."""
    return next(b.most for b in facts.bounds(program) if b.token == token and b.most is not None)


# ---- writing instances ----


def write_ints(out, values, per_line=16):
    """Writes integers separated by spaces, per_line to a line, in large chunks."""
    line, chunk = [], []
    for v in values:
        line.append(str(v))
        if len(line) == per_line:
            chunk.append(" ".join(line))
            line = []
            if len(chunk) >= 4096:
                out.write(("\n".join(chunk) + "\n").encode())
                chunk = []
    if line:
        chunk.append(" ".join(line))
    if chunk:
        out.write(("\n".join(chunk) + "\n").encode())


def tokens(out, *values):
    out.write((" ".join(str(v) for v in values) + "\n").encode())


# ---- the work models ----

WHITESPACE = b" \t\n\v\f\r"


class Stop(Exception):
    """The program's next read fails: missing, not a number, or outside its width."""


class Reader:
    """Formatted extraction as the programs do it: whitespace skipped, optional sign, decimal
    digits, a value outside the width fails, an unsigned kind negates a leading minus."""

    def __init__(self, data):
        self.data, self.pos = data, 0

    def _token(self):
        d, i = self.data, self.pos
        while i < len(d) and d[i] in WHITESPACE:
            i += 1
        j = i + 1 if i < len(d) and d[i] in b"+-" else i
        k = j
        while k < len(d) and 48 <= d[k] <= 57:
            k += 1
        if k == j:
            raise Stop()
        self.pos = k
        return int(d[i:k])

    def signed(self, bits):
        v = self._token()
        if not -(1 << (bits - 1)) <= v < 1 << (bits - 1):
            raise Stop()
        return v

    def unsigned(self, bits):
        v = self._token()
        if abs(v) >= 1 << bits:
            raise Stop()
        return v % (1 << bits)

    def s32(self):
        return self.signed(32)

    def s64(self):
        return self.signed(64)

    def u32(self):
        return self.unsigned(32)

    def u64(self):
        return self.unsigned(64)

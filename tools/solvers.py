"""Which solver programs answer which problem, and how to run them on one instance."""
import os
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "bench"))

from bench import measure  # noqa: E402

SOLVERS = {
    "stickdigits": ["stickmax_table", "stickmax_layered"],
    "dotpair": ["dotpair_buckets", "dotpair_scan"],
    "fracprod": ["fracprod_closed", "fracprod_stepwise", "fracprod_deferred"],
    "rankweight": ["rankweight"],
    "cutedge": ["cutedge_cover"],
    "trinomial": ["trinomial"],
    "treebalance": ["treebalance"],
    "tiersum": ["tiersum"],
}


def binaries(problem, build):
    """Paths of the problem's solvers in build/bin; exits with a message when one is missing."""
    if problem not in SOLVERS:
        print(f"unknown problem '{problem}'; one of: {', '.join(SOLVERS)}", file=sys.stderr)
        sys.exit(2)
    paths = [os.path.join(build, "bin", name) for name in SOLVERS[problem]]
    missing = [p for p in paths if not os.access(p, os.X_OK)]
    if missing:
        print("not built: " + ", ".join(missing) + " (build with: cmake --preset default && cmake --build build)",
              file=sys.stderr)
        sys.exit(2)
    return paths


class Result:
    def __init__(self, name, status, out, err, seconds, peak):
        self.name, self.status, self.out, self.err = name, status, out, err
        self.seconds, self.peak = seconds, peak

    def key(self):
        return (self.status, self.out)


def run_all(paths, instance: bytes, timeout):
    """Runs every solver on the instance; a Result per solver, in order."""
    results = []
    with tempfile.TemporaryDirectory(prefix="compare-") as tmp:
        in_path = os.path.join(tmp, "in")
        with open(in_path, "wb") as f:
            f.write(instance)
        for path in paths:
            out_path, err_path = os.path.join(tmp, "out"), os.path.join(tmp, "err")
            seconds, peak, status = measure(path, in_path, out_path, err_path, timeout)
            with open(out_path, "rb") as f:
                out = f.read()
            with open(err_path, "rb") as f:
                err = f.read()
            results.append(Result(os.path.basename(path), status, out, err, seconds, peak))
    return results


def shorten(out: bytes, width=48):
    text = out.decode("ascii", "replace").replace("\n", "\\n")
    if len(text) <= width:
        return text
    return f"{text[:width - 18]}...{text[-12:]} ({len(out)} B)"


def agreement(results):
    """One line: whether the answers (stdout bytes and status) agree, and if not, which differ."""
    groups = {}
    for r in results:
        groups.setdefault(r.key(), []).append(r.name)
    if len(groups) == 1:
        return True, "answers agree" if len(results) > 1 else "one solver: nothing to compare"
    parts = [" = ".join(names) for names in groups.values()]
    return False, "answers differ: " + " | ".join(parts)

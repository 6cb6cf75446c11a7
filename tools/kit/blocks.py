"""The marked blocks: code that several solvers need, kept once as a master in blocks/<name>.inc
and copied into every solver that declares it. A solver declares a block by its two marker lines,

    // ---- block NAME: begin ...
    // ---- block NAME: end ----

and the copy is everything from the begin line to the end line, both included: the same bytes as
the master but for the begin line, which says in the master that it is the master and in a copy
that it is a copy. The line after it may declare what the block needs in the solver,

    // Needs: <header> ...; blocks: NAME ...     (either part may be left out)

the headers it uses, which the solver must include, and the blocks it calls, which the solver must
declare before it. Each solver stays one file that builds alone; the masters only spare the hand
copying. The solvers are the programs of programs.txt."""
import difflib
import os
import re
import tempfile

from kit.problems import ROOT, SOLVERS

MASTERS = os.path.join(ROOT, "blocks")
IN_EVERY_SOLVER = ("common", "io", "new")
MARKER = re.compile(r"^// ---- block ([a-z_]+): (begin|end)\b.*$")
NEEDS = re.compile(
    r"^// Needs: (<[^<>\s]+>(?: <[^<>\s]+>)*)?(?:(?:; )?blocks: ([a-z_]+(?: [a-z_]+)*))?$"
)
INCLUDE = re.compile(r"^#include <([^<>]+)>", re.M)


def master_begin(name):
    return f"// ---- block {name}: begin (the master, which tools/blocks write copies) ----\n"


def copy_begin(name):
    return (
        f"// ---- block {name}: begin (a copy of blocks/{name}.inc, written by tools/blocks) ----\n"
    )


def copy_of(name, master):
    """What a solver holds of block NAME: the master under the begin line of a copy."""
    return copy_begin(name) + master.split("\n", 1)[1]


class BlockError(Exception):
    """Markers that do not pair up, a block without a master, an unknown name."""


def sources():
    """The solver files, relative to ROOT, in the order of programs.txt."""
    return [
        f"{problem}/{program}.cpp" for problem, programs in SOLVERS.items() for program in programs
    ]


def source_of(program):
    for source in sources():
        if os.path.basename(source) == f"{program}.cpp":
            return source
    raise BlockError(
        f"unknown program '{program}'; one of: "
        + ", ".join(os.path.basename(s)[:-4] for s in sources())
    )


def find(text, where="the text"):
    """{name: (first line index, one past the last, block text)} of the blocks in text."""
    found, open_name, start = {}, None, None
    lines = text.splitlines(keepends=True)
    for i, line in enumerate(lines):
        m = MARKER.match(line)
        if not m:
            continue
        name, edge = m.groups()
        if edge == "begin":
            if open_name is not None:
                raise BlockError(f"{where}:{i + 1}: block {name} begins inside block {open_name}")
            if name in found:
                raise BlockError(f"{where}:{i + 1}: block {name} appears twice")
            open_name, start = name, i
        else:
            if name != open_name:
                raise BlockError(f"{where}:{i + 1}: end of block {name} without its begin")
            found[name] = (start, i + 1, "".join(lines[start : i + 1]))
            open_name = None
    if open_name is not None:
        raise BlockError(f"{where}: block {open_name} has no end")
    return found


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def write_file(path, text):
    """Replaces the file whole, never leaving it half written."""
    path = os.path.join(ROOT, path)
    folder = os.path.dirname(path)
    fd, temporary = tempfile.mkstemp(dir=folder, prefix=".blocks-")
    try:
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            f.write(text)
        os.chmod(temporary, os.stat(path).st_mode & 0o7777 if os.path.exists(path) else 0o644)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def master_path(name):
    return os.path.join("blocks", f"{name}.inc")


def masters():
    """{name: master text}."""
    found = {}
    for entry in sorted(os.listdir(MASTERS)):
        if entry.endswith(".inc"):
            name = entry[:-4]
            text = read(master_path(name))
            blocks = find(text, master_path(name))
            if list(blocks) != [name] or blocks[name][2] != text:
                raise BlockError(
                    f"{master_path(name)}: holds exactly block {name}, its markers included"
                )
            if not text.startswith(master_begin(name)):
                raise BlockError(
                    f"{master_path(name)}:1: expected the begin line of a master, "
                    f"{master_begin(name).strip()}"
                )
            needs(name, text)
            found[name] = text
    return found


def needs(name, master):
    """(headers, blocks) that the master declares it needs on its second line."""
    second = (master.split("\n")[1:2] or [""])[0]
    if not second.startswith("// Needs:"):
        return [], []
    m = NEEDS.match(second)
    if not m or not (m.group(1) or m.group(2)):
        raise BlockError(
            f"{master_path(name)}:2: expected '// Needs: <header> ...; blocks: NAME ...', "
            f"not '{second}'"
        )
    return re.findall(r"<([^<>]+)>", m.group(1) or ""), (m.group(2) or "").split()


def unmet(source, text, blocks, found):
    """[(line, message)] of what the blocks a solver declares need and it lacks."""
    included = set(INCLUDE.findall(text))
    out = []
    for name, (start, _, _) in blocks.items():
        if name not in found:
            continue
        headers, others = needs(name, found[name])
        for header in headers:
            if header not in included:
                out.append(
                    (start + 1, f"block {name} needs <{header}>, which {source} does not include")
                )
        for other in others:
            if other not in blocks or blocks[other][0] > start:
                out.append((start + 1, f"block {name} needs block {other} declared before it"))
    return out


def declared():
    """{source: {name: (start, end, text)}} for every solver."""
    return {source: find(read(source), source) for source in sources()}


def first_difference(name, source, start, master, copy):
    """The first hunk of a unified diff of master against copy, in the lines of both files."""
    ours, theirs = master.splitlines(keepends=True), copy.splitlines(keepends=True)
    matcher = difflib.SequenceMatcher(None, ours, theirs, autojunk=False)
    group = next(matcher.get_grouped_opcodes(3))
    first_change = next(op for op in group if op[0] != "equal")
    line = start + first_change[3] + 1
    i1, i2, j1, j2 = group[0][1], group[-1][2], group[0][3], group[-1][4]
    out = [
        f"{source}:{line}: block {name} differs from {master_path(name)}\n",
        f"--- {master_path(name)}\n",
        f"+++ {source}\n",
        f"@@ -{i1 + 1},{i2 - i1} +{start + j1 + 1},{j2 - j1} @@\n",
    ]
    for tag, a1, a2, b1, b2 in group:
        if tag == "equal":
            out += [" " + s for s in ours[a1:a2]]
        else:
            out += ["-" + s for s in ours[a1:a2]]
            out += ["+" + s for s in theirs[b1:b2]]
    return (
        "".join(s if s.endswith("\n") else s + "\n\\ No newline at end of file\n" for s in out),
        line,
    )


def check():
    """[(source, line, message)] of every copy that differs from its master, every block without
    a master, every master no solver declares, every solver without the blocks all have, and every
    header or block a declared block needs that its solver lacks."""
    found, problems = masters(), []
    used = set()
    for source, blocks in declared().items():
        for line, message in unmet(source, read(source), blocks, found):
            problems.append((source, line, f"{source}:{line}: {message}\n"))
        for name in IN_EVERY_SOLVER:
            if name not in blocks:
                problems.append((source, 1, f"{source}: lacks block {name}\n"))
        for name, (start, _, text) in blocks.items():
            used.add(name)
            if name not in found:
                problems.append(
                    (
                        source,
                        start + 1,
                        f"{source}:{start + 1}: block {name} has no master "
                        f"{master_path(name)} (tools/blocks adopt {name} PROGRAM makes it)\n",
                    )
                )
            elif text != copy_of(name, found[name]):
                diff, line = first_difference(name, source, start, copy_of(name, found[name]), text)
                problems.append((source, line, diff))
    for name in sorted(set(found) - used):
        problems.append(
            (master_path(name), 1, f"{master_path(name)}: no solver declares block {name}\n")
        )
    return problems


def unmet_all():
    """[(source, line, message)] of what the declared blocks need and their solvers lack."""
    found = masters()
    return [
        (source, line, f"{source}:{line}: {message}\n")
        for source, blocks in declared().items()
        for line, message in unmet(source, read(source), blocks, found)
    ]


def write():
    """Writes every master into each solver that declares it; the sources changed."""
    found, changed = masters(), []
    for source, blocks in declared().items():
        lines = read(source).splitlines(keepends=True)
        new = list(lines)
        for name, (start, end, text) in sorted(blocks.items(), key=lambda b: -b[1][0]):
            if name not in found:
                raise BlockError(
                    f"{source}:{start + 1}: block {name} has no master {master_path(name)}"
                )
            new[start:end] = copy_of(name, found[name]).splitlines(keepends=True)
        if new != lines:
            write_file(source, "".join(new))
            changed.append(source)
    return changed


def adopt(name, program):
    """Takes block NAME from PROGRAM's source as its master; whether the master changed."""
    source = source_of(program)
    blocks = find(read(source), source)
    if name not in blocks:
        raise BlockError(f"{source} has no block {name}")
    path = master_path(name)
    text = master_begin(name) + blocks[name][2].split("\n", 1)[1]
    if os.path.exists(os.path.join(ROOT, path)) and read(path) == text:
        return False
    write_file(path, text)
    return True

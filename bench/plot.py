"""Charts of the benchmark figures, one per problem: median wall time and peak memory against
instance size, one line per series (a solver, or a shape of instance for a one-solver problem),
with the programs' start-up cost (a run on an empty input) marked. A memory panel whose lines all
stay at the start-up size is left out and said in the title. Drawn by gnuplot into <problem>.png."""
import os
import shutil
import subprocess
import sys

from kit import facts
from kit.problems import loaded

# Problem -> the x axis of its chart, from its problem.toml.
SIZE_LABEL = loaded(lambda: {name: facts.problem(name).size_label for name in facts.problems()})


BEGIN = "<!-- figures: begin (bench/run --readme writes this part from bench/figures.csv) -->"
END = "<!-- figures: end -->"


def have_gnuplot():
    """Whether gnuplot is there; when it is not, says so (once) and how to get it."""
    if shutil.which("gnuplot"):
        return True
    print(
        "bench: gnuplot is missing, so no charts are drawn (bench/run --install-missing installs it, "
        "or: apt-get install gnuplot-nox)",
        file=sys.stderr,
    )
    return False


def install_gnuplot():
    """Debian's gnuplot-nox, installed with apt-get when gnuplot is missing (asked for by
    --install-missing)."""
    if shutil.which("gnuplot"):
        return
    print("bench: installing Debian's gnuplot-nox", file=sys.stderr)
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    prefix = [] if os.geteuid() == 0 else ["sudo", "-n"]
    for cmd in (["apt-get", "update", "-qq"], ["apt-get", "install", "-y", "-qq", "gnuplot-nox"]):
        if subprocess.run(prefix + cmd, env=env, stdout=subprocess.DEVNULL).returncode != 0:
            print("bench: could not install gnuplot-nox", file=sys.stderr)
            return


def number(text):
    try:
        v = float(text)
    except (TypeError, ValueError):
        return None
    return v if v == v else None  # nan is no figure


def charts_data(rows):
    """problem -> (series -> sorted [(size, seconds, MiB)], start-up (seconds, MiB) or None)."""
    out = {}
    rows = [r for r in rows if not r.get("busy")]
    for r in rows:
        t, m = number(r.get("wall_median_s")), number(r.get("peak_mib"))
        if r.get("series") and t is not None and m is not None and float(r["size"]) > 0:
            out.setdefault(r["problem"], ({}, []))[0].setdefault(r["series"], []).append(
                (float(r["size"]), t, m)
            )
    for r in rows:
        t, m = number(r.get("wall_median_s")), number(r.get("peak_mib"))
        if (
            r["case"].endswith("_startup")
            and r["problem"] in out
            and t is not None
            and m is not None
        ):
            out[r["problem"]][1].append((t, m))
    return {
        p: (
            {s: sorted(v) for s, v in series.items()},
            (min(t for t, _ in floors), min(m for _, m in floors)) if floors else None,
        )
        for p, (series, floors) in out.items()
    }


def span(values, pad=1.4):
    lo, hi = min(values), max(values)
    return lo / pad, hi * pad


def chart_script(problem, series, floor, png, stamp):
    points = [p for pts in series.values() for p in pts]
    memory_flat = floor is not None and max(m for _, _, m in points) <= 1.5 * floor[1]
    panels = [(2, "median wall time (s)", 0)] + (
        [] if memory_flat else [(3, "peak memory (MiB)", 1)]
    )
    title = f"{problem}\\n" + stamp.replace("; ", "\\n")
    if memory_flat:
        title += f"\\npeak memory stays at the start-up size, {floor[1]:.1f} MiB, at every size (no panel)"
    width = 640 * len(panels)
    lines = [
        f"set terminal pngcairo size {width},580 font ',10' noenhanced",
        f"set output '{png}'",
        f"set multiplot layout 1,{len(panels)} title \"{title}\" font ',9'",
        "set logscale xy",
        "set grid",
        "set key below",  # beside the data, never over it
        f"set xlabel '{SIZE_LABEL.get(problem, 'instance size')}'",
        "set xrange [%g:%g]" % span([s for s, _, _ in points]),
    ]
    for col, label, index in panels:
        values = [p[col - 1] for p in points] + ([floor[index]] if floor else [])
        lines += [f"set ylabel '{label}'", "set yrange [%g:%g]" % span(values)]
        plots, data = [], []
        for name, pts in series.items():
            plots.append(f"'-' using 1:{col} with linespoints lw 2 title '{name}'")
            data.append("\n".join(f"{s} {t} {m}" for s, t, m in pts) + "\ne")
        if floor:
            what = f"{floor[0] * 1000:.1f} ms" if index == 0 else f"{floor[1]:.1f} MiB"
            plots.append(
                f"{floor[index]} with lines dt 2 lc 'gray40' title 'start-up, empty input ({what})'"
            )
        lines.append("plot " + ", ".join(plots))
        lines.extend(data)
    lines.append("unset multiplot")
    return "\n".join(lines) + "\n"


def draw(rows, out_dir):
    charts = charts_data(rows)
    if not charts or not have_gnuplot():
        return []
    stamp = summary(rows)
    os.makedirs(out_dir, exist_ok=True)
    drawn = []
    for problem, (series, floor) in sorted(charts.items()):
        png = os.path.join(out_dir, problem + ".png")
        script = chart_script(problem, series, floor, png, stamp)
        if subprocess.run(["gnuplot"], input=script.encode()).returncode == 0:
            drawn.append(png)
    return drawn


def summary(rows):
    """One sentence on where and when the figures were measured, from the rows' own stamps."""
    shown = [r for r in rows if not r.get("busy") and number(r.get("wall_median_s")) is not None]
    machines = sorted({r.get("machine") or "machine not recorded" for r in shown})
    dates = sorted({r.get("date") or "date not recorded" for r in shown})
    runs = sorted({str(r.get("runs") or "?") for r in shown})
    loads = [number(r.get(k)) for r in shown for k in ("load_start", "load_end")]
    loads = [v for v in loads if v is not None]
    text = (
        f"Measured on {'; '.join(machines)}; {dates[0] if len(dates) == 1 else dates[0] + ' to ' + dates[-1]}; "
        f"{'/'.join(runs)} runs a case"
        if shown
        else "No figures"
    )
    if loads:
        text += f"; load average {min(loads):.2f} to {max(loads):.2f} at the starts and ends of the rows"
    unknown = sum(1 for r in shown if number(r.get("load_start")) is None)
    if unknown:
        text += f"; load not recorded for {unknown} rows"
    busy = [r["case"] for r in rows if r.get("busy")]
    if busy:
        text += f"; left out as measured while busy: {', '.join(busy)}"
    return text + "."


def markdown_table(rows):
    """The figures as Markdown, for the README: the rows not measured while busy."""
    lines = [
        summary(rows),
        "",
        "| program | case | median s | min s | max s | user s | sys s | peak MiB |",
        "|---|---|---:|---:|---:|---:|---:|---:|",
    ]
    for r in rows:
        if r.get("busy") or number(r.get("wall_median_s")) is None:
            continue
        cells = [
            r.get(k) or ""
            for k in (
                "wall_median_s",
                "wall_min_s",
                "wall_max_s",
                "user_median_s",
                "sys_median_s",
                "peak_mib",
            )
        ]
        lines.append(f"| `{r['program']}` | {r['case']} | " + " | ".join(cells) + " |")
    return "\n".join(lines) + "\n"


def readme_table(readme_text):
    """The README's figures part, between its markers."""
    start, end = readme_text.index(BEGIN) + len(BEGIN) + 1, readme_text.index(END)
    return readme_text[start:end].strip("\n") + "\n"


def write_readme_table(readme_path, rows):
    with open(readme_path) as f:
        text = f.read()
    start, end = text.index(BEGIN) + len(BEGIN), text.index(END)
    text = text[:start] + "\n\n" + markdown_table(rows) + "\n" + text[end:]
    with open(readme_path + ".tmp", "w") as f:
        f.write(text)
    os.replace(readme_path + ".tmp", readme_path)

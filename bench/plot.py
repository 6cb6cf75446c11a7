"""Charts of the benchmark figures: per problem with two or more solvers, time and peak memory
against instance size, one line per solver, drawn by gnuplot into <problem>.png."""
import csv
import os
import shutil
import subprocess
import sys


def ensure_gnuplot():
    """gnuplot from Debian's packages, installed when missing; False when it cannot be had."""
    if shutil.which("gnuplot"):
        return True
    print("bench: gnuplot is missing; installing Debian's gnuplot-nox", file=sys.stderr)
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    prefix = [] if os.geteuid() == 0 else ["sudo", "-n"]
    for cmd in (["apt-get", "update", "-qq"], ["apt-get", "install", "-y", "-qq", "gnuplot-nox"]):
        if subprocess.run(prefix + cmd, env=env, stdout=subprocess.DEVNULL).returncode != 0:
            print("bench: could not install gnuplot; no charts drawn", file=sys.stderr)
            return False
    return shutil.which("gnuplot") is not None


def series(rows):
    """problem -> program -> sorted [(size, seconds, peak MiB)] over the rows marked for plotting."""
    out = {}
    for r in rows:
        if r.get("plot") != "1" or r["median_s"] in ("nan", ""):
            continue
        out.setdefault(r["problem"], {}).setdefault(r["program"], []).append(
            (float(r["size"]), float(r["median_s"]), float(r["peak_mib"])))
    return {p: {prog: sorted(v) for prog, v in progs.items()} for p, progs in out.items() if len(progs) >= 2}


SIZE_LABEL = {
    "stickdigits": "sticks N (all ten digits)",
    "dotpair": "records n (no pair hits)",
    "fracprod": "n (factors)",
}


def chart_script(problem, progs, png, stamp):
    lines = [
        "set terminal pngcairo size 1200,480 font ',10' noenhanced",
        f"set output '{png}'",
        "set multiplot layout 1,2 title '" + f"{problem}: {stamp}" + "'",
        "set logscale xy", "set grid", "set key top left",
        f"set xlabel '{SIZE_LABEL.get(problem, 'instance size')}'",
    ]
    data = []
    for col, label in ((2, "median wall time (s)"), (3, "peak memory (MiB)")):
        lines.append(f"set ylabel '{label}'")
        plots = []
        for prog, points in progs.items():
            plots.append(f"'-' using 1:{col} with linespoints lw 2 title '{prog}'")
            data.append("\n".join(f"{s} {t} {m}" for s, t, m in points) + "\ne")
        lines.append("plot " + ", ".join(plots))
        lines.extend(data)
        data = []
    lines.append("unset multiplot")
    return "\n".join(lines) + "\n"


def draw(csv_path, out_dir, stamp):
    with open(csv_path) as f:
        rows = list(csv.DictReader(f))
    charts = series(rows)
    if not charts or not ensure_gnuplot():
        return []
    os.makedirs(out_dir, exist_ok=True)
    drawn = []
    for problem, progs in sorted(charts.items()):
        png = os.path.join(out_dir, problem + ".png")
        script = chart_script(problem, progs, png, stamp)
        if subprocess.run(["gnuplot"], input=script.encode()).returncode == 0:
            drawn.append(png)
    return drawn


def markdown_table(csv_path, md_path):
    """The figures as a Markdown table, for the README."""
    with open(csv_path) as f:
        rows = list(csv.DictReader(f))
    lines = ["| program | case | median s | peak MiB |", "|---|---|---:|---:|"]
    for r in rows:
        lines.append(f"| `{r['program']}` | {r['case']} | {r['median_s']} | {r['peak_mib']} |")
    with open(md_path, "w") as f:
        f.write("\n".join(lines) + "\n")

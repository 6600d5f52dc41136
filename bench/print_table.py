#!/usr/bin/env python3
"""Prints one table from the JSON files of Google Benchmark runs, with the figures the targets
are stated in: load + save against plain I/O of the same bytes, load + check against load alone,
missions checked per second, the time of a flight group's delete, and the Qt editor's open time
against one frame at 60 Hz."""

import json
import sys

FRAME_MS = 1000.0 / 60.0
CHECK_MISSIONS_PER_SECOND = 5000
DELETE_MS = 1.0
UNIT_TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def read_runs(paths):
    """The median of each benchmark when it was repeated, else its one run, by name."""
    runs = {}
    for path in paths:
        with open(path, encoding="utf-8") as file:
            for run in json.load(file)["benchmarks"]:
                name = run["run_name"]
                if run.get("aggregate_name") == "median" or (
                        run.get("run_type") == "iteration" and name not in runs):
                    runs[name] = run
    return runs


def milliseconds(run):
    return run["real_time"] * UNIT_TO_MS[run["time_unit"]]


def throughput(run):
    if "missions" in run:
        return f"{run['missions']:.0f} missions/s"
    if "files" in run:
        return f"{run['files']:.0f} files/s"
    if "bytes_per_second" in run:
        return f"{run['bytes_per_second'] / 2**20:.0f} MiB/s"
    return ""


def ratio(runs, name, baseline):
    if name in runs and baseline in runs:
        return milliseconds(runs[name]) / milliseconds(runs[baseline])
    return None


def main():
    runs = read_runs(sys.argv[1:])
    print(f"| {'Benchmark':<40} | {'Time per iteration':>18} | {'Throughput':>14} |")
    print(f"|{'-' * 42}|{'-' * 19}:|{'-' * 15}:|")
    for name, run in runs.items():
        print(f"| {name:<40} | {milliseconds(run):15.3f} ms | {throughput(run):>14} |")
    print()
    pairs = [
        ("Load / plain read", "BM_LoadMission", "BM_PlainBufferedRead", None),
        ("Save / plain write (both fsync + rename)", "BM_SaveMission/real_time",
         "BM_PlainBufferedWrite/real_time", None),
        ("Load + save / plain read + write", "BM_LoadThenSave/real_time",
         "BM_PlainReadThenWrite/real_time", 2.0),
        ("Load + check / load", "BM_LoadThenCheck", "BM_LoadMission", 1.5),
    ]
    for label, name, baseline, target in pairs:
        value = ratio(runs, name, baseline)
        if value is not None:
            verdict = "" if target is None else (
                f" (target <= {target:g}x: {'met' if value <= target else 'MISSED'})")
            print(f"{label}: {value:.2f}x{verdict}")
    if "BM_CliCheckFolder/real_time" in runs:
        rate = runs["BM_CliCheckFolder/real_time"]["missions"]
        verdict = "met" if rate >= CHECK_MISSIONS_PER_SECOND else "MISSED"
        print(f"Check of a folder: {rate:.0f} missions/s "
              f"(target >= {CHECK_MISSIONS_PER_SECOND}: {verdict})")
    if "BM_DeleteFirstFlightGroup/manual_time" in runs:
        delete_ms = milliseconds(runs["BM_DeleteFirstFlightGroup/manual_time"])
        verdict = "met" if delete_ms < DELETE_MS else "MISSED"
        print(f"Delete of flight group 0 of 128: {delete_ms:.3f} ms "
              f"(target < {DELETE_MS:g} ms: {verdict})")
    if "BM_QtOpenFlightGroupEditor" in runs:
        open_ms = milliseconds(runs["BM_QtOpenFlightGroupEditor"])
        verdict = "met" if open_ms < FRAME_MS else "MISSED"
        print(f"Qt Flight Group Editor open: {open_ms:.2f} ms = {open_ms / FRAME_MS:.2f} of "
              f"a 16.7 ms frame, {FRAME_MS / open_ms:.1f}x below it ({verdict})")


if __name__ == "__main__":
    main()

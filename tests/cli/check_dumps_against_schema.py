"""Holds the mission schema that sortiecraft-cli prints to what its build takes.

Every fixture mission's dump must be valid against the schema and built back without an error.
Each change in a table of changes to the realistic mission's dump says whether the build takes
it; the schema must agree, and so must the build, so that a schema that takes too little or too
much fails here. Arguments: the sortiecraft-cli program and the make_seed_corpus program, which
writes the fixture missions.
"""

import copy
import json
import os
import subprocess
import sys
import tempfile

import jsonschema


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def group(dump):
    return dump["flightGroups"][0]


def make_expansion(dump):
    dump["header"]["fileTag"] = 14
    dump.update(successfulDebriefing="Well flown.")


# Each change to a dump, and whether the build takes the result.
CHANGES = [
    ("an unknown key at the top", lambda d: d.update(unknown=1), False),
    ("an unknown field in a flight group", lambda d: group(d).update(unknown=1), False),
    ("a choice as its value", lambda d: group(d).update(status=3), True),
    ("a choice above a byte", lambda d: group(d).update(status=256), False),
    ("a choice as a row's text", lambda d: group(d).update(status="Normal"), True),
    ("a choice text no row has", lambda d: group(d).update(status="Not a status"), False),
    ("a choice text that names two rows", lambda d: group(d).update(shipType="None"), False),
    ("a choice object with the value alone", lambda d: group(d).update(status={"value": 2}),
     True),
    ("a choice object whose text is not the value's row",
     lambda d: group(d).update(status={"value": 2, "text": "anything"}), True),
    ("a choice object with a row's text alone",
     lambda d: group(d).update(status={"text": "Normal"}), True),
    ("a choice object with another text alone",
     lambda d: group(d).update(status={"text": "anything"}), False),
    ("a choice object with a null text alone", lambda d: group(d).update(status={"text": None}),
     False),
    ("an empty choice object", lambda d: group(d).update(status={}), False),
    ("an unknown key in a choice", lambda d: group(d).update(status={"value": 1, "row": 1}),
     False),
    ("a flight group's text of a mission list", lambda d: group(d).update(iff="Rebel"), True),
    ("a byte above 255", lambda d: group(d).update(waves=256), False),
    ("a scaled number in units", lambda d: group(d).update({"orders[0].speed": 15}), True),
    ("a scaled number between units", lambda d: group(d).update({"orders[0].speed": 3}), False),
    ("a text that fills its field", lambda d: group(d).update(designation="x" * 20), True),
    ("a text longer than its field", lambda d: group(d).update(designation="x" * 21), False),
    ("a character of Windows-1252", lambda d: group(d).update(designation="\u20ac 5"), True),
    ("a character outside Windows-1252", lambda d: group(d).update(designation="\u0100"), False),
    ("reserved bytes in capitals", lambda d: group(d).update({"reserved@36": "ABCDEF01"}), True),
    ("reserved bytes of the wrong length", lambda d: group(d).update({"reserved@36": "00"}),
     False),
    ("reserved bytes that are not hex", lambda d: group(d).update({"reserved@36": "0000000g"}),
     False),
    ("raw text bytes of the wrong length", lambda d: group(d).update({"designation@raw": "00"}),
     False),
    ("a game no mission is for", lambda d: d.update(game="TIE"), False),
    ("a debriefing in an XvT mission", lambda d: d.update(successfulDebriefing="Well flown."),
     False),
    ("a debriefing in a mission the header's tag makes the expansion's",
     lambda d: (d.pop("game"), make_expansion(d)), True),
    ("the expansion's tag in a mission for XvT", lambda d: d["header"].update(fileTag=14),
     False),
    ("an XvT description that fills its field", lambda d: d.update(description="x" * 1024),
     False),
    ("an XvT description of the most it holds", lambda d: d.update(description="x" * 1023),
     True),
    ("a fourth global goal",
     lambda d: d["globalGoals"][0]["goals"].append(d["globalGoals"][0]["goals"][0]), False),
    ("unplayed goal texts cut short", lambda d: d["globalGoals"][0].update(unplayedGoalTexts="00"),
     False),
    ("a briefing of an odd count of digits", lambda d: d["briefings"].append("abc"), False),
    ("a briefing shorter than its fixed part", lambda d: d["briefings"].append("00" * 100),
     False),
    ("an eleventh team", lambda d: d["teams"].extend(d["teams"][:1]), False),
    ("129 flight groups", lambda d: d["flightGroups"].extend([group(d)] * 129), False),
    ("fewer flight groups without their count",
     lambda d: (d.pop("flightGroupCount"), d["header"].pop("flightGroupCount"),
                d["flightGroups"].pop()), True),
    ("only the game", lambda d: [d.pop(key) for key in list(d) if key != "game"], True),
]


def main(cli, seed_corpus_maker):
    schema = json.loads(run(cli, "schema"))
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    passed = failed = 0

    def expect(name, ok, detail):
        nonlocal passed, failed
        if ok:
            passed += 1
        else:
            failed += 1
            print(f"FAILED: {name}: {detail}")

    with tempfile.TemporaryDirectory() as folder:
        def builds(mission):
            path = os.path.join(folder, "mission.json")
            with open(path, "w", encoding="utf-8") as file:
                json.dump(mission, file)
            result = subprocess.run([cli, "build", path, os.path.join(folder, "built.tie")],
                                    capture_output=True, text=True)
            return result.returncode == 0, result.stderr.strip()[:300]

        missions = os.path.join(folder, "missions")
        run(seed_corpus_maker, missions)
        run(cli, "new", os.path.join(missions, "new_records.tie"),
            "--flight-groups", "3", "--messages", "2")
        dumps = {}
        for name in sorted(os.listdir(missions)):
            dumps[name] = json.loads(run(cli, "dump", os.path.join(missions, name)))
            errors = [f"{'/'.join(map(str, error.absolute_path))}: {error.message[:200]}"
                      for error in validator.iter_errors(dumps[name])]
            expect(f"the dump of {name} is valid", not errors, "; ".join(errors[:5]))
            built, problems = builds(dumps[name])
            expect(f"the dump of {name} builds", built, problems)

        expansion = dumps["expansion_mission.tie"]
        expect("the expansion mission's dump has its debriefings",
               "successfulDebriefing" in expansion, "the expansion's rules go unchecked")
        for name, change, taken in CHANGES:
            dump = copy.deepcopy(dumps["realistic_mission.tie"])
            change(dump)
            verdict = "takes" if taken else "refuses"
            expect(f"the schema {verdict} {name}", validator.is_valid(dump) == taken,
                   "it does not")
            built, problems = builds(dump)
            expect(f"the build {verdict} {name}", built == taken, problems or "it does not")

    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

"""Checks the mission schema that sortiecraft-cli prints against the dumps it writes.

Every fixture mission's dump must be valid against the schema, and each change in a table of
changes that the build refuses must make the realistic mission's dump invalid, so that a schema
which takes too little or too much fails here. Arguments: the sortiecraft-cli program and the
make_seed_corpus program, which writes the fixture missions.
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


def first_group(dump):
    return dump["flightGroups"][0]


# Each change takes a dump and breaks one rule of what the build reads.
CHANGES = {
    "an unknown key at the top": lambda d: d.update(unknown=1),
    "an unknown field in a flight group": lambda d: first_group(d).update(unknown=1),
    "an unknown key in a choice": lambda d: first_group(d).update(status={"row": 1}),
    "an empty choice object": lambda d: first_group(d).update(status={}),
    "a choice text no row has": lambda d: first_group(d).update(status="Not a status"),
    "a choice above a byte": lambda d: first_group(d).update(status=256),
    "a byte above 255": lambda d: first_group(d).update(waves=256),
    "a scaled number between units": lambda d: first_group(d).update({"orders[0].speed": 3}),
    "a text longer than its field": lambda d: first_group(d).update(designation="x" * 100),
    "a text outside Latin-1": lambda d: first_group(d).update(designation="\u20ac"),
    "reserved bytes of the wrong length": lambda d: first_group(d).update({"reserved@36": "00"}),
    "reserved bytes that are not hex": lambda d: first_group(d).update({"reserved@36": "0000000g"}),
    "raw text bytes of the wrong length": lambda d: first_group(d).update({"designation@raw": "00"}),
    "a game no mission is for": lambda d: d.update(game="TIE"),
    "a debriefing in an XvT mission": lambda d: d.update(successfulDebriefing="Well flown."),
    "an XvT description as long as the expansion's":
        lambda d: d.update(description="x" * 2000),
    "a fourth global goal":
        lambda d: d["globalGoals"][0]["goals"].append(d["globalGoals"][0]["goals"][0]),
    "unplayed goal texts cut short": lambda d: d["globalGoals"][0].update(unplayedGoalTexts="00"),
    "a briefing of an odd count of digits": lambda d: d["briefings"].append("abc"),
    "an eleventh team": lambda d: d["teams"].extend(d["teams"][:1]),
    "129 flight groups": lambda d: d["flightGroups"].extend([first_group(d)] * 129),
}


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
        run(seed_corpus_maker, folder)
        run(cli, "new", os.path.join(folder, "new_records.tie"),
            "--flight-groups", "3", "--messages", "2")
        dumps = {}
        for name in sorted(os.listdir(folder)):
            result = subprocess.run([cli, "dump", os.path.join(folder, name)],
                                    check=True, capture_output=True, text=True)
            dumps[name] = json.loads(result.stdout)
            errors = [f"{'/'.join(map(str, error.absolute_path))}: {error.message[:200]}"
                      for error in validator.iter_errors(dumps[name])]
            expect(f"the dump of {name} is valid", not errors, "; ".join(errors[:5]))

    expansion = dumps["expansion_mission.tie"]
    expect("the expansion mission's dump has its debriefings and game",
           expansion.get("game") == "Balance of Power" and "successfulDebriefing" in expansion,
           "the check above then proves nothing of the expansion's rules")
    for name, change in CHANGES.items():
        dump = copy.deepcopy(dumps["realistic_mission.tie"])
        change(dump)
        expect(f"the schema refuses {name}", not validator.is_valid(dump), "it was taken")

    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

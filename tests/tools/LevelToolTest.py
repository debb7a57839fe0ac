#!/usr/bin/env python3
"""The level tool refuses a bad description naming the field and the problem, and writes nothing.

    LevelToolTest.py <make_levels.py> <descriptions> <data folder> <scratch folder>

Each case changes one thing in the real descriptions (or the translations they name) and runs the
tool with --check against a scratch data folder: exit 2, the field and the problem in its error.
"""

import json
import shutil
import subprocess
import sys
from pathlib import Path


def level(d, scene):
    return next(l for z in d["zones"] for l in z["levels"] if l["scene"] == scene)


def zone(d, name):
    return next(z for z in d["zones"] if z["name"] == name)


def drop_language(texts, code, language):
    next(e for e in texts["localizations"] if e["code"] == code)[language] = ""


# (name, change to the descriptions, change to the translations, expected in the error)
CASES = [
    ("an intro that is not translated",
     lambda d: level(d, "Level27").update(new="INTRO_GATES"), None,
     "/zones/6/levels/2/new: 'INTRO_GATES' is not in the translations"),
    ("a zone name without its German text",
     None, lambda t: drop_language(t, "ZONE_DESERT", "textDE"),
     "/zones/4/name: 'ZONE_DESERT' has no text in textDE"),
    ("an intro without its Japanese text",
     None, lambda t: drop_language(t, "INTRO_SMALL", "textJA"),
     "/zones/7/levels/2/new: 'INTRO_SMALL' has no text in textJA"),
    ("a bumper of no known kind",
     lambda d: level(d, "Level18")["bumpers"].__setitem__(0, ["SpringBumper", -4, 3.5]), None,
     "/zones/4/levels/1/bumpers/0: expected [kind, x, z] with a kind of VerticalBumper"),
    ("a shooting spot off the field",
     lambda d: level(d, "Level31")["spots"].__setitem__(0, [-9.0, -0.88]), None,
     "/zones/7/levels/2/spots/0: [-9.0, -0.88] is off the 12 x 16 field"),
    ("a spot that is no point",
     lambda d: level(d, "Level05")["spots"].__setitem__(1, [0.6]), None,
     "/zones/1/levels/0/spots/1: expected [x, z], got [0.6]"),
    ("two zones of one colour theme",
     lambda d: zone(d, "ZONE_GROVE")["levels"][0].update(field="FieldEasy"), None,
     "/zones/1/levels/0/field: zone 2 has the colour theme 'ThemeEasy' of zone 1"),
    ("a field whose opponent is not described",
     lambda d: d["fields"]["FieldLava"].update(opponent="EnemyConfigDragon"), None,
     "/fields/FieldLava/opponent: 'EnemyConfigDragon' is not among the opponents"),
]


def main():
    tool, descriptions, data, scratch = (Path(a) for a in sys.argv[1:5])
    shutil.rmtree(scratch, ignore_errors=True)
    original = json.loads(descriptions.read_text(encoding="utf-8"))
    translations = json.loads((data / "assets/localization/Localization.json").read_text(encoding="utf-8"))
    failures = []
    for i, (name, change, change_texts, expected) in enumerate(CASES):
        folder = scratch / str(i)
        (folder / "data/assets/localization").mkdir(parents=True)
        d = json.loads(json.dumps(original))
        t = json.loads(json.dumps(translations))
        if change:
            change(d)
        if change_texts:
            change_texts(t)
        (folder / "levels.json").write_text(json.dumps(d), encoding="utf-8")
        (folder / "data/assets/localization/Localization.json").write_text(json.dumps(t), encoding="utf-8")
        run = subprocess.run([sys.executable, str(tool), "--descriptions", str(folder / "levels.json"),
                              "--data", str(folder / "data")], capture_output=True, text=True)
        written = sorted(str(p.relative_to(folder / "data")) for p in (folder / "data").rglob("*.json"))
        if run.returncode != 2 or expected not in run.stderr:
            failures.append(f"{name}: exit {run.returncode}, said: {run.stderr.strip()}")
        elif written != ["assets/localization/Localization.json"]:
            failures.append(f"{name}: refused, yet wrote {written}")
    shutil.rmtree(scratch, ignore_errors=True)
    for f in failures:
        print(f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

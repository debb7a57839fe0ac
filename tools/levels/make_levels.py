#!/usr/bin/env python3
"""Writes the level scenes, the zone list, the fields and their opponents from short descriptions.

    tools/levels/make_levels.py [--descriptions tools/levels/levels.json] [--data data] [--check]

A designer edits the descriptions (tools/levels/levels.json), never the scene JSON: per level its
field, its size, where the basket, the balls, the opponent's shooting spots, the bumpers and the
bonus areas stand, and what is new in it; per zone its name and colour theme; the fields (target,
point distances, theme, opponent) and the opponents (speed, acceleration). Everything else of a
scene (floor, walls, stands, spawn points, collectibles) follows from the size. Zone names and level
intros are translation keys: each must have its text in every language of the data's translations.

With --check nothing is written: the exit code is 1 when a written file differs from what the
descriptions make (the test that the committed content is the tool's).
"""

import argparse
import json
import sys
from pathlib import Path

BUMPERS = ("VerticalBumper", "SlideBumper", "PendulumBumper")


class DescriptionError(Exception):
    pass


def fail(where, problem):
    raise DescriptionError(f"{where}: {problem}")


def number(value, where):
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        fail(where, f"expected a number, got {json.dumps(value)}")
    return value


def point(value, where):
    if not isinstance(value, list) or len(value) != 2:
        fail(where, f"expected [x, z], got {json.dumps(value)}")
    return [number(value[0], f"{where}/0"), number(value[1], f"{where}/1")]


def points(value, where, minimum=0):
    if not isinstance(value, list):
        fail(where, "expected a list of [x, z]")
    if len(value) < minimum:
        fail(where, f"expected at least {minimum} points, got {len(value)}")
    return [point(p, f"{where}/{i}") for i, p in enumerate(value)]


def entity(name, position, processor):
    return {"name": name, "position": position,
            "components": [{"type": "SceneObjectEntity", "componentProcessors": [processor]}]}


def look(scale, mesh, material, position=None):
    o = {"name": "Look"}
    if position is not None:
        o["position"] = position
    o["scale"] = scale
    o["components"] = [{"type": "MeshRenderer", "mesh": mesh, "materials": [material]}]
    return o


def wall(name, position, size, low=False):
    w, _, d = size
    body = look([w, 0.5, d], "Box", "WallMaterial") if low else look(size, "Box", "WallMaterial")
    if low:  # the near wall is a low rail: the camera looks over it
        body = {"name": "Look", "scale": [w, 0.5, d],
                "components": [{"type": "MeshRenderer", "mesh": "Box", "materials": ["WallMaterial"]}],
                "position": [0, -0.75, 0]}
    cap = {"name": "Cap", "position": [0, -0.5 if low else 1.0, 0], "scale": [round(w + 0.1, 2), 0.24, round(d + 0.1, 2)],
           "components": [{"type": "MeshRenderer", "mesh": "RoundedBox", "materials": ["WallTopMaterial"]}]}
    return {"name": name, "position": position, "components": [{"type": "BoxCollider", "size": size}],
            "children": [body, cap]}


def tidy(v):
    """Whole numbers as ints, others to two decimals: the scenes read as authored."""
    if isinstance(v, float):
        v = round(v, 2)
        return int(v) if v == int(v) and abs(v) >= 10 else v
    return v


def scene(level, where):
    width, length = point(level.get("size"), f"{where}/size")
    if width < 10 or length < 14:
        fail(f"{where}/size", f"a field of {width} x {length} is too small (at least 10 x 14)")
    half_w, half_l = width / 2, length / 2
    basket_x = number(level.get("basket", 0), f"{where}/basket")
    if abs(basket_x) > half_w - 2:
        fail(f"{where}/basket", f"x {basket_x} is off the field (|x| <= {half_w - 2})")
    spawn_z = -half_l + 3
    balls = points(level.get("balls"), f"{where}/balls", 1)
    spots = points(level.get("spots"), f"{where}/spots", 1)
    for key, group in (("balls", balls), ("spots", spots)):
        for i, (x, z) in enumerate(group):
            if abs(x) > half_w - 0.5 or abs(z) > half_l - 0.5:
                fail(f"{where}/{key}/{i}", f"[{x}, {z}] is off the {width} x {length} field")

    field = {"name": "Field", "children": [
        {"name": "Floor", "position": [0, -0.5, 0],
         "components": [{"type": "BoxCollider", "size": [width, 1, length]}, {"type": "GroundMaterialBehaviour"}],
         "children": [look([width, 1, length], "Box", "CourtMaterial")], "layer": "Floor"},
        wall("WallNorth", [0, 1, half_l + 0.5], [width, 2, 1]),
        wall("WallSouth", [0, 1, -(half_l + 0.5)], [width, 2, 1], low=True),
        wall("WallEast", [half_w + 0.5, 1, 0], [1, 2, length]),
        wall("WallWest", [-(half_w + 0.5), 1, 0], [1, 2, length]),
        {"name": "Outfield", "position": [0, -0.05, 0], "scale": [tidy(4 + width / 10), 1, tidy(4 + length / 10)],
         "components": [{"type": "MeshRenderer", "mesh": "Plane", "materials": ["OutfieldMaterial"]}]},
        {"name": "StandEast", "template": "StandBlue", "position": [tidy(half_w + 2.6), 0, 0]},
        {"name": "StandWest", "template": "StandRed", "position": [tidy(-(half_w + 2.6)), 0, 0], "rotation": [0, 180, 0]},
        {"name": "StandNorth", "template": "StandBlue", "position": [0, 0, tidy(half_l + 2.6)], "rotation": [0, 90, 0]},
    ]}
    objects = [
        {"name": "LevelContext", "components": [{"type": "SceneContext", "parentScene": "Core"}, {"type": "LevelContentCheck"}]},
        field,
        {"name": "Basket", "template": "Basket", "position": [basket_x, 0, tidy(half_l - 2.5)], "rotation": [0, 180, 0]},
        entity("PlayerSpawnPoint", [-2, 0, float(spawn_z)], "AddPlayerSpawnPointComponent"),
        entity("EnemySpawnPoint", [2, 0, float(spawn_z)], "AddEnemySpawnPointComponent"),
        {"name": "BallSpawnPoints", "children": [entity(f"BallSpawnPoint{i + 1}", [x, 0.5, z], "AddBallSpawnPointComponent")
                                                 for i, (x, z) in enumerate(balls)]},
        {"name": "ShootingSpots", "children": [entity(f"ShootingSpot{i + 1}", [x, 0, z], "AddEnemyShootingPointComponent")
                                               for i, (x, z) in enumerate(spots)]},
        {"name": "Balls", "children": [{"name": f"Ball{i + 1}", "template": "BallCollectible", "position": [x, 0.3, z]}
                                       for i, (x, z) in enumerate(balls)]},
        {"name": "Player", "template": "Player", "position": [-2, 0, float(spawn_z)]},
    ]
    for i, area in enumerate(level.get("bonus", [])):
        w = f"{where}/bonus/{i}"
        if not isinstance(area, list) or len(area) != 3:
            fail(w, "expected [x, z, multiplier]")
        x, z = point(area[:2], w)
        multiplier = number(area[2], f"{w}/2")
        if not isinstance(multiplier, int) or multiplier < 2:
            fail(f"{w}/2", f"a bonus area multiplies by a whole number of at least 2, got {multiplier}")
        objects.append({"name": "BonusArea" if i == 0 else f"BonusArea{i + 1}", "layer": "Trigger",
                        "position": [x, 0.5, z],
                        "components": [{"type": "BoxCollider", "isTrigger": True, "size": [3, 1, 3]},
                                       {"type": "SceneObjectEntity"},
                                       {"type": "AddCustomShootAreaComponent", "scoreMultiplier": multiplier}],
                        "children": [{"name": "Look", "position": [0, -0.48, 0], "scale": [3, 0.02, 3],
                                      "components": [{"type": "MeshRenderer", "mesh": "Box",
                                                      "materials": ["BonusAreaMaterial"]}]}]})
    collectibles = level.get("collectibles", {})
    coins = points(collectibles.get("coins", [[-2, spawn_z + 1.2], [-2, spawn_z + 2], [-2, spawn_z + 2.8],
                                              [-(half_w - 3.5), 1.0], [half_w - 3.5, 1.0]]), f"{where}/collectibles/coins")
    gem = point(collectibles.get("gem", [3.0, -3.0]), f"{where}/collectibles/gem")
    key = point(collectibles.get("key", [-3.0, 3.5]), f"{where}/collectibles/key")
    objects.append({"name": "Collectibles", "children":
                    [{"name": f"Coin{i + 1}", "template": "Coin", "position": [x, 0.5, tidy(z)]} for i, (x, z) in enumerate(coins)] +
                    [{"name": "Gem1", "template": "Gem", "position": [gem[0], 0.5, gem[1]]},
                     {"name": "Key1", "template": "Key", "position": [key[0], 0.5, key[1]]}]})
    objects.append({"name": "Enemy", "template": "Enemy", "position": [2, 0, float(spawn_z)]})
    objects.append({"name": "Navigation", "components": [{"type": "NavMeshSurface"}]})
    bumpers = level.get("bumpers", [])
    if bumpers:
        children = []
        for i, b in enumerate(bumpers):
            w = f"{where}/bumpers/{i}"
            if not isinstance(b, list) or len(b) != 3 or b[0] not in BUMPERS:
                fail(w, f"expected [kind, x, z] with a kind of {', '.join(BUMPERS)}, got {json.dumps(b)}")
            x, z = point(b[1:], w)
            children.append({"name": f"{b[0]}{i + 1}", "template": b[0], "position": [x, 0, z]})
        objects.append({"name": "Bumpers", "children": children})
    return {"objects": objects}


def translated(key, where, texts):
    """A zone's name and a level's intro are shown to the player: each needs its text in every language."""
    if texts is None or not key:
        return
    entry = texts.get(key)
    if entry is None:
        fail(where, f"'{key}' is not in the translations (assets/localization/Localization.json)")
    languages = sorted({language for e in texts.values() for language in e if language.startswith("text")})
    missing = [language for language in languages if not entry.get(language)]
    if missing:
        fail(where, f"'{key}' has no text in {', '.join(missing)}")


def build(descriptions, texts=None):
    """Every file the descriptions make: {relative path: JSON value}. `texts`: translations by key."""
    files = {}
    opponents = descriptions.get("opponents", {})
    for name, o in opponents.items():
        w = f"/opponents/{name}"
        files[f"assets/config/{name}.json"] = {"type": "EnemyConfig", "enemyPrefab": "Enemy",
                                               "speed": number(o.get("speed"), f"{w}/speed"),
                                               "acceleration": number(o.get("acceleration", 16), f"{w}/acceleration"),
                                               "spawnParticlesPrefab": "SpawnPop"}
    fields = descriptions.get("fields", {})
    for name, f in fields.items():
        w = f"/fields/{name}"
        if f.get("opponent") not in opponents:
            fail(f"{w}/opponent", f"'{f.get('opponent')}' is not among the opponents")
        files[f"assets/levels/{name}.json"] = {
            "type": "FieldConfig",
            "DoublePointsThreshold": number(f.get("double"), f"{w}/double"),
            "TriplePointsThreshold": number(f.get("triple"), f"{w}/triple"),
            "winConditionScoreCount": number(f.get("target"), f"{w}/target"),
            "colorTheme": f.get("theme"),
            "enemyRespawn": True,
            "ballRespawn": True,
            "enemyConfig": f["opponent"],
        }
    zones = descriptions.get("zones")
    if not isinstance(zones, list) or not zones:
        fail("/zones", "expected a list of zones")
    zone_list = []
    seen_themes = {}
    intros = []
    for z, zone in enumerate(zones):
        wz = f"/zones/{z}"
        if not isinstance(zone.get("name"), str):
            fail(f"{wz}/name", "expected the zone name's translation key")
        translated(zone["name"], f"{wz}/name", texts)
        levels = zone.get("levels")
        if not isinstance(levels, list) or not levels:
            fail(f"{wz}/levels", "expected a list of levels")
        entries = []
        for l, level in enumerate(levels):
            wl = f"{wz}/levels/{l}"
            name = level.get("scene")
            if not isinstance(name, str) or not name:
                fail(f"{wl}/scene", "expected a scene name")
            if f"scenes/{name}.json" in files:
                fail(f"{wl}/scene", f"'{name}' is described twice")
            field = level.get("field")
            if field not in fields:
                fail(f"{wl}/field", f"'{field}' is not among the fields")
            theme = fields[field].get("theme")
            if l == 0:
                if theme in seen_themes:
                    fail(f"{wl}/field", f"zone {z + 1} has the colour theme '{theme}' of zone {seen_themes[theme] + 1}")
                seen_themes[theme] = z
                zone_theme = theme
            elif theme != zone_theme:
                fail(f"{wl}/field", f"'{field}' has the theme '{theme}', not the zone's '{zone_theme}'")
            if not isinstance(level.get("new"), str):
                fail(f"{wl}/new", "expected the translation key of what is new in the level")
            translated(level["new"], f"{wl}/new", texts)
            files[f"scenes/{name}.json"] = scene(level, wl)
            entry = {"sceneName": name, "fieldConfig": field, "intro": level["new"]}
            entries.append(entry)
        zone_list.append({"name": zone["name"], "levels": entries})
    files["assets/levels/ZoneList.json"] = {"type": "ZoneList", "loopAgainFrom": descriptions.get("loopAgainFrom", 1),
                                            "loopRandom": True, "zones": zone_list}
    return files


def main():
    here = Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--descriptions", default=here / "levels.json", type=Path)
    parser.add_argument("--data", default=here.parent.parent / "data", type=Path)
    parser.add_argument("--check", action="store_true", help="write nothing; exit 1 when a file differs")
    args = parser.parse_args()
    try:
        with open(args.descriptions, encoding="utf-8") as f:
            descriptions = json.load(f)
    except (OSError, json.JSONDecodeError) as e:
        print(f"{args.descriptions}: cannot be read: {e}", file=sys.stderr)
        return 2
    texts = None
    translations = args.data / "assets" / "localization" / "Localization.json"
    if translations.exists():
        try:
            with open(translations, encoding="utf-8") as f:
                texts = {e.get("code"): e for e in json.load(f).get("localizations", [])}
        except (OSError, json.JSONDecodeError, AttributeError) as e:
            print(f"{translations}: cannot be read: {e}", file=sys.stderr)
            return 2
    try:
        files = build(descriptions, texts)
    except DescriptionError as e:
        print(f"{args.descriptions}: {e}", file=sys.stderr)
        return 2
    differ = 0
    for relative, value in files.items():
        path = args.data / relative
        text = json.dumps(value, indent=2, ensure_ascii=False) + "\n"
        if args.check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                print(f"{path}: differs from {args.descriptions}", file=sys.stderr)
                differ += 1
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            path.write_text(text, encoding="utf-8")
    if not args.check:
        print(f"{len(files)} files from {args.descriptions}")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())

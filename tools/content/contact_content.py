#!/usr/bin/env python3
"""Writes the characters' skeletons, the opponent, the bumpers and their animation data under data/.

Both characters share one bone layout (11 bones with bodies, colliders and character joints) and one
animator controller; only the team colour differs. Run from the repository root:
    python3 tools/content/contact_content.py
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "data")

# name, parent path ("" for the root bone), local position, collider, mass
BONES = [
    ("Hips", "", [0, 0.95, 0], {"type": "CapsuleCollider", "radius": 0.15, "height": 0.4, "direction": "X"}, 8),
    ("Spine", "Hips", [0, 0.15, 0], {"type": "CapsuleCollider", "radius": 0.17, "height": 0.55, "center": [0, 0.25, 0]}, 10),
    ("Head", "Hips/Spine", [0, 0.6, 0], {"type": "SphereCollider", "radius": 0.14, "center": [0, 0.12, 0]}, 4),
    ("LeftArm", "Hips/Spine", [-0.22, 0.45, 0], {"type": "CapsuleCollider", "radius": 0.06, "height": 0.3, "direction": "X", "center": [-0.15, 0, 0]}, 2),
    ("LeftForeArm", "Hips/Spine/LeftArm", [-0.3, 0, 0], {"type": "CapsuleCollider", "radius": 0.05, "height": 0.3, "direction": "X", "center": [-0.15, 0, 0]}, 1.5),
    ("RightArm", "Hips/Spine", [0.22, 0.45, 0], {"type": "CapsuleCollider", "radius": 0.06, "height": 0.3, "direction": "X", "center": [0.15, 0, 0]}, 2),
    ("RightForeArm", "Hips/Spine/RightArm", [0.3, 0, 0], {"type": "CapsuleCollider", "radius": 0.05, "height": 0.3, "direction": "X", "center": [0.15, 0, 0]}, 1.5),
    ("LeftUpLeg", "Hips", [-0.12, -0.05, 0], {"type": "CapsuleCollider", "radius": 0.08, "height": 0.45, "center": [0, -0.22, 0]}, 4),
    ("LeftLeg", "Hips/LeftUpLeg", [0, -0.45, 0], {"type": "CapsuleCollider", "radius": 0.07, "height": 0.45, "center": [0, -0.22, 0]}, 3),
    ("RightUpLeg", "Hips", [0.12, -0.05, 0], {"type": "CapsuleCollider", "radius": 0.08, "height": 0.45, "center": [0, -0.22, 0]}, 4),
    ("RightLeg", "Hips/RightUpLeg", [0, -0.45, 0], {"type": "CapsuleCollider", "radius": 0.07, "height": 0.45, "center": [0, -0.22, 0]}, 3),
]


def path_of(name, parent):
    return f"{parent}/{name}" if parent else name


def skeleton():
    nodes = {}
    root = {"name": "Skeleton", "children": []}
    for name, parent, position, collider, mass in BONES:
        components = [
            {"type": "Rigidbody", "mass": mass, "isKinematic": True, "useGravity": False, "angularDrag": 0.5},
            dict(collider),
        ]
        if parent:
            components.append({"type": "CharacterJoint", "connectedBody": parent, "axis": [1, 0, 0],
                               "swingAxis": [0, 0, 1], "lowTwistLimit": -30, "highTwistLimit": 60,
                               "swing1Limit": 45, "swing2Limit": 30})
        # The skinned model (the characters' "Look", tools/art) is drawn by these bones; they carry no mesh.
        node = {"name": name, "layer": "Ragdoll", "position": position, "components": components}
        nodes[path_of(name, parent)] = node
        (nodes[parent].setdefault("children", []) if parent else root["children"]).append(node)
    return root


def key(t, v):
    return {"time": t, "value": v}


def clip(length, loop, tracks):
    return {"type": "AnimationClip", "length": length, "loop": loop,
            "tracks": [{"path": p, **channels} for p, channels in tracks]}


# ---- the characters' clips ----
# Poses are Euler angles in degrees per bone (the bones are unrotated at rest: arms out sideways, legs
# straight down) and the hips' place; a negative x swings a leg or a hanging arm forward, a positive x
# bends a knee or leans the spine forward; z lowers the left arm (positive) and the right one (negative).
P = {"Hips": "Hips", "Spine": "Hips/Spine", "Head": "Hips/Spine/Head",
     "LArm": "Hips/Spine/LeftArm", "LFore": "Hips/Spine/LeftArm/LeftForeArm",
     "RArm": "Hips/Spine/RightArm", "RFore": "Hips/Spine/RightArm/RightForeArm",
     "LUp": "Hips/LeftUpLeg", "LLeg": "Hips/LeftUpLeg/LeftLeg",
     "RUp": "Hips/RightUpLeg", "RLeg": "Hips/RightUpLeg/RightLeg"}
ORDER = ["Hips", "Spine", "Head", "LArm", "LFore", "RArm", "RFore", "LUp", "LLeg", "RUp", "RLeg"]

# The standing pose every clip starts from or returns to: arms hanging a little out, elbows soft.
STAND = {"pos": [0, 0.95, 0], "Hips": [0, 0, 0], "Spine": [3, 0, 0], "Head": [-2, 0, 0],
         "LArm": [4, 0, 76], "LFore": [0, 18, 0], "RArm": [4, 0, -76], "RFore": [0, -18, 0],
         "LUp": [0, 0, -3], "LLeg": [4, 0, 0], "RUp": [0, 0, 3], "RLeg": [4, 0, 0]}


def pose(base=STAND, **changes):
    p = {k: list(v) for k, v in base.items()}
    for k, v in changes.items():
        p[k] = list(v)
    return p


def rounded(v):
    return [round(x, 3) for x in v]


CLIPS = {}


def character_clip(name, length, loop, keys, bones=ORDER, move=True):
    """A clip through the poses `keys` ((time, pose) pairs), every bone keyed at every pose."""
    tracks = []
    for b in bones:
        t = {"path": P[b]}
        if b == "Hips" and move:
            t["position"] = [key(tm, rounded(k["pos"])) for tm, k in keys]
        t["rotation"] = [key(tm, rounded(k[b])) for tm, k in keys]
        tracks.append(t)
    CLIPS[name] = {"type": "AnimationClip", "length": length, "loop": loop, "tracks": tracks}


# Idle: breathing, the weight shifting from foot to foot, a look around.
i1 = pose(pos=[0.01, 0.94, 0], Hips=[0, 0, 2], Spine=[5, 4, -2], Head=[-4, 12, 0], LArm=[0, 0, 73], RArm=[8, 0, -74],
          LFore=[0, 24, 0], RFore=[0, -14, 0], LLeg=[6, 0, 0])
i2 = pose(pos=[-0.01, 0.945, 0], Hips=[0, 0, -2], Spine=[4, -4, 2], Head=[-1, -10, 0], LArm=[8, 0, 74], RArm=[0, 0, -73],
          LFore=[0, 14, 0], RFore=[0, -24, 0], RLeg=[6, 0, 0])
character_clip("CharacterIdle", 2.4, True, [(0, STAND), (0.6, i1), (1.2, STAND), (1.8, i2), (2.4, STAND)])

# Run: one stride per leg; arms swing against the legs, elbows bent; the body bobs, leans in and twists.
def knee(phase):
    """A knee's bend at its leg's phase (0 when its foot lands ahead): nearly straight on the ground,
    folded high while the leg swings forward."""
    phase %= 1.0
    if phase > 0.5:
        return 12 + 88 * max(0.0, math.sin(math.pi * (phase - 0.5) / 0.5))
    return 12 + 30 * math.sin(math.pi * phase / 0.5)


def run_pose(t):
    a = 2 * math.pi * t / 0.6
    s = math.cos(a)
    lup, rup = -38 * s, 38 * s  # the left thigh forward at 0
    ph = t / 0.6
    bob = 0.93 + 0.055 * abs(math.sin(a))
    return pose(pos=[0, bob, 0], Hips=[6, -9 * s, 0], Spine=[14, 11 * s, 0], Head=[-10, -3 * s, 0],
                LArm=[42 * s, 0, 72], LFore=[0, 70 + 20 * s, 0], RArm=[-42 * s, 0, -72], RFore=[0, -(70 - 20 * s), 0],
                LUp=[lup, 0, -2], LLeg=[knee(ph), 0, 0], RUp=[rup, 0, 2], RLeg=[knee(ph + 0.5), 0, 0])


character_clip("CharacterRun", 0.6, True, [(round(0.075 * k, 3), run_pose(0.075 * k)) for k in range(9)])

# Strike: a short wind-up, then a lunge with both arms thrust forward (the shove), held.
wind = pose(pos=[0, 0.9, -0.04], Hips=[-4, 0, 0], Spine=[-8, 0, 0], Head=[6, 0, 0], LArm=[40, 0, 60], LFore=[0, 95, 0],
            RArm=[40, 0, -60], RFore=[0, -95, 0], LUp=[-10, 0, -4], LLeg=[20, 0, 0], RUp=[10, 0, 4], RLeg=[25, 0, 0])
lunge = pose(pos=[0, 0.84, 0.2], Hips=[12, 0, 0], Spine=[30, 0, 0], Head=[-25, 0, 0], LArm=[-84, 0, 80], LFore=[0, 4, 0],
             RArm=[-84, 0, -80], RFore=[0, -4, 0], LUp=[-55, 0, -4], LLeg=[50, 0, 0], RUp=[30, 0, 4], RLeg=[12, 0, 0])
held = pose(lunge, pos=[0, 0.86, 0.18], Spine=[26, 0, 0], LArm=[-76, 0, 80], RArm=[-76, 0, -80], LFore=[0, 12, 0], RFore=[0, -12, 0])
character_clip("CharacterStrike", 0.45, False, [(0, STAND), (0.1, wind), (0.2, lunge), (0.45, held)])
# Recover: from the held lunge back to standing.
character_clip("CharacterRecover", 0.25, False, [(0, held), (0.25, STAND)])

# Pushed: the hit throws the upper body back, the arms fly up and a foot steps back.
hit = pose(pos=[0, 0.92, -0.12], Hips=[-12, 0, 0], Spine=[-32, 0, 0], Head=[-28, 0, 0], LArm=[-125, 0, 70], LFore=[0, 40, 0],
           RArm=[-125, 0, -70], RFore=[0, -40, 0], LUp=[-25, 0, -6], LLeg=[10, 0, 0], RUp=[28, 0, 6], RLeg=[35, 0, 0])
reel = pose(pos=[0.04, 0.88, -0.22], Hips=[-16, 8, -6], Spine=[-26, 10, -8], Head=[-20, 10, 0], LArm=[-40, 0, -20],
            LFore=[0, 60, 0], RArm=[-100, 0, -30], RFore=[0, -30, 0], LUp=[-35, 0, -10], LLeg=[25, 0, 0], RUp=[20, 0, 8],
            RLeg=[45, 0, 0])
character_clip("CharacterPushed", 0.35, False, [(0, STAND), (0.1, hit), (0.35, reel)])
# Falling: off balance after the push: the knees give, the arms windmill, the body tips forward and
# catches itself in a crouch, then straightens.
tip = pose(pos=[-0.03, 0.74, -0.18], Hips=[8, -6, 8], Spine=[30, -8, 10], Head=[-15, -8, 0], LArm=[-20, 0, 10],
           LFore=[0, 30, 0], RArm=[30, 0, -5], RFore=[0, -60, 0], LUp=[-60, 0, -10], LLeg=[85, 0, 0], RUp=[-20, 0, 12],
           RLeg=[70, 0, 0])
catch = pose(pos=[0, 0.8, -0.1], Hips=[10, 0, 0], Spine=[24, 0, 0], Head=[-12, 0, 0], LArm=[-45, 0, 40], LFore=[0, 30, 0],
             RArm=[-45, 0, -40], RFore=[0, -30, 0], LUp=[-45, 0, -6], LLeg=[70, 0, 0], RUp=[-35, 0, 6], RLeg=[60, 0, 0])
character_clip("CharacterFalling", 0.45, False, [(0, reel), (0.15, tip), (0.3, catch), (0.45, STAND)])

# Victory: jump for joy with both fists up, pumping, landing in a little crouch.
crouch = pose(pos=[0, 0.84, 0], Hips=[8, 0, 0], Spine=[10, 0, 0], Head=[-10, 0, 0], LArm=[0, 0, -40], LFore=[0, 90, 0],
              RArm=[0, 0, 40], RFore=[0, -90, 0], LUp=[-40, 0, -6], LLeg=[70, 0, 0], RUp=[-40, 0, 6], RLeg=[70, 0, 0])
air = pose(pos=[0, 1.3, 0], Hips=[-4, 0, 0], Spine=[-10, 0, 0], Head=[-18, 0, 0], LArm=[0, 0, -78], LFore=[0, 10, 0],
           RArm=[0, 0, 78], RFore=[0, -10, 0], LUp=[-30, 0, -10], LLeg=[60, 0, 0], RUp=[-30, 0, 10], RLeg=[60, 0, 0])
land = pose(air, pos=[0, 0.95, 0], LUp=[-8, 0, -6], LLeg=[12, 0, 0], RUp=[-8, 0, 6], RLeg=[12, 0, 0], LArm=[0, 0, -55],
            LFore=[0, 60, 0], RArm=[0, 0, 55], RFore=[0, -60, 0])
character_clip("CharacterVictory", 0.9, True, [(0, crouch), (0.25, air), (0.45, land), (0.6, crouch), (0.75, pose(crouch, pos=[0, 0.87, 0])),
                                     (0.9, crouch)])

# Defeated: the shoulders drop, hands to the knees, the head hangs and shakes.
slump = pose(pos=[0, 0.86, -0.05], Hips=[14, 0, 0], Spine=[38, 0, 0], Head=[30, 0, 0], LArm=[-30, 0, 84], LFore=[0, 12, 0],
             RArm=[-30, 0, -84], RFore=[0, -12, 0], LUp=[-30, 0, -4], LLeg=[34, 0, 0], RUp=[-30, 0, 4], RLeg=[34, 0, 0])
character_clip("CharacterDefeated", 1.6, False, [(0, STAND), (0.5, slump), (0.8, pose(slump, Head=[32, -18, 0])),
                                       (1.1, pose(slump, Head=[32, 18, 0])), (1.35, pose(slump, Head=[34, -10, 0])),
                                       (1.6, pose(slump, Head=[36, 0, 0]))])

# Get up from the back: lying flat face up (feet ahead), sit up with the knees drawn in, roll forward
# onto the feet, rise.
flatBack = pose(pos=[0, 0.16, 0], Hips=[-90, 0, 0], Spine=[0, 0, 0], Head=[0, 0, 0], LArm=[0, 0, 70], LFore=[0, 5, 0],
                RArm=[0, 0, -70], RFore=[0, -5, 0], LUp=[0, 0, -6], LLeg=[2, 0, 0], RUp=[0, 0, 6], RLeg=[2, 0, 0])
sit = pose(pos=[0, 0.2, 0.02], Hips=[-55, 0, 0], Spine=[35, 0, 0], Head=[10, 0, 0], LArm=[-50, 0, 70], LFore=[0, 20, 0],
           RArm=[-50, 0, -70], RFore=[0, -20, 0], LUp=[-45, 0, -8], LLeg=[110, 0, 0], RUp=[-45, 0, 8], RLeg=[110, 0, 0])
squat = pose(pos=[0, 0.5, 0.22], Hips=[15, 0, 0], Spine=[35, 0, 0], Head=[-20, 0, 0], LArm=[-75, 0, 60], LFore=[0, 10, 0],
             RArm=[-75, 0, -60], RFore=[0, -10, 0], LUp=[-115, 0, -8], LLeg=[135, 0, 0], RUp=[-115, 0, 8], RLeg=[135, 0, 0])
rise = pose(pos=[0, 0.8, 0.08], Hips=[8, 0, 0], Spine=[18, 0, 0], Head=[-8, 0, 0], LArm=[-25, 0, 72], LFore=[0, 20, 0],
            RArm=[-25, 0, -72], RFore=[0, -20, 0], LUp=[-45, 0, -4], LLeg=[60, 0, 0], RUp=[-45, 0, 4], RLeg=[60, 0, 0])
character_clip("CharacterGetUpBack", 1.0, False, [(0, flatBack), (0.25, sit), (0.55, squat), (0.8, rise), (1.0, STAND)])

# Get up from the belly: lying face down (head ahead), push up on the hands, draw the knees under,
# rise from the crouch.
flatBelly = pose(pos=[0, 0.16, 0], Hips=[90, 0, 0], Spine=[0, 0, 0], Head=[-10, 0, 0], LArm=[0, 0, 70], LFore=[0, 5, 0],
                 RArm=[0, 0, -70], RFore=[0, -5, 0], LUp=[0, 0, -6], LLeg=[2, 0, 0], RUp=[0, 0, 6], RLeg=[2, 0, 0])
push = pose(pos=[0, 0.3, 0], Hips=[80, 0, 0], Spine=[-25, 0, 0], Head=[-25, 0, 0], LArm=[-65, 0, 75], LFore=[0, 5, 0],
            RArm=[-65, 0, -75], RFore=[0, -5, 0], LUp=[0, 0, -6], LLeg=[10, 0, 0], RUp=[0, 0, 6], RLeg=[10, 0, 0])
knees = pose(pos=[0, 0.45, -0.2], Hips=[55, 0, 0], Spine=[15, 0, 0], Head=[-30, 0, 0], LArm=[-60, 0, 76], LFore=[0, 5, 0],
             RArm=[-60, 0, -76], RFore=[0, -5, 0], LUp=[-110, 0, -8], LLeg=[140, 0, 0], RUp=[-110, 0, 8], RLeg=[140, 0, 0])
character_clip("CharacterGetUpBelly", 1.0, False, [(0, flatBelly), (0.25, push), (0.5, knees), (0.75, pose(squat, pos=[0, 0.6, -0.05])),
                                         (1.0, STAND)])

# Carrying: a layer over the arms, the hands around a ball before the chest, or the right hand holding it
# at the side.
CLIPS["CharacterCarry"] = {"type": "AnimationClip", "length": 1.0, "loop": True, "tracks": [
    {"path": P["LArm"], "rotation": [key(0, [-20.8, 42.0, 51.1]), key(1.0, [-20.8, 42.0, 51.1])]},
    {"path": P["LFore"], "rotation": [key(0, [-2.8, 24.2, 13.0]), key(1.0, [-2.8, 24.2, 13.0])]},
    {"path": P["RArm"], "rotation": [key(0, [-20.8, -42.0, -51.1]), key(1.0, [-20.8, -42.0, -51.1])]},
    {"path": P["RFore"], "rotation": [key(0, [-2.8, -24.2, -13.0]), key(1.0, [-2.8, -24.2, -13.0])]}]}
CLIPS["CharacterCarrySide"] = {"type": "AnimationClip", "length": 1.0, "loop": True, "tracks": [
    {"path": P["RArm"], "rotation": [key(0, [2.8, 14.4, -22.0]), key(1.0, [2.8, 14.4, -22.0])]},
    {"path": P["RFore"], "rotation": [key(0, [-32.7, -75.9, -41.2]), key(1.0, [-32.7, -75.9, -41.2])]}]}


def trans(frm, to, conditions=(), exit_time=None, duration=0.0):
    t = {"from": frm, "to": to, "conditions": [dict(c) for c in conditions], "duration": duration}
    if exit_time is not None:
        t["hasExitTime"] = True
        t["exitTime"] = exit_time
    return t


def cond(parameter, mode, threshold=None):
    c = {"parameter": parameter, "mode": mode}
    if threshold is not None:
        c["threshold"] = threshold
    return c


CONTROLLER = {
    "type": "AnimatorController",
    "parameters": [
        {"name": "isMoving", "type": "Bool"}, {"name": "speed", "type": "Float"},
        {"name": "striking", "type": "Bool"}, {"name": "success", "type": "Bool"},
        {"name": "pushed", "type": "Trigger"}, {"name": "victory", "type": "Trigger"},
        {"name": "defeated", "type": "Trigger"}, {"name": "GetUpBack", "type": "Trigger"},
        {"name": "GetUpBelly", "type": "Trigger"}, {"name": "idleVariant", "type": "Int"},
        {"name": "celebration", "type": "Float"}, {"name": "carrying", "type": "Bool"},
        {"name": "carryAtSide", "type": "Bool"},
    ],
    "layers": [{
        "name": "Base",
        "defaultState": "Idle",
        "states": [
            {"name": "Idle", "clip": "CharacterIdle",
             "behaviours": [{"type": "SetRandomInt", "propertyName": "idleVariant", "min": 0, "max": 2, "dontRepeat": True}]},
            {"name": "Jog", "clip": "CharacterRun", "speed": 0.7},
            {"name": "Run", "clip": "CharacterRun", "speed": 1.2},
            {"name": "Strike", "clip": "CharacterStrike",
             "behaviours": [{"type": "RemoveStrikeOnState", "onStateExit": True}]},
            {"name": "Recover", "clip": "CharacterRecover"},
            # A tackle's victim is thrown back (Pushed), then stumbles and catches itself (Falling);
            # Falling and Pushed last through both.
            {"name": "Pushed", "clip": "CharacterPushed",
             "behaviours": [{"type": "AddOrRemoveFallingOnState", "Add": True, "onStateEnter": True}]},
            {"name": "Falling", "clip": "CharacterFalling",
             "behaviours": [{"type": "AddOrRemoveFallingOnState", "Remove": True, "onStateExit": True},
                            {"type": "RemovePushedOnExit"}]},
            {"name": "Victory", "clip": "CharacterVictory",
             "behaviours": [{"type": "SetRandomFloat", "propertyName": "celebration", "min": 0, "max": 1},
                            {"type": "BroadcastMessageOnEnter", "methodName": "OnVictory"}]},
            {"name": "Defeated", "clip": "CharacterDefeated"},
            {"name": "GetUpBack", "clip": "CharacterGetUpBack"},
            {"name": "GetUpBelly", "clip": "CharacterGetUpBelly"},
        ],
        "transitions": [
            trans("*", "GetUpBack", [cond("GetUpBack", "If")]),
            trans("*", "GetUpBelly", [cond("GetUpBelly", "If")]),
            trans("*", "Victory", [cond("victory", "If")], duration=0.2),
            trans("*", "Defeated", [cond("defeated", "If")], duration=0.2),
            trans("*", "Pushed", [cond("pushed", "If")], duration=0.05),
            trans("Idle", "Strike", [cond("striking", "If")], duration=0.05),
            trans("Jog", "Strike", [cond("striking", "If")], duration=0.05),
            trans("Run", "Strike", [cond("striking", "If")], duration=0.05),
            trans("Strike", "Recover", exit_time=1),
            trans("Recover", "Idle", exit_time=1),
            trans("Pushed", "Falling", exit_time=1),
            trans("Falling", "Idle", exit_time=1, duration=0.1),
            trans("GetUpBack", "Idle", exit_time=1, duration=0.1),
            trans("GetUpBelly", "Idle", exit_time=1, duration=0.1),
            # Control is back half way through a get-up: a move cuts its end short.
            trans("GetUpBack", "Jog", [cond("isMoving", "If")], exit_time=0.65, duration=0.2),
            trans("GetUpBelly", "Jog", [cond("isMoving", "If")], exit_time=0.65, duration=0.2),
            trans("Idle", "Jog", [cond("isMoving", "If")], duration=0.1),
            trans("Jog", "Idle", [cond("isMoving", "IfNot")], duration=0.15),
            trans("Jog", "Run", [cond("speed", "Greater", 0.5)], duration=0.1),
            trans("Run", "Jog", [cond("speed", "Less", 0.5)], duration=0.1),
            trans("Run", "Idle", [cond("isMoving", "IfNot")], duration=0.15),
        ],
    }, {
        # Over the pose below: the arms hold the carried ball before the chest, or at the side.
        "name": "Arms",
        "defaultState": "Free",
        "weight": 1,
        "states": [
            {"name": "Free", "length": 1},
            {"name": "Carry", "clip": "CharacterCarry"},
            {"name": "CarrySide", "clip": "CharacterCarrySide"},
        ],
        "transitions": [
            trans("Free", "Carry", [cond("carrying", "If"), cond("carryAtSide", "IfNot")], duration=0.15),
            trans("Free", "CarrySide", [cond("carrying", "If"), cond("carryAtSide", "If")], duration=0.15),
            trans("Carry", "Free", [cond("carrying", "IfNot")], duration=0.15),
            trans("CarrySide", "Free", [cond("carrying", "IfNot")], duration=0.15),
            trans("Carry", "CarrySide", [cond("carryAtSide", "If")], duration=0.15),
            trans("CarrySide", "Carry", [cond("carryAtSide", "IfNot")], duration=0.15),
        ],
    }],
}


def character_root_components(main_body):
    c = [{"type": "RagdollBehaviour", "collisionDetectionMode": "Continuous"},
         {"type": "RagdollGetUpBehaviour", "animator": "Skeleton", "ragdollRigidbody": "Skeleton/Hips",
          "footL": "Skeleton/Hips/LeftUpLeg/LeftLeg", "footR": "Skeleton/Hips/RightUpLeg/RightLeg",
          "head": "Skeleton/Hips/Spine/Head"}]
    if main_body:
        c[1]["mainRigidbody"] = "."
    return c


ENEMY = {
    "name": "Enemy",
    "layer": "EnemyHit",
    "components": [
        {"type": "Rigidbody", "mass": 60, "isKinematic": True, "useGravity": False, "freezeRotation": True},
        # The hit area: a knockout ball homes on a point 1.5 above the feet and stops being a knockout
        # within 0.8 of it, so the area reaches past that (0.7 + the ball's 0.22 probe) on every side.
        {"type": "CapsuleCollider", "isTrigger": True, "radius": 0.7, "height": 2.2, "center": [0, 1.1, 0]},
        {"type": "NavMeshAgent", "speed": 5, "angularSpeed": 540, "acceleration": 20, "stoppingDistance": 0.1,
         "radius": 0.4, "height": 1.8},
        {"type": "SceneObjectEntity",
         "componentProcessors": ["AddEnemyComponent", "AddNavAgentComponent", "AddRigidBodyComponent", "AddColliderComponent"]},
        {"type": "EnemyViewBehaviour"},
        {"type": "AddHandsComponent"},
        {"type": "BallStackBehaviour", "spaceBetween": 0.52, "activeBallParent": "Hands", "stackedBallsParent": "StackBase"},
        *character_root_components(True),
        {"type": "PlayerAnimationBehaviour"},
    ],
    "children": [
        {"name": "PickupDetector", "layer": "Trigger", "position": [0, 0.7, 0],
         "components": [{"type": "SphereCollider", "isTrigger": True, "radius": 0.75},
                        {"type": "CollisionEventsDetector", "detectStayEvents": True}]},
        {"name": "Hands", "position": [0, 1.1, 0.45]},
        {"name": "StackBase", "position": [0, 2.25, 0]},
        {"name": "Skeleton", "template": "EnemySkeleton",
         "components": [{"type": "Animator", "controller": "CharacterAnimator"}]},
        {"name": "CaptureGauge", "position": [0, 0.04, 0], "rotation": [90, 0, 0],
         "components": [{"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                         "anchoredPosition": [0, 0], "sizeDelta": [1.9, 1.9]},
                        {"type": "Canvas", "renderMode": "WorldSpace"},
                        {"type": "Image", "sprite": "CircleSprite", "imageType": "Filled", "fillMethod": "Radial360",
                         "fillAmount": 0, "color": [1, 0.35, 0.3, 0.75], "raycastTarget": False},
                        {"type": "BallCaptureUIView", "participant": "."}, {"type": "DrawImageOverEverything"}]},
        {"name": "Look", "components": [{"type": "SkinnedMeshRenderer", "mesh": "models/Characters/Opponent.gltf",
                                         "materials": ["CharacterSkin"]}]},
    ],
}


def bumper(name, obstacle_type, controller, body, extra_children=(), root_components=()):
    return {
        "name": name,
        "components": [
            {"type": "Animator", "controller": controller},
            {"type": "SceneObjectEntity", "componentProcessors": ["AddAnimatorComponent"]},
            {"type": "AddObstacleComponent", "obstacleType": obstacle_type, "obstacleBody": body,
             **({"verticalIndicator": "Indicator"} if obstacle_type == "VerticalBumper" else {})},
            *root_components,
        ],
        "children": list(extra_children),
    }


def body_node(name, position, size, mesh="RoundedBox", collider=None, children=()):
    collider = collider or {"type": "BoxCollider", "size": size}
    return {"name": name, "layer": "Obstacle", "position": position,
            "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False}, collider],
            "children": [{"name": "Look", "scale": size, "components": [
                {"type": "MeshRenderer", "mesh": mesh, "materials": ["BumperMaterial"]}]}, *children]}


VERTICAL = bumper("VerticalBumper", "VerticalBumper", "VerticalBumperAnimator", "Body", [
    body_node("Body", [0, -0.7, 0], [1.4, 0.6, 1.4]),
    {"name": "Indicator", "position": [0, 0.02, 0], "scale": [0, 0, 0], "children": [
        {"name": "Look", "scale": [1.6, 0.02, 1.6],
         "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["BumperWarningMaterial"]}]}]},
])

SLIDE = bumper("SlideBumper", "SlideBumper", "SlideBumperAnimator", "Body", [
    body_node("Body", [0, 0.5, 0], [0.6, 1.0, 2.0]),
])

PENDULUM = bumper("PendulumBumper", "PendulumBumped", "PendulumAnimator", "Arm/Body", [
    {"name": "Post", "position": [0, 2.4, 0], "scale": [0.15, 4.8, 0.15],
     "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["PoleMaterial"]}]},
    {"name": "Arm", "position": [0, 4.6, 0], "children": [
        {"name": "Rope", "position": [0, -1.6, 0], "scale": [0.06, 3.2, 0.06],
         "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["PoleMaterial"]}]},
        body_node("Body", [0, -3.6, 0], [1.0, 1.0, 1.0], mesh="Sphere",
                  collider={"type": "SphereCollider", "radius": 0.5}),
    ]},
])

BUMPER_CLIPS = {
    "VerticalBumperLowered": clip(1.0, False, [("Body", {"position": [key(0, [0, -0.7, 0])]})]),
    "VerticalBumperRaise": clip(0.8, False, [("Body", {"position": [key(0, [0, -0.7, 0]), key(0.12, [0, 0.3, 0]), key(0.8, [0, 0.3, 0])]})]),
    "SlideBumperHome": clip(0.6, False, [("Body", {"position": [key(0, [2.5, 0.5, 0]), key(0.3, [0, 0.5, 0]), key(0.6, [0, 0.5, 0])]})]),
    "SlideBumperSide": clip(0.6, False, [("Body", {"position": [key(0, [0, 0.5, 0]), key(0.3, [2.5, 0.5, 0]), key(0.6, [2.5, 0.5, 0])]})]),
    "PendulumSwing": clip(2.4, True, [("Arm", {"rotation": [key(0, [0, 0, 55]), key(1.2, [0, 0, -55]), key(2.4, [0, 0, 55])]})]),
}

BUMPER_CONTROLLERS = {
    "VerticalBumperAnimator": {"type": "AnimatorController",
        "parameters": [{"name": "GoDown", "type": "Trigger"}, {"name": "GoUp", "type": "Trigger"}],
        "layers": [{"name": "Base", "defaultState": "Lowered",
                    "states": [{"name": "Lowered", "clip": "VerticalBumperLowered"}, {"name": "Raised", "clip": "VerticalBumperRaise"}],
                    "transitions": [trans("Raised", "Lowered", [cond("GoDown", "If")], duration=0.3),
                                    trans("Lowered", "Raised", [cond("GoUp", "If")])]}]},
    "SlideBumperAnimator": {"type": "AnimatorController",
        "parameters": [{"name": "Comeback", "type": "Trigger"}, {"name": "GoSide", "type": "Trigger"}],
        "layers": [{"name": "Base", "defaultState": "Home",
                    "states": [{"name": "Home", "clip": "SlideBumperHome"}, {"name": "Side", "clip": "SlideBumperSide"}],
                    "transitions": [trans("*", "Home", [cond("Comeback", "If")]), trans("*", "Side", [cond("GoSide", "If")])]}]},
    "PendulumAnimator": {"type": "AnimatorController", "parameters": [],
        "layers": [{"name": "Base", "defaultState": "Swing", "states": [{"name": "Swing", "clip": "PendulumSwing"}],
                    "transitions": []}]},
}

MATERIALS = {
    "EnemyMaterial": [0.92, 0.3, 0.2, 1],
    "BumperMaterial": [0.98, 0.75, 0.15, 1],
    "BumperWarningMaterial": [1.0, 0.2, 0.2, 0.8],
}


def write(relative, data):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def main():
    write("templates/PlayerSkeleton.json", skeleton())
    write("templates/EnemySkeleton.json", skeleton())
    write("templates/Enemy.json", ENEMY)
    write("templates/VerticalBumper.json", VERTICAL)
    write("templates/SlideBumper.json", SLIDE)
    write("templates/PendulumBumper.json", PENDULUM)
    for name, data in {**CLIPS, **BUMPER_CLIPS}.items():
        write(f"assets/contact/animation/{name}.json", data)
    write("assets/contact/animation/CharacterAnimator.json", CONTROLLER)
    for name, data in BUMPER_CONTROLLERS.items():
        write(f"assets/contact/animation/{name}.json", data)
    for name, color in MATERIALS.items():
        write(f"assets/contact/{name}.json", {"type": "Material", "shader": "Standard", "colors": {"_Color": color}})
    write("assets/config/EnemyConfig.json", {"type": "EnemyConfig", "enemyPrefab": "Enemy", "spawnParticlesPrefab": "SpawnPop"})
    # The opponents of the fields are the level tool's (tools/levels), tuned with velmora-sim.
    write("assets/config/TakeoverConfig.json", {"type": "TakeoverConfig", "captureTakeover": False})
    write("assets/config/TakeoverConfigCapture.json", {"type": "TakeoverConfig", "captureTakeover": True})


if __name__ == "__main__":
    main()

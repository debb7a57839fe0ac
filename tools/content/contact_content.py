#!/usr/bin/env python3
"""Writes the characters' skeletons, the opponent, the bumpers and their animation data under data/.

Both characters share one bone layout (11 bones with bodies, colliders and character joints) and one
animator controller; only the team colour differs. Run from the repository root:
    python3 tools/content/contact_content.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "data")

# name, parent path ("" for the root bone), local position, collider, mass, look (mesh, position, scale, rotation)
BONES = [
    ("Hips", "", [0, 0.95, 0], {"type": "CapsuleCollider", "radius": 0.15, "height": 0.4, "direction": "X"}, 8,
     ("Capsule", [0, 0, 0], [0.3, 0.4, 0.3], [0, 0, 90])),
    ("Spine", "Hips", [0, 0.15, 0], {"type": "CapsuleCollider", "radius": 0.17, "height": 0.55, "center": [0, 0.25, 0]}, 10,
     ("Capsule", [0, 0.25, 0], [0.36, 0.55, 0.3], [0, 0, 0])),
    ("Head", "Hips/Spine", [0, 0.6, 0], {"type": "SphereCollider", "radius": 0.14, "center": [0, 0.12, 0]}, 4,
     ("Sphere", [0, 0.12, 0], [0.3, 0.3, 0.3], [0, 0, 0])),
    ("LeftArm", "Hips/Spine", [-0.22, 0.45, 0], {"type": "CapsuleCollider", "radius": 0.06, "height": 0.3, "direction": "X", "center": [-0.15, 0, 0]}, 2,
     ("Capsule", [-0.15, 0, 0], [0.12, 0.3, 0.12], [0, 0, 90])),
    ("LeftForeArm", "Hips/Spine/LeftArm", [-0.3, 0, 0], {"type": "CapsuleCollider", "radius": 0.05, "height": 0.3, "direction": "X", "center": [-0.15, 0, 0]}, 1.5,
     ("Capsule", [-0.15, 0, 0], [0.1, 0.3, 0.1], [0, 0, 90])),
    ("RightArm", "Hips/Spine", [0.22, 0.45, 0], {"type": "CapsuleCollider", "radius": 0.06, "height": 0.3, "direction": "X", "center": [0.15, 0, 0]}, 2,
     ("Capsule", [0.15, 0, 0], [0.12, 0.3, 0.12], [0, 0, 90])),
    ("RightForeArm", "Hips/Spine/RightArm", [0.3, 0, 0], {"type": "CapsuleCollider", "radius": 0.05, "height": 0.3, "direction": "X", "center": [0.15, 0, 0]}, 1.5,
     ("Capsule", [0.15, 0, 0], [0.1, 0.3, 0.1], [0, 0, 90])),
    ("LeftUpLeg", "Hips", [-0.12, -0.05, 0], {"type": "CapsuleCollider", "radius": 0.08, "height": 0.45, "center": [0, -0.22, 0]}, 4,
     ("Capsule", [0, -0.22, 0], [0.16, 0.45, 0.16], [0, 0, 0])),
    ("LeftLeg", "Hips/LeftUpLeg", [0, -0.45, 0], {"type": "CapsuleCollider", "radius": 0.07, "height": 0.45, "center": [0, -0.22, 0]}, 3,
     ("Capsule", [0, -0.22, 0], [0.14, 0.45, 0.14], [0, 0, 0])),
    ("RightUpLeg", "Hips", [0.12, -0.05, 0], {"type": "CapsuleCollider", "radius": 0.08, "height": 0.45, "center": [0, -0.22, 0]}, 4,
     ("Capsule", [0, -0.22, 0], [0.16, 0.45, 0.16], [0, 0, 0])),
    ("RightLeg", "Hips/RightUpLeg", [0, -0.45, 0], {"type": "CapsuleCollider", "radius": 0.07, "height": 0.45, "center": [0, -0.22, 0]}, 3,
     ("Capsule", [0, -0.22, 0], [0.14, 0.45, 0.14], [0, 0, 0])),
]


def path_of(name, parent):
    return f"{parent}/{name}" if parent else name


def skeleton(material):
    nodes = {}
    root = {"name": "Skeleton", "children": []}
    for name, parent, position, collider, mass, look in BONES:
        mesh, look_pos, look_scale, look_rot = look
        components = [
            {"type": "Rigidbody", "mass": mass, "isKinematic": True, "useGravity": False, "angularDrag": 0.5},
            dict(collider),
        ]
        if parent:
            components.append({"type": "CharacterJoint", "connectedBody": parent, "axis": [1, 0, 0],
                               "swingAxis": [0, 0, 1], "lowTwistLimit": -30, "highTwistLimit": 60,
                               "swing1Limit": 45, "swing2Limit": 30})
        node = {"name": name, "layer": "Ragdoll", "position": position, "components": components,
                "children": [{"name": "Look", "position": look_pos, "rotation": look_rot, "scale": look_scale,
                              "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": [material]}]}]}
        nodes[path_of(name, parent)] = node
        (nodes[parent]["children"] if parent else root["children"]).append(node)
    return root


def key(t, v):
    return {"time": t, "value": v}


ARM_DOWN_L, ARM_DOWN_R = [0, 0, 80], [0, 0, -80]


def clip(length, loop, tracks):
    return {"type": "AnimationClip", "length": length, "loop": loop,
            "tracks": [{"path": p, **channels} for p, channels in tracks]}


CLIPS = {
    "CharacterIdle": clip(2.0, True, [
        ("Hips/Spine", {"rotation": [key(0, [0, 0, 0]), key(1, [3, 0, 0]), key(2, [0, 0, 0])]}),
        ("Hips/Spine/LeftArm", {"rotation": [key(0, ARM_DOWN_L), key(1, [0, 0, 74]), key(2, ARM_DOWN_L)]}),
        ("Hips/Spine/RightArm", {"rotation": [key(0, ARM_DOWN_R), key(1, [0, 0, -74]), key(2, ARM_DOWN_R)]}),
    ]),
    "CharacterRun": clip(0.6, True, [
        ("Hips", {"position": [key(0, [0, 0.95, 0]), key(0.15, [0, 1.0, 0]), key(0.3, [0, 0.95, 0]),
                               key(0.45, [0, 1.0, 0]), key(0.6, [0, 0.95, 0])]}),
        ("Hips/Spine", {"rotation": [key(0, [12, 0, 0]), key(0.6, [12, 0, 0])]}),
        ("Hips/LeftUpLeg", {"rotation": [key(0, [-35, 0, 0]), key(0.3, [35, 0, 0]), key(0.6, [-35, 0, 0])]}),
        ("Hips/RightUpLeg", {"rotation": [key(0, [35, 0, 0]), key(0.3, [-35, 0, 0]), key(0.6, [35, 0, 0])]}),
        ("Hips/LeftUpLeg/LeftLeg", {"rotation": [key(0, [0, 0, 0]), key(0.15, [-50, 0, 0]), key(0.3, [0, 0, 0]), key(0.6, [0, 0, 0])]}),
        ("Hips/RightUpLeg/RightLeg", {"rotation": [key(0, [0, 0, 0]), key(0.3, [0, 0, 0]), key(0.45, [-50, 0, 0]), key(0.6, [0, 0, 0])]}),
        ("Hips/Spine/LeftArm", {"rotation": [key(0, [30, 0, 80]), key(0.3, [-30, 0, 80]), key(0.6, [30, 0, 80])]}),
        ("Hips/Spine/RightArm", {"rotation": [key(0, [-30, 0, -80]), key(0.3, [30, 0, -80]), key(0.6, [-30, 0, -80])]}),
    ]),
    "CharacterStrike": clip(0.45, False, [
        ("Hips/Spine", {"rotation": [key(0, [0, 0, 0]), key(0.1, [35, 0, 0]), key(0.45, [25, 0, 0])]}),
        ("Hips/Spine/LeftArm", {"rotation": [key(0, ARM_DOWN_L), key(0.1, [0, 90, 0]), key(0.45, [0, 90, 0])]}),
        ("Hips/Spine/RightArm", {"rotation": [key(0, ARM_DOWN_R), key(0.1, [0, -90, 0]), key(0.45, [0, -90, 0])]}),
    ]),
    "CharacterRecover": clip(0.2, False, [
        ("Hips/Spine", {"rotation": [key(0, [25, 0, 0]), key(0.2, [0, 0, 0])]}),
        ("Hips/Spine/LeftArm", {"rotation": [key(0, [0, 90, 0]), key(0.2, ARM_DOWN_L)]}),
        ("Hips/Spine/RightArm", {"rotation": [key(0, [0, -90, 0]), key(0.2, ARM_DOWN_R)]}),
    ]),
    "CharacterPushed": clip(0.8, False, [
        ("Hips/Spine", {"rotation": [key(0, [0, 0, 0]), key(0.15, [-35, 0, 0]), key(0.8, [0, 0, 0])]}),
        ("Hips/Spine/Head", {"rotation": [key(0, [0, 0, 0]), key(0.15, [-20, 0, 0]), key(0.8, [0, 0, 0])]}),
        ("Hips/Spine/LeftArm", {"rotation": [key(0, ARM_DOWN_L), key(0.15, [0, 0, 20]), key(0.8, ARM_DOWN_L)]}),
        ("Hips/Spine/RightArm", {"rotation": [key(0, ARM_DOWN_R), key(0.15, [0, 0, -20]), key(0.8, ARM_DOWN_R)]}),
    ]),
    "CharacterVictory": clip(0.8, True, [
        ("Hips/Spine/LeftArm", {"rotation": [key(0, [0, 0, -70]), key(0.4, [0, 0, -40]), key(0.8, [0, 0, -70])]}),
        ("Hips/Spine/RightArm", {"rotation": [key(0, [0, 0, 70]), key(0.4, [0, 0, 40]), key(0.8, [0, 0, 70])]}),
        ("Hips", {"position": [key(0, [0, 0.95, 0]), key(0.4, [0, 1.15, 0]), key(0.8, [0, 0.95, 0])]}),
    ]),
    "CharacterDefeated": clip(1.2, False, [
        ("Hips/Spine", {"rotation": [key(0, [0, 0, 0]), key(1.2, [40, 0, 0])]}),
        ("Hips/Spine/Head", {"rotation": [key(0, [0, 0, 0]), key(1.2, [30, 0, 0])]}),
        ("Hips/Spine/LeftArm", {"rotation": [key(0, ARM_DOWN_L), key(1.2, [0, 0, 88])]}),
        ("Hips/Spine/RightArm", {"rotation": [key(0, ARM_DOWN_R), key(1.2, [0, 0, -88])]}),
    ]),
    # Lying on the back, feet forward (+z), head back: the root faces between the feet.
    "CharacterGetUpBack": clip(1.0, False, [
        ("Hips", {"position": [key(0, [0, 0.18, 0]), key(0.5, [0, 0.5, 0.2]), key(1.0, [0, 0.95, 0])],
                  "rotation": [key(0, [-90, 0, 0]), key(0.5, [-20, 0, 0]), key(1.0, [0, 0, 0])]}),
        ("Hips/LeftUpLeg", {"rotation": [key(0, [0, 0, 0]), key(0.5, [-90, 0, 0]), key(1.0, [0, 0, 0])]}),
        ("Hips/RightUpLeg", {"rotation": [key(0, [0, 0, 0]), key(0.5, [-90, 0, 0]), key(1.0, [0, 0, 0])]}),
        ("Hips/LeftUpLeg/LeftLeg", {"rotation": [key(0, [0, 0, 0]), key(0.5, [100, 0, 0]), key(1.0, [0, 0, 0])]}),
        ("Hips/RightUpLeg/RightLeg", {"rotation": [key(0, [0, 0, 0]), key(0.5, [100, 0, 0]), key(1.0, [0, 0, 0])]}),
        ("Hips/Spine/LeftArm", {"rotation": [key(0, [0, 0, 10]), key(1.0, ARM_DOWN_L)]}),
        ("Hips/Spine/RightArm", {"rotation": [key(0, [0, 0, -10]), key(1.0, ARM_DOWN_R)]}),
    ]),
    # Lying on the belly, head forward (+z): the root faces the head.
    "CharacterGetUpBelly": clip(1.0, False, [
        ("Hips", {"position": [key(0, [0, 0.18, 0]), key(0.5, [0, 0.45, -0.1]), key(1.0, [0, 0.95, 0])],
                  "rotation": [key(0, [90, 0, 0]), key(0.5, [40, 0, 0]), key(1.0, [0, 0, 0])]}),
        ("Hips/LeftUpLeg", {"rotation": [key(0, [0, 0, 0]), key(0.5, [-60, 0, 0]), key(1.0, [0, 0, 0])]}),
        ("Hips/RightUpLeg", {"rotation": [key(0, [0, 0, 0]), key(0.5, [-60, 0, 0]), key(1.0, [0, 0, 0])]}),
        ("Hips/Spine/LeftArm", {"rotation": [key(0, [0, 80, 0]), key(0.5, [0, 0, 80]), key(1.0, ARM_DOWN_L)]}),
        ("Hips/Spine/RightArm", {"rotation": [key(0, [0, -80, 0]), key(0.5, [0, 0, -80]), key(1.0, ARM_DOWN_R)]}),
    ]),
}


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
        {"name": "celebration", "type": "Float"},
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
            {"name": "Pushed", "clip": "CharacterPushed",
             "behaviours": [{"type": "AddOrRemoveFallingOnState", "Add": True, "onStateEnter": True},
                            {"type": "AddOrRemoveFallingOnState", "Remove": True, "onStateExit": True},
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
            trans("Pushed", "Idle", exit_time=1, duration=0.1),
            trans("GetUpBack", "Idle", exit_time=1, duration=0.1),
            trans("GetUpBelly", "Idle", exit_time=1, duration=0.1),
            trans("Idle", "Jog", [cond("isMoving", "If")], duration=0.1),
            trans("Jog", "Idle", [cond("isMoving", "IfNot")], duration=0.15),
            trans("Jog", "Run", [cond("speed", "Greater", 0.5)], duration=0.1),
            trans("Run", "Jog", [cond("speed", "Less", 0.5)], duration=0.1),
            trans("Run", "Idle", [cond("isMoving", "IfNot")], duration=0.15),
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
        {"type": "BallStackBehaviour", "spaceBetween": 0.45, "activeBallParent": "Hands", "stackedBallsParent": "StackBase"},
        *character_root_components(True),
        {"type": "PlayerAnimationBehaviour"},
    ],
    "children": [
        {"name": "PickupDetector", "layer": "Trigger", "position": [0, 0.7, 0],
         "components": [{"type": "SphereCollider", "isTrigger": True, "radius": 0.75},
                        {"type": "CollisionEventsDetector", "detectStayEvents": True}]},
        {"name": "Hands", "position": [0, 1.1, 0.45]},
        {"name": "StackBase", "position": [0, 1.75, 0]},
        {"name": "Skeleton", "template": "EnemySkeleton",
         "components": [{"type": "Animator", "controller": "CharacterAnimator"}]},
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
    write("templates/PlayerSkeleton.json", skeleton("PlayerMaterial"))
    write("templates/EnemySkeleton.json", skeleton("EnemyMaterial"))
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
    write("assets/config/EnemyConfig.json", {"type": "EnemyConfig", "enemyPrefab": "Enemy"})
    # The opponents of the fields are the level tool's (tools/levels), tuned with velmora-sim.
    write("assets/config/TakeoverConfig.json", {"type": "TakeoverConfig", "captureTakeover": False})
    write("assets/config/TakeoverConfigCapture.json", {"type": "TakeoverConfig", "captureTakeover": True})


if __name__ == "__main__":
    main()

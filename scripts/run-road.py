"""Turns the client's and the devserver's log lines into the short road of `make run`.

Reads both logs and the client's analytics lines from standard input and prints one line per
step: the sign-in, the tutorial's steps as they are reached, the lobby, the waiting room, each
death the battle server counts (named as the player sees both sides), the battle's end and the
way back. Exits once the client is back in the lobby after a battle (or at the end of the
input)."""
import json
import re
import sys

MESSAGE = re.compile(r"\] \[(?:devserver\] \[)?\w+\] (.*)$")
# The client's line for each character of a battle, as the player sees it.
PLAYS = re.compile(r"^User (\d+) plays (.*) \(([^()]*)\), team (-?\d+)( \(you\))?$")
DEATH = re.compile(r"^Room \d+: user \d+ reported the death of user (\d+), killer (\d+)")
STEPS = [
    (r"^Successfully registered\.", lambda m: "signed in with a new device account"),
    (r"^Successfully logged in\.", lambda m: "signed in"),
    (r"^Logged in user id: (\d+)", lambda m: f"signed in with the stored session (user {m.group(1)})"),
    (r"^Playing (.*)", lambda m: "playing " + m.group(1)),
    (r"^Scene request: PvPTutorial", lambda m: "tutorial"),
    (r"^Scene request: PvPWaitingRoom", lambda m: "waiting room"),
    (r"^Room (\d+) \((\w+)\) started with (.*)", lambda m: f"room {m.group(1)}: {m.group(2)} with {m.group(3)}"),
    (r"^Unfreeze", lambda m: "battle started"),
    (r"^Room (\d+) \(\w+\) ended", lambda m: f"room {m.group(1)} ended"),
    (r"^SOCKET \(gain\): (\{.*\})", lambda m: gain(json.loads(m.group(1)))),
    (r"^End screen: (.*)", lambda m: "end screen: " + m.group(1)),
    (r"^Set quest response: ", lambda m: "battle result posted"),
    (r"^User quest load failed: (.*)", lambda m: "battle result not posted: " + m.group(1)),
    (r"^Profile after the battle: (.*)", lambda m: "profile after the battle: " + m.group(1)),
    (r"^Scene request: PvP_Base", lambda m: "back to base"),
    (r"^glimmets stopping after ", lambda m: "the client stopped: its run time is up"),
]
IN_LOBBY = re.compile(r"^Lobby starts ")
SCENE_REQUEST = re.compile(r"^Scene request: ")
TUTORIAL_STEPS = {
    "tutorial_start": "tutorial: started",
    "movement_button_clicked_tutorial": "tutorial: moved",
    "pill_collected_tutorial": "tutorial: pill collected",
    "basic_attack_tutorial": "tutorial: basic attack used",
    "dummy_first_damage_taken_tutorial": "tutorial: the dummy is hit",
    "skill1_used_tutorial": "tutorial: first skill used",
    "skill2_used_tutorial": "tutorial: second skill used",
    "dummy_killed_tutorial": "tutorial: the dummy is destroyed",
    "enemy_glimmet_first_damage_taken_tutorial": "tutorial: the enemy glimmet is hit",
    "enemy_glimmet_dead_tutorial": "tutorial: the enemy glimmet is defeated",
    "tutorial_finished": "tutorial: finished",
    "tutorial_advance_button_click": "tutorial: advance tapped, off to the first match",
}


def gain(g):
    return (f"gain message: rank {g.get('ur')}, fame {g.get('bf')} -> {g.get('af')}, "
            f"coins {g.get('bc')} -> {g.get('ac')}, DNA {g.get('bd')} -> {g.get('ad')}")


class Road:
    def __init__(self):
        self.battled = False
        self.started = False
        self.in_lobby = False
        self.last = None
        # user id -> (shown name, creature, team, is the local player)
        self.characters = {}

    def name(self, user):
        if user not in self.characters:
            return f"user {user}"
        shown, creature, team, local = self.characters[user]
        who = "you" if local else shown
        return f"{who} ({creature}, team {team})" if team > 0 else f"{who} ({creature})"

    def death(self, victim, killer):
        if victim == killer:
            return f"death: {self.name(victim)}, with no damage dealer"
        return f"death: {self.name(victim)}, killed by {self.name(killer)}"

    def say(self, said, once=True):
        # A message the client logs twice shows once; every death shows.
        if not once or said != self.last:
            print(said, flush=True)
        self.last = said

    def analytics(self, line):
        try:
            event = json.loads(line).get("event")
        except (ValueError, AttributeError):
            return
        if event in TUTORIAL_STEPS:
            self.say(TUTORIAL_STEPS[event], once=False)

    def message(self, text):
        """Handles one log message; returns False once the road has ended."""
        if IN_LOBBY.match(text):
            if not self.in_lobby:
                self.say("in the lobby")
            self.in_lobby = True
            return not self.battled
        if SCENE_REQUEST.match(text):
            self.in_lobby = False
        plays = PLAYS.match(text)
        if plays:
            self.characters[int(plays.group(1))] = (plays.group(2), plays.group(3),
                                                    int(plays.group(4)), bool(plays.group(5)))
            return True
        death = DEATH.match(text)
        if death:
            self.say(self.death(int(death.group(1)), int(death.group(2))), once=False)
            return True
        for pattern, say in STEPS:
            step = re.match(pattern, text)
            if not step:
                continue
            said = say(step)
            if said == "battle started":
                said, self.started = ("next round" if self.started else said), True
            self.say(said)
            # Back to base after a battle: the road ends in the lobby.
            self.battled = self.battled or (self.started and said == "back to base")
            break
        return True


def main():
    road = Road()
    for line in sys.stdin:
        line = line.rstrip("\n")
        if line.startswith("{"):
            road.analytics(line)
            continue
        found = MESSAGE.search(line)
        if found and not road.message(found.group(1)):
            return


if __name__ == "__main__":
    main()

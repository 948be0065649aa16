"""Turns the client's and the devserver's log lines into the short road of `make run`.

Reads both logs from standard input and prints one line per step; exits once the client is back
in the lobby after a battle (or at the end of the input)."""
import json
import re
import sys

MESSAGE = re.compile(r"\] \[(?:devserver\] \[)?\w+\] (.*)$")
STEPS = [
    (r"^Successfully registered\.", lambda m: "signed in with a new device account"),
    (r"^Successfully logged in\.", lambda m: "signed in"),
    (r"^Logged in user id: (\d+)", lambda m: f"signed in with the stored session (user {m.group(1)})"),
    (r"^Playing (.*)", lambda m: "playing " + m.group(1)),
    (r"^Scene request: PvPWaitingRoom", lambda m: "waiting room"),
    (r"^Room (\d+) \((\w+)\) started with (.*)", lambda m: f"room {m.group(1)}: {m.group(2)} with {m.group(3)}"),
    (r"^Unfreeze", lambda m: "battle started"),
    (r"^Room \d+: user \d+ reported the death of user (\d+), killer (\d+)",
     lambda m: f"death of user {m.group(1)} (killer {m.group(2)})"),
    (r"^Room (\d+) \(\w+\) ended", lambda m: f"room {m.group(1)} ended"),
    (r"^SOCKET \(gain\): (\{.*\})", lambda m: gain(json.loads(m.group(1)))),
    (r"^End screen: (.*)", lambda m: "end screen: " + m.group(1)),
    (r"^Set quest response: ", lambda m: "battle result posted"),
    (r"^User quest load failed: (.*)", lambda m: "battle result not posted: " + m.group(1)),
    (r"^Profile after the battle: (.*)", lambda m: "profile after the battle: " + m.group(1)),
    (r"^Scene request: PvP_Base", lambda m: "back to base"),
]
IN_LOBBY = re.compile(r"^Lobby starts ")


def gain(g):
    return (f"gain message: rank {g.get('ur')}, fame {g.get('bf')} -> {g.get('af')}, "
            f"coins {g.get('bc')} -> {g.get('ac')}, DNA {g.get('bd')} -> {g.get('ad')}")


def main():
    battled = False
    started = False
    last = None
    for line in sys.stdin:
        found = MESSAGE.search(line.rstrip("\n"))
        if not found:
            continue
        text = found.group(1)
        if battled and IN_LOBBY.match(text):
            print("in the lobby", flush=True)
            return
        for pattern, say in STEPS:
            step = re.match(pattern, text)
            if not step:
                continue
            said = say(step)
            if said == "battle started":
                said, started = ("next round" if started else said), True
            # A message the client logs twice shows once.
            if said != last:
                print(said, flush=True)
            last = said
            battled = battled or pattern.startswith(r"^Scene request: PvP_Base")
            break


if __name__ == "__main__":
    main()

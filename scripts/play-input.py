"""Writes the input script of a `make run` battle (run-local.sh with RUN_ROAD=1 and --play).

Usage: play-input.py ROUND_SECONDS ROUNDS > script.json

Once each round has started ("Unfreeze"), the player's thumb walks the glimmet a few steps
towards the side where the enemies start (down the screen), then keeps tapping the basic attack
and the two skills (a tap aims at the nearest enemy in range; a skill still cooling down ignores
it). The round's time runs from the start message, some seconds before the battle unfreezes, so
the thumb stops 6 s short of it; and it stops at once when the game ends early, at the gain
message every mode logs before its end screen: no touch reaches the end screen."""
import json
import sys

# Screen points of the 1920 x 1080 battle HUD (y up): the movement stick and the point it is
# pushed to, the basic attack and the two skills.
STICK = (400, 300)
TOWARDS_ENEMIES = (400, 170)
BASIC, FIRST, SECOND = (1740, 200), (1500, 130), (1560, 380)
WALK_SECONDS = 1.0
TAP_SECONDS = 0.3
SPARE_SECONDS = 6


def touch(t, finger, phase, point):
    return {"t": round(t, 3), "touch": {"id": finger, "phase": phase, "x": point[0], "y": point[1]}}


def tap(t, point):
    return [touch(t, 1, "down", point), touch(t + 0.05, 1, "up", point)]


def round_of_play(start, seconds):
    t = start + 0.2
    entries = [{"t": round(start, 3), "awaitLog": "Unfreeze"}, touch(t, 0, "down", STICK),
               touch(t + 0.05, 0, "move", TOWARDS_ENEMIES),
               touch(t + WALK_SECONDS, 0, "up", TOWARDS_ENEMIES)]
    taps = 0
    while t + TAP_SECONDS <= start + seconds - SPARE_SECONDS:
        entries += tap(t, BASIC)
        if taps % 2 == 1:
            entries += tap(t + TAP_SECONDS / 2, FIRST if taps % 4 == 1 else SECOND)
        taps += 1
        t += TAP_SECONDS
    return entries


def main():
    round_seconds, rounds = float(sys.argv[1]), int(sys.argv[2])
    entries = [{"t": 0, "endOnLog": "SOCKET (gain): "}]
    for i in range(rounds):
        entries += round_of_play(i * round_seconds, round_seconds)
    json.dump(sorted(entries, key=lambda e: e["t"]), sys.stdout)


if __name__ == "__main__":
    main()

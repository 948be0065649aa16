"""The road of `make run` from fixed log lines: every death, both sides as the player sees them,
the tutorial's steps, the lobby, and the end once the client is back in the lobby."""
import os
import subprocess
import sys
import unittest

ROAD = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "run-road.py")


def client(text):
    return f"[2026-12-28 08:42:02.970] [info] {text}"


def server(text):
    return f"[2026-12-28 08:42:02.970] [devserver] [info] {text}"


def road(*lines):
    result = subprocess.run([sys.executable, ROAD], input="\n".join(lines) + "\n",
                            capture_output=True, text=True, check=True, timeout=30)
    return result.stdout.splitlines()


class RunRoadTest(unittest.TestCase):
    def test_every_death_shows_with_both_sides_named(self):
        lines = road(
            client("User 7 plays Player (Bubo), team 0 (you)"),
            client("User 1000000000 plays Onyx (Foxie), team 0"),
            server("Room 1: user 7 reported the death of user 1000000000, killer 7"),
            server("Room 1: user 7 reported the death of user 1000000000, killer 7"),
            server("Room 1: user 7 reported the death of user 7, killer 7"),
            server("Room 1: user 9 reported the death of user 1000000000, whose owner is user 7: "
                   "not counted"),
            server("Room 1: user 8 reported the death of user 8, killer 1000000000"))
        self.assertEqual(lines, [
            "death: Onyx (Foxie), killed by you (Bubo)",
            "death: Onyx (Foxie), killed by you (Bubo)",
            "death: you (Bubo), with no damage dealer",
            "death: user 8, killed by Onyx (Foxie)",
        ])

    def test_team_modes_name_the_team(self):
        lines = road(
            client("User 7 plays Zoë (Croco), team 1 (you)"),
            client("User 8 plays Maverick (Videv), team 2"),
            server("Room 3: user 8 reported the death of user 8, killer 7"))
        self.assertEqual(lines, ["death: Maverick (Videv, team 2), killed by you (Croco, team 1)"])

    def test_the_tutorial_and_the_lobby_show_and_the_road_ends_in_the_lobby_after_a_battle(self):
        lines = road(
            client("Scene request: PvPTutorial"),
            '{"event":"tutorial_start","parameters":{}}',
            '{"event":"pill_collected_tutorial","parameters":{}}',
            '{"event":"pill_collected_tutorial","parameters":{}}',
            '{"event":"session_start","parameters":{}}',
            client("Scene request: PvP_Base"),
            client("Lobby starts ProfileController"),
            client("Lobby starts SettingsController"),
            client("Scene request: PvPWaitingRoom"),
            client("Unfreeze"),
            client("Scene request: PvP_Base"),
            client("Lobby starts ProfileController"),
            client("Scene request: PvPWaitingRoom"))
        self.assertEqual(lines, [
            "tutorial", "tutorial: started", "tutorial: pill collected", "tutorial: pill collected",
            "back to base", "in the lobby", "waiting room", "battle started", "back to base",
            "in the lobby",
        ])


if __name__ == "__main__":
    unittest.main()

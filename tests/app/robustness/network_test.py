"""With the shipped settings nothing leaves the machine."""

import re
import unittest

from harness import App, DataFolder, RobustnessTest, traced


class ShippedSettings(RobustnessTest):
    def test_a_game_and_an_account_deletion_open_no_network_socket(self):
        with DataFolder() as folder:
            log = folder.path / "calls"
            with App(folder, device="tester", under=traced(log, "execve,socket")) as app:
                app.do("play-games 1", "play-taps 3", "wait 20")
                for step in ("Settings", "Legal", "Delete Account", "Delete"):
                    app.do("wait 1", f"tap {step}")
                app.do("until Account deleted", "wait 40")
            calls = log.read_text()
        self.assertIn("euchre-drive", calls)  # the tracer has seen the run
        self.assertEqual(re.findall(r"socket\((?!AF_UNIX|AF_NETLINK).*", calls), [])


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/python3
"""Starts Debian's Orca beside any other Orca of the same user, for a desktop of its own: Orca
itself refuses to start while any process of the user is named "orca", whatever desktop it
serves, and names itself so, which would stop the others in turn. This runs Orca's own launcher
with that check left out and the process keeping its interpreter's name.

    screenreader/orcabeside.py [orca's options]
"""
import sys

LAUNCHER = "/usr/bin/orca"


def main():
    with open(LAUNCHER, encoding="utf-8") as f:
        code = compile(f.read(), LAUNCHER, "exec")
    launcher = {"__name__": "orca_launcher", "__file__": LAUNCHER}
    exec(code, launcher)
    launcher["otherOrcas"] = lambda: []
    launcher["setProcessName"] = lambda name: None
    sys.argv[0] = LAUNCHER
    return launcher["main"]()


if __name__ == "__main__":
    sys.exit(main())

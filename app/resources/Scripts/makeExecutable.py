#!/usr/bin/env python
# Makes the panel's start script executable.
import subprocess
import sys

START_SCRIPT = "/home/pi/autostartUserinterface.sh"

if __name__ == "__main__":
    sys.exit(subprocess.call(["chmod", "+x", START_SCRIPT]))

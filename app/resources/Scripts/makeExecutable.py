#!/usr/bin/env python
# Makes the panel's start script executable. The start script lives one folder
# above this script (/home/pi/autostartUserinterface.sh beside /home/pi/Downloads).
from __future__ import print_function

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
START_SCRIPT = os.path.join(os.path.dirname(HERE), "autostartUserinterface.sh")

if __name__ == "__main__":
    sys.exit(subprocess.call(["chmod", "+x", START_SCRIPT]))

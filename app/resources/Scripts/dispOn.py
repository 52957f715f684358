#!/usr/bin/env python
# Watches the display button and reports it to the panel.

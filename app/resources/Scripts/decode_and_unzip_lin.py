#!/usr/bin/env python
# Installs a panel update received over the serial line.
print(1)

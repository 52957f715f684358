#!/bin/sh
# Start script of the furnace panel, run by the machine's start-up.
export QT_QPA_EGLFS_FORCE888=1
cd /home/pi/Downloads/ssd254x/ && sudo insmod ssd254x.ko
cd /home/pi/Downloads/build || exit 1
chmod +x furnacepanel
./furnacepanel
sudo reboot

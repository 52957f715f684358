#!/usr/bin/env python
# -*- coding: utf-8 -*-
# Installs a panel update received over the serial line.
#
# The panel has written the received archive (a ZIP file) as "outfile.txt" into
# the folder of this script. The script moves the program folder "build" and the
# folder "translations" aside, unpacks the archive in their place, removes the
# old copies and restarts the machine. It prints one result code:
#   0  installed, the machine restarts
#   1  "outfile.txt" could not be renamed to "build.zip"
#   2  the folder "build" could not be moved aside
#   3  the archive could not be unpacked, or it holds an entry that would land
#      outside this folder; the saved folders are back in place
#   4  the folder "translations" could not be moved aside; "build" is back in place
# Runs under Python 2 and Python 3.
from __future__ import print_function

import os
import shutil
import stat
import subprocess
import sys
import time
import zipfile

BASE_DIR = os.path.dirname(os.path.abspath(__file__))
UPDATE_FILE = "outfile.txt"
ARCHIVE = "build.zip"
PROGRAM_FOLDER = ("build", 2)
TRANSLATIONS_FOLDER = ("translations", 4)


class UnsafeEntry(Exception):
    pass


def here(name):
    return os.path.join(BASE_DIR, name)


def remove_path(path):
    if os.path.isdir(path) and not os.path.islink(path):
        shutil.rmtree(path, ignore_errors=True)
    elif os.path.lexists(path):
        try:
            os.remove(path)
        except OSError:
            pass


def restore(saved):
    # Put the saved folders back under their own names.
    for name, saved_name in reversed(saved):
        try:
            os.rename(here(saved_name), here(name))
        except OSError:
            pass


def check_entries(archive, target):
    # Every entry must land inside the target folder: no absolute paths, no ".."
    # parts, no symbolic links, and no way out through a link already on disk.
    real_target = os.path.realpath(target)
    for info in archive.infolist():
        name = info.filename
        mode = (info.external_attr >> 16) & 0xFFFF
        if stat.S_ISLNK(mode):
            raise UnsafeEntry(name)
        parts = name.replace("\\", "/").split("/")
        if name.startswith("/") or name.startswith("\\") or ".." in parts:
            raise UnsafeEntry(name)
        destination = os.path.realpath(os.path.join(real_target, name))
        if destination != real_target and not destination.startswith(real_target + os.sep):
            raise UnsafeEntry(name)


def unpack(archive_path, target):
    archive = zipfile.ZipFile(archive_path)
    try:
        check_entries(archive, target)
        archive.extractall(target)
    finally:
        archive.close()


def reboot():
    devnull = open(os.devnull, "w")
    try:
        # Its output must not mix with the result code on standard output.
        subprocess.call(["sudo", "reboot"], stdout=devnull)
    except OSError:
        pass
    finally:
        devnull.close()


def install():
    archive = here(ARCHIVE)
    try:
        os.rename(here(UPDATE_FILE), archive)
    except OSError:
        return 1

    stamp = time.strftime("%Y%m%d%H%M%S", time.localtime())
    saved = []
    for name, failure_code in (PROGRAM_FOLDER, TRANSLATIONS_FOLDER):
        if os.path.isdir(here(name)):
            saved_name = name + "_" + stamp
            try:
                os.rename(here(name), here(saved_name))
            except OSError:
                restore(saved)
                return failure_code
            saved.append((name, saved_name))

    present_before = [name for name, _ in (PROGRAM_FOLDER, TRANSLATIONS_FOLDER) if os.path.lexists(here(name))]
    try:
        unpack(archive, BASE_DIR)
    except Exception:
        # Drop what a broken archive left half unpacked, then restore the old state.
        for name, _ in (PROGRAM_FOLDER, TRANSLATIONS_FOLDER):
            if name not in present_before:
                remove_path(here(name))
        restore(saved)
        return 3

    for _, saved_name in saved:
        remove_path(here(saved_name))
    remove_path(archive)
    reboot()
    return 0


def main():
    code = install()
    print(code)
    sys.stdout.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python
# -*- coding: utf-8 -*-
# Installs a panel update received over the serial line.
#
# The panel has written the received archive (a ZIP file) as "outfile.txt" into
# the folder of this script. The script checks the archive as a whole before it
# touches anything: it must be a readable ZIP file whose every entry passes its
# checksum, that holds the program "build/furnacepanel", whose entries all land
# inside this folder, that leaves at least 50 MB free once unpacked and, when the
# device has an update key (the file named as the first argument, by default
# "update_public_key.pem" one folder above this script), that carries a valid
# signature. It then unpacks the archive into the staging folder "update_new",
# writes it out to the disk, and only then swaps the folders "build" and
# "translations" by renaming: the old ones are kept as "build_<time>" and
# "translations_<time>" until the new program has run for a minute (the start
# script finishes an interrupted swap and rolls back a program that cannot start).
# It prints one result code:
#   0  installed, the machine restarts
#   1  "outfile.txt" could not be renamed to "build.zip"
#   2  the folder "build" could not be moved aside
#   3  the archive was refused or could not be unpacked; nothing was moved and
#      "build.zip" is removed
#   4  the folder "translations" could not be moved aside; "build" is back in place
# Runs under Python 2 and Python 3.
from __future__ import print_function

import os
import shutil
import stat
import struct
import subprocess
import sys
import time
import zipfile

BASE_DIR = os.path.dirname(os.path.abspath(__file__))
DEFAULT_KEY = os.path.join(os.path.dirname(BASE_DIR), "update_public_key.pem")
UPDATE_FILE = "outfile.txt"
ARCHIVE = "build.zip"
PROGRAM = "build/furnacepanel"
PROGRAM_FOLDER = ("build", 2)
TRANSLATIONS_FOLDER = ("translations", 4)
# Shared with the start script "autostartUserinterface.sh".
STAGING = "update_new"           # the unpacked archive; complete once it holds COMPLETE_MARK
COMPLETE_MARK = ".complete"      # holds the time stamp of the saved folders
PENDING = "update_pending"       # time stamp of the previous release, until the new one has run
BOOTS = "update_boots"           # starts of the new program so far
RESERVED = (STAGING, PENDING, BOOTS, ARCHIVE, UPDATE_FILE)
MIN_FREE_BYTES = 50 * 1024 * 1024
SIGNATURE_PREFIX = b"signature:"
EOCD = b"PK\x05\x06"


class Refused(Exception):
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


def sync_path(path):
    # Writes a file or a folder entry out to the disk (best effort).
    try:
        fd = os.open(path, os.O_RDONLY)
    except OSError:
        return
    try:
        os.fsync(fd)
    except OSError:
        pass
    finally:
        os.close(fd)


def sync_tree(top):
    for folder, _, files in os.walk(top):
        for name in files:
            sync_path(os.path.join(folder, name))
        sync_path(folder)


def write_file(path, text):
    # Small state files: written beside their place, flushed, renamed.
    temp = path + ".tmp"
    handle = open(temp, "w")
    try:
        handle.write(text)
        handle.flush()
        os.fsync(handle.fileno())
    finally:
        handle.close()
    os.rename(temp, path)
    sync_path(os.path.dirname(path))


def check_entries(archive, target):
    # Every entry must land inside the target folder: no absolute paths, no ".."
    # parts, no symbolic links, and no way out through a link already on disk.
    real_target = os.path.realpath(target)
    for info in archive.infolist():
        name = info.filename
        mode = (info.external_attr >> 16) & 0xFFFF
        if stat.S_ISLNK(mode):
            raise Refused("symbolic link: " + name)
        parts = name.replace("\\", "/").split("/")
        if name.startswith("/") or name.startswith("\\") or ".." in parts:
            raise Refused("outside the folder: " + name)
        if parts[0] in RESERVED:
            raise Refused("reserved name: " + name)
        destination = os.path.realpath(os.path.join(real_target, name))
        if destination != real_target and not destination.startswith(real_target + os.sep):
            raise Refused("outside the folder: " + name)


def free_bytes(path):
    info = os.statvfs(path)
    return info.f_bavail * info.f_frsize


def signed_content(path):
    # A signed archive carries its signature as the ZIP comment; the signature
    # covers the archive without that comment (comment length 0).
    handle = open(path, "rb")
    try:
        data = handle.read()
    finally:
        handle.close()
    start = data.rfind(EOCD)
    while start >= 0:
        if start + 22 <= len(data):
            length = struct.unpack("<H", data[start + 20:start + 22])[0]
            if start + 22 + length == len(data):
                comment = data[start + 22:]
                if not comment.startswith(SIGNATURE_PREFIX):
                    raise Refused("the archive is not signed")
                import base64
                try:
                    signature = base64.b64decode(comment[len(SIGNATURE_PREFIX):])
                except Exception:
                    raise Refused("the signature is unreadable")
                return data[:start + 20] + b"\x00\x00", signature
        start = data.rfind(EOCD, 0, start)
    raise Refused("no end record")


def check_signature(path, key_file):
    content, signature = signed_content(path)
    signature_file = here(ARCHIVE + ".sig")
    handle = open(signature_file, "wb")
    try:
        handle.write(signature)
    finally:
        handle.close()
    devnull = open(os.devnull, "w")
    try:
        # An argument list, no shell; the archive goes in on standard input.
        tool = subprocess.Popen(["openssl", "dgst", "-sha256", "-verify", key_file, "-signature", signature_file],
                                stdin=subprocess.PIPE, stdout=devnull, stderr=devnull)
        tool.communicate(content)
        verified = tool.returncode == 0
    except OSError:
        raise Refused("openssl cannot be run")
    finally:
        devnull.close()
        remove_path(signature_file)
    if not verified:
        raise Refused("the signature does not match")


def check_archive(path, key_file):
    # The whole archive is judged before anything is moved.
    if key_file and os.path.isfile(key_file):
        check_signature(path, key_file)
    try:
        archive = zipfile.ZipFile(path)
    except Exception:
        raise Refused("not a readable ZIP file")
    try:
        names = archive.namelist()
        if PROGRAM not in names or archive.getinfo(PROGRAM).filename.endswith("/"):
            raise Refused("the archive holds no " + PROGRAM)
        check_entries(archive, BASE_DIR)
        unpacked = sum(info.file_size for info in archive.infolist())
        if free_bytes(BASE_DIR) - unpacked < MIN_FREE_BYTES:
            raise Refused("not enough room: %d bytes to unpack" % unpacked)
        try:
            damaged = archive.testzip()
        except Exception:
            damaged = "?"
        if damaged is not None:
            raise Refused("damaged entry: " + str(damaged))
    finally:
        archive.close()


def unpack(path, target):
    archive = zipfile.ZipFile(path)
    try:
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


def drop_staging():
    # The mark goes first: a half-removed staging folder is never taken as complete.
    remove_path(os.path.join(here(STAGING), COMPLETE_MARK))
    sync_path(here(STAGING))
    remove_path(here(STAGING))


def swap(stamp):
    # Moves the old folders aside and the new ones in; each step is one rename,
    # and the start script finishes the swap if the machine stops half-way.
    write_file(here(PENDING), stamp)
    remove_path(here(BOOTS))
    saved = []
    for name, failure_code in (PROGRAM_FOLDER, TRANSLATIONS_FOLDER):
        if os.path.isdir(here(name)) and os.path.isdir(os.path.join(here(STAGING), name)):
            saved_name = name + "_" + stamp
            remove_path(here(saved_name))
            try:
                os.rename(here(name), here(saved_name))
            except OSError:
                for back_name, back_saved in reversed(saved):
                    try:
                        os.rename(here(back_saved), here(back_name))
                    except OSError:
                        pass
                return failure_code
            saved.append((name, saved_name))
    sync_path(BASE_DIR)
    for entry in sorted(os.listdir(here(STAGING))):
        if entry == COMPLETE_MARK:
            continue
        if entry not in ("build", "translations"):
            remove_path(here(entry))
        os.rename(os.path.join(here(STAGING), entry), here(entry))
    sync_path(BASE_DIR)
    drop_staging()
    return 0


def remove_older_releases(stamp):
    # Only one previous release is kept: the one this update has just saved.
    for entry in os.listdir(BASE_DIR):
        for name in ("build_", "translations_"):
            if entry.startswith(name) and entry != name + stamp:
                remove_path(here(entry))


def install(key_file):
    archive = here(ARCHIVE)
    try:
        os.rename(here(UPDATE_FILE), archive)
    except OSError:
        return 1

    try:
        check_archive(archive, key_file)
    except Refused as reason:
        print("update refused: %s" % reason, file=sys.stderr)
        remove_path(archive)
        return 3

    stamp = time.strftime("%Y%m%d%H%M%S", time.localtime())
    drop_staging()
    try:
        os.mkdir(here(STAGING))
        unpack(archive, here(STAGING))
        sync_tree(here(STAGING))
        write_file(os.path.join(here(STAGING), COMPLETE_MARK), stamp)
    except Exception as reason:
        print("update not unpacked: %s" % reason, file=sys.stderr)
        drop_staging()
        remove_path(archive)
        return 3

    code = swap(stamp)
    if code != 0:
        drop_staging()
        remove_path(here(PENDING))
        remove_path(archive)
        return code

    remove_older_releases(stamp)
    remove_path(archive)
    sync_path(BASE_DIR)
    reboot()
    return 0


def main():
    key_file = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_KEY
    code = install(key_file)
    print(code)
    sys.stdout.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main())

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
# signature. Only the folders "build" and "translations" may be in it, unless it
# carries a valid signature; no entry may carry a name that this script or the
# start script use themselves (in any case, at any depth), and never the
# companion scripts. The program carries its version (the tag, a version and a
# line end among its bytes, see VERSION_PATTERN): an archive whose program is older than the one the device
# runs is refused, unless the service technician has asked for it on the panel
# (the mark "update_allow_older", good for the next update only); a signed
# archive must carry its version. It then unpacks the archive into the staging folder
# "update_new", writes it out to the disk, marks it complete ("update_ready",
# beside it, where no archive can put a file), and only then swaps the folders
# "build", "translations" and the touch driver "ssd254x" by renaming: the old
# ones are kept as "build_<time>", "translations_<time>" and "ssd254x_<time>"
# until the new program has proven itself in service (the start script
# finishes an interrupted swap and rolls back a program that keeps failing).
# It prints one result code:
#   0  installed, the machine restarts
#   1  "outfile.txt" could not be renamed to "build.zip"
#   2  the folder "build" could not be moved aside
#   3  the archive was refused or could not be unpacked, or anything else went
#      wrong; nothing was moved and "build.zip" is removed
#   4  the folder "translations" could not be moved aside; "build" is back in place
# Runs under Python 2 and Python 3.
from __future__ import print_function

import os
import re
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
DRIVER_FOLDER = ("ssd254x", 3)  # the touch driver a signed archive may bring
# Shared with the start script "autostartUserinterface.sh".
STAGING = "update_new"           # the unpacked archive; complete once READY exists
READY = "update_ready"           # beside STAGING: the time stamp of the saved folders
PENDING = "update_pending"       # time stamp of the previous release, until the new one is healthy
BOOTS = "update_boots"           # starts of the new program so far
HEALTHY = "update_healthy"       # written by the new program: the stamp of PENDING
ALLOW_OLDER = "update_allow_older"  # written by the panel: the next update may be an older version
# Only these may be in an archive that carries no valid signature.
PLAIN_FOLDERS = ("build", "translations")
# Names no archive may hold, at any depth and in any case: the state of an
# update, and the scripts that run as the device starts or installs.
RESERVED = frozenset(name.lower() for name in (
    STAGING, READY, PENDING, BOOTS, HEALTHY, ALLOW_OLDER, ARCHIVE, ARCHIVE + ".sig", UPDATE_FILE, UPDATE_FILE + ".part",
    ".complete", "rejected_build", "rejected_translations",
    "decode_and_unzip_lin.py", "autostartUserinterface.sh", "makeExecutable.py", "dispOn.py", "dispOn.pid",
    "qrgen.py"))
# Top-level names of saved releases.
RESERVED_PREFIXES = ("build_", "translations_", "ssd254x_", "rejected_")
MIN_FREE_BYTES = 50 * 1024 * 1024
SIGNATURE_PREFIX = b"signature:"
# The program carries its version as the tag, a version (a digit, then at most
# 63 of digits, letters, ".", "+" and "~") and a line end. The first such tag
# counts; the tag's text elsewhere in the program (this script is inside it)
# is not followed by a version. tools/sign-update and the package's postinst
# read it by the same rule.
VERSION_TAG = b"furnacepanel-version="
VERSION_PATTERN = re.compile(b"furnacepanel-version=([0-9][0-9A-Za-z.+~]{0,63})\n")
VERSION_SPAN = len(VERSION_TAG) + 64 + 1
EOCD = b"PK\x05\x06"


class Refused(Exception):
    pass


def here(name):
    return os.path.join(BASE_DIR, name)


def report(prefix, reason):
    # Never fails: a reason may hold names the terminal's encoding cannot show.
    try:
        text = reason.args[0] if isinstance(reason, Exception) and reason.args else reason
        text = (prefix + " " + text).encode("ascii", "backslashreplace").decode("ascii")
    except Exception:
        text = prefix + " " + repr(reason)
    try:
        sys.stderr.write(text + "\n")
    except Exception:
        pass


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


def reserved(parts):
    for part in parts:
        name = part.lower()
        while name.endswith(".tmp"):
            name = name[:-4]
        if name in RESERVED:
            return True
    return bool(parts) and parts[0].lower().startswith(RESERVED_PREFIXES)


def check_entries(archive, target, signed):
    # Every entry must land inside the target folder: no absolute paths, no ".."
    # parts, no symbolic links, and no way out through a link already on disk.
    real_target = os.path.realpath(target)
    encoding = sys.getfilesystemencoding() or "ascii"
    for info in archive.infolist():
        name = info.filename
        if not isinstance(name, bytes):
            try:
                name.encode(encoding)
            except UnicodeError:
                raise Refused("a name this system cannot write: " + name)
        mode = (info.external_attr >> 16) & 0xFFFF
        if stat.S_ISLNK(mode):
            raise Refused("symbolic link: " + name)
        parts = name.replace("\\", "/").split("/")
        if name.startswith("/") or name.startswith("\\") or ".." in parts:
            raise Refused("outside the folder: " + name)
        if reserved([part for part in parts if part]):
            raise Refused("reserved name: " + name)
        if not signed and (parts[0] not in PLAIN_FOLDERS or len(parts) < 2):
            raise Refused("only build/ and translations/ without a signature: " + name)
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


def version_in(stream):
    # The version a program carries among its bytes, read in pieces (a program
    # is tens of megabytes); None when it carries none.
    tail = b""
    while True:
        chunk = stream.read(1 << 20)
        if not chunk:
            return None
        data = tail + chunk
        found = VERSION_PATTERN.search(data)
        if found:
            return found.group(1).decode("ascii")
        # A tag cut by the end of this piece is whole in the next search.
        tail = data[-VERSION_SPAN:]


def version_of_file(path):
    try:
        handle = open(path, "rb")
    except (IOError, OSError):
        return None
    try:
        return version_in(handle)
    finally:
        handle.close()


def _order(char):
    # As Debian orders the characters of a version: "~" before everything,
    # letters before other characters.
    if char == "~":
        return -1
    if not char or char.isdigit():
        return 0
    if char.isalpha():
        return ord(char)
    return ord(char) + 256


def compare_versions(a, b):
    # Negative, zero or positive as version a is older than, the same as or
    # later than version b (Debian's rule: text parts by character, number
    # parts by value).
    i = j = 0
    while i < len(a) or j < len(b):
        while (i < len(a) and not a[i].isdigit()) or (j < len(b) and not b[j].isdigit()):
            ac = _order(a[i]) if i < len(a) and not a[i].isdigit() else 0
            bc = _order(b[j]) if j < len(b) and not b[j].isdigit() else 0
            if ac != bc:
                return ac - bc
            i += 1
            j += 1
        start_a, start_b = i, j
        while i < len(a) and a[i].isdigit():
            i += 1
        while j < len(b) and b[j].isdigit():
            j += 1
        number_a = int(a[start_a:i] or "0")
        number_b = int(b[start_b:j] or "0")
        if number_a != number_b:
            return -1 if number_a < number_b else 1
    return 0


def check_version(archive, signed, allow_older):
    handle = archive.open(PROGRAM)
    try:
        offered = version_in(handle)
    finally:
        handle.close()
    if offered is None:
        if signed:
            raise Refused("the signed archive carries no version")
        return
    running = version_of_file(here(PROGRAM))
    if running is None or compare_versions(offered, running) >= 0:
        return
    if not allow_older:
        raise Refused("version %s is older than the running %s" % (offered, running))
    report("update allowed by the service technician: older version", "%s than the running %s" % (offered, running))


def check_archive(path, key_file, allow_older=False):
    # The whole archive is judged before anything is moved. Only a missing key
    # file means "no check": a folder or a dangling link in its place refuses
    # every archive that carries no valid signature.
    signed = bool(key_file) and os.path.lexists(key_file)
    if signed:
        check_signature(path, key_file)
    try:
        archive = zipfile.ZipFile(path)
    except Exception:
        raise Refused("not a readable ZIP file")
    try:
        names = archive.namelist()
        if PROGRAM not in names or archive.getinfo(PROGRAM).filename.endswith("/"):
            raise Refused("the archive holds no " + PROGRAM)
        check_entries(archive, BASE_DIR, signed)
        check_version(archive, signed, allow_older)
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
    remove_path(here(READY))
    sync_path(BASE_DIR)
    remove_path(here(STAGING))
    sync_path(BASE_DIR)


def swap(stamp):
    # Moves the old folders aside and the new ones in; each step is one rename,
    # and the start script finishes the swap if the machine stops half-way. A
    # step that fails puts back what was moved and gives the failure code.
    remove_path(here(HEALTHY))
    write_file(here(PENDING), stamp)
    remove_path(here(BOOTS))
    saved = []
    moved = []
    code = 3
    try:
        for name, failure_code in (PROGRAM_FOLDER, TRANSLATIONS_FOLDER, DRIVER_FOLDER):
            if os.path.isdir(here(name)) and os.path.isdir(os.path.join(here(STAGING), name)):
                saved_name = name + "_" + stamp
                remove_path(here(saved_name))
                code = failure_code
                os.rename(here(name), here(saved_name))
                code = 3
                saved.append((name, saved_name))
        sync_path(BASE_DIR)
        for entry in sorted(os.listdir(here(STAGING))):
            if entry not in PLAIN_FOLDERS:
                remove_path(here(entry))
            os.rename(os.path.join(here(STAGING), entry), here(entry))
            moved.append(entry)
        sync_path(BASE_DIR)
    except Exception as reason:
        report("update not installed:", reason)
        for entry in reversed(moved):
            try:
                os.rename(here(entry), os.path.join(here(STAGING), entry))
            except OSError:
                pass
        for back_name, back_saved in reversed(saved):
            try:
                os.rename(here(back_saved), here(back_name))
            except OSError:
                pass
        sync_path(BASE_DIR)
        return code
    drop_staging()
    return 0


def remove_older_releases(stamp):
    # Only one previous release is kept: the one this update has just saved.
    for entry in os.listdir(BASE_DIR):
        for name in ("build_", "translations_", DRIVER_FOLDER[0] + "_"):
            if entry.startswith(name) and entry != name + stamp:
                remove_path(here(entry))


def install(key_file):
    archive = here(ARCHIVE)
    try:
        os.rename(here(UPDATE_FILE), archive)
    except OSError:
        return 1

    # The technician's leave to install an older version holds for one update;
    # only the file the panel writes is a leave, and whatever is there goes.
    allow_older = os.path.isfile(here(ALLOW_OLDER)) and not os.path.islink(here(ALLOW_OLDER))
    if os.path.lexists(here(ALLOW_OLDER)):
        remove_path(here(ALLOW_OLDER))
        sync_path(BASE_DIR)
    try:
        check_archive(archive, key_file, allow_older)
    except Exception as reason:
        report("update refused:", reason)
        remove_path(archive)
        return 3

    stamp = time.strftime("%Y%m%d%H%M%S", time.localtime())
    drop_staging()
    try:
        os.mkdir(here(STAGING))
        unpack(archive, here(STAGING))
        sync_tree(here(STAGING))
        write_file(here(READY), stamp)
        code = swap(stamp)
    except Exception as reason:
        report("update not unpacked:", reason)
        code = 3
    if code != 0:
        drop_staging()
        remove_path(here(PENDING))
        remove_path(archive)
        sync_path(BASE_DIR)
        return code

    try:
        remove_older_releases(stamp)
    except OSError:
        pass
    remove_path(archive)
    sync_path(BASE_DIR)
    reboot()
    return 0


def main():
    key_file = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_KEY
    try:
        code = install(key_file)
    except Exception as reason:
        # Whatever went wrong, the panel is told and the archive is not kept.
        report("update failed:", reason)
        remove_path(here(ARCHIVE))
        code = 3
    print(code)
    sys.stdout.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python
# -*- coding: utf-8 -*-
# Renders a text as a QR code image for the panel's QR code popup.
#
#   python qrgen.py TEXT OUTPUT
#
# writes the PNG image OUTPUT.png (OUTPUT is given without extension) and prints
# "done" on success. On failure it prints a reason on standard error, does not
# print "done" and exits with a code other than 0; an existing image is then left
# as it was. The image is replaced in one step, so a reader never sees half of it.
#
# The code symbols come from the "qrcode" library (Debian: python3-qrcode); the PNG
# file is written here, so no imaging library is needed. Runs under Python 2 and 3.
from __future__ import print_function

import os
import struct
import sys
import zlib

# The popup shows the image at 320 x 320 pixels: modules are drawn as squares of
# whole pixels that together come close to that size.
TARGET_SIZE = 320
# Quiet zone around the symbol, in modules (the minimum scanners expect).
BORDER = 4


def import_qrcode():
    try:
        import qrcode
        return qrcode
    except ImportError:
        pass
    # An interpreter of its own (a virtual environment, a separately installed
    # Python) does not see the packages of the system: look there as well.
    if sys.version_info[0] >= 3:
        folder = "/usr/lib/python3/dist-packages"
    else:
        folder = "/usr/lib/python2.7/dist-packages"
    if os.path.isdir(folder) and folder not in sys.path:
        sys.path.append(folder)
        try:
            import qrcode
            return qrcode
        except ImportError:
            pass
    return None


def argument_bytes(argument):
    # The text exactly as the caller passed it, whatever the locale.
    if isinstance(argument, bytes):
        return argument
    return os.fsencode(argument)


def symbol_matrix(qrcode, data):
    code = qrcode.QRCode(error_correction=qrcode.constants.ERROR_CORRECT_M, border=BORDER)
    code.add_data(data)
    code.make(fit=True)
    return code.get_matrix()


def png_chunk(kind, data):
    crc = zlib.crc32(kind + data) & 0xFFFFFFFF
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", crc)


def png_image(matrix):
    # 8-bit greyscale, dark modules black on white.
    box = max(1, TARGET_SIZE // len(matrix))
    size = len(matrix) * box
    dark = b"\x00" * box
    light = b"\xff" * box
    rows = []
    for modules in matrix:
        line = b"\x00" + b"".join(dark if module else light for module in modules)
        rows.extend([line] * box)
    header = struct.pack(">IIBBBBB", size, size, 8, 0, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
            + png_chunk(b"IEND", b""))


def write_replacing(path, content):
    temporary = path + ".part"
    try:
        with open(temporary, "wb") as output:
            output.write(content)
            output.flush()
            os.fsync(output.fileno())
        os.rename(temporary, path)
    except Exception:
        if os.path.lexists(temporary):
            os.remove(temporary)
        raise


def main(arguments):
    if len(arguments) != 2 or not arguments[1]:
        print("usage: qrgen.py TEXT OUTPUT (writes OUTPUT.png)", file=sys.stderr)
        return 2
    qrcode = import_qrcode()
    if qrcode is None:
        print("qrgen: the Python module 'qrcode' is not installed", file=sys.stderr)
        return 3
    text = argument_bytes(arguments[0])
    target = arguments[1] + ".png"
    try:
        write_replacing(target, png_image(symbol_matrix(qrcode, text)))
    except Exception as error:
        print("qrgen: no image written to %s: %s" % (target, error), file=sys.stderr)
        return 1
    print("done")
    sys.stdout.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

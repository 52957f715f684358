#!/usr/bin/env python3
"""Helpers of the boot check (scripts/test-device ARCH --boot), run on the host.

  bootcheck.py initramfs ROOT KVER OUT MODULE...
      A small initramfs (newc cpio, gzip) for QEMU's "virt" machine: the
      image's own static busybox, the named modules of the image's kernel with
      everything they depend on (from its modules.dep, decompressed, in load
      order) and an init that mounts /dev/vda and switches to it.
  bootcheck.py shot MONITOR_SOCKET OUT.png
      The screen through QEMU's monitor (screendump), kept as a PNG; prints
      "COLOURS LIT_PERCENT".
  bootcheck.py same A.png B.png
      Exit 0 when the two pictures are the same but for at most 0.5 % of the pixels.
"""
import gzip
import io
import lzma
import os
import socket
import stat
import struct
import subprocess
import sys
import time
import zlib

INIT = r"""#!/bin/busybox sh
/bin/busybox mkdir -p /proc /sys /dev /newroot
/bin/busybox mount -t proc proc /proc
/bin/busybox mount -t sysfs sysfs /sys
/bin/busybox mount -t devtmpfs devtmpfs /dev
for m in $(/bin/busybox cat /modules/order); do
    /bin/busybox insmod "/modules/$m" || echo "initramfs: $m not loaded"
done
n=0
while [ ! -b /dev/vda ] && [ "$n" -lt 300 ]; do /bin/busybox sleep 0.1; n=$((n + 1)); done
/bin/busybox mount -t ext4 -o ro /dev/vda /newroot || { echo "initramfs: no root on /dev/vda"; exec /bin/busybox sh; }
/bin/busybox umount /proc /sys
/bin/busybox umount /dev
exec /bin/busybox switch_root /newroot /sbin/init
"""


def cpio_newc(entries):
    """entries: (name, mode, data) with data None for a folder."""
    out = io.BytesIO()
    ino = 1
    for name, mode, data in entries + [("TRAILER!!!", 0, b"")]:
        data = data or b""
        namez = name.encode() + b"\0"
        header = "070701" + "".join("%08X" % v for v in (
            ino, mode, 0, 0, 1, 0, len(data), 0, 0, 0, 0, len(namez), 0))
        out.write(header.encode() + namez)
        out.write(b"\0" * ((4 - (110 + len(namez)) % 4) % 4))
        out.write(data)
        out.write(b"\0" * ((4 - len(data) % 4) % 4))
        ino += 1
    return out.getvalue()


def read_module(path):
    data = open(path, "rb").read()
    if path.endswith(".xz"):
        return lzma.decompress(data)
    if path.endswith(".gz"):
        return gzip.decompress(data)
    if path.endswith(".zst"):
        return subprocess.run(["zstd", "-dc", path], check=True, stdout=subprocess.PIPE).stdout
    return data


def initramfs(root, kver, out, modules):
    moddir = os.path.join(root, "lib/modules", kver)
    deps = {}
    for line in open(os.path.join(moddir, "modules.dep")):
        path, _, rest = line.partition(":")
        deps[path] = rest.split()
    by_name = {}
    for path in deps:
        base = os.path.basename(path).split(".ko")[0]
        by_name[base.replace("-", "_")] = path
    builtin = set()
    builtin_file = os.path.join(moddir, "modules.builtin")
    if os.path.exists(builtin_file):
        builtin = {os.path.basename(l.strip()).split(".ko")[0].replace("-", "_") for l in open(builtin_file)}
    order, seen = [], set()

    def add(path):
        if path in seen:
            return
        seen.add(path)
        for dep in reversed(deps.get(path, [])):
            add(dep)
        order.append(path)

    for name in modules:
        key = name.replace("-", "_")
        if key in by_name:
            add(by_name[key])
        elif key not in builtin:
            sys.exit("bootcheck: no module %s in %s" % (name, moddir))
    busybox = os.path.join(root, "bin/busybox")
    entries = [("bin", 0o40755, None), ("modules", 0o40755, None), ("proc", 0o40755, None),
               ("sys", 0o40755, None), ("dev", 0o40755, None), ("newroot", 0o40755, None),
               ("bin/busybox", 0o100755, open(busybox, "rb").read()),
               ("init", 0o100755, INIT.encode())]
    names = []
    for path in order:
        name = os.path.basename(path).split(".ko")[0] + ".ko"
        names.append(name)
        entries.append(("modules/" + name, 0o100644, read_module(os.path.join(moddir, path))))
    entries.append(("modules/order", 0o100644, ("\n".join(names) + "\n").encode()))
    with open(out, "wb") as f:
        f.write(gzip.compress(cpio_newc(entries), 6))
    print(" ".join(names))


def monitor(sock_path, command, timeout=60):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.settimeout(timeout)
    s.connect(sock_path)
    s.recv(4096)  # the banner and prompt
    s.sendall(command.encode() + b"\n")
    reply = b""
    while not reply.rstrip().endswith(b"(qemu)"):
        chunk = s.recv(4096)
        if not chunk:
            break
        reply += chunk
    s.close()
    return reply.decode(errors="replace")


def read_ppm(path):
    data = open(path, "rb").read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos:pos + width * height * 3]


def write_png(path, width, height, rgb):
    raw = b"".join(b"\0" + rgb[y * width * 3:(y + 1) * width * 3] for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def read_png(path):
    data = open(path, "rb").read()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 3 + 1
    # Written by write_png: filter 0 on every row.
    return width, height, b"".join(raw[y * stride + 1:(y + 1) * stride] for y in range(height))


def shot(sock_path, out):
    ppm = out + ".ppm"
    if os.path.exists(ppm):
        os.remove(ppm)
    monitor(sock_path, "screendump " + os.path.abspath(ppm))
    for _ in range(100):
        if os.path.exists(ppm) and os.path.getsize(ppm) > 0:
            break
        time.sleep(0.1)
    time.sleep(0.2)
    width, height, rgb = read_ppm(ppm)
    os.remove(ppm)
    write_png(out, width, height, rgb)
    seen, lit, n = set(), 0, 0
    for i in range(0, len(rgb) - 2, 3 * 7):
        p = rgb[i:i + 3]
        seen.add(p)
        lit += p != b"\0\0\0"
        n += 1
    print(len(seen), 100 * lit // max(n, 1), "%dx%d" % (width, height))


def same(a, b):
    wa, ha, pa = read_png(a)
    wb, hb, pb = read_png(b)
    if (wa, ha) != (wb, hb):
        return 1
    differ = sum(1 for i in range(0, len(pa), 3) if pa[i:i + 3] != pb[i:i + 3])
    print("%d pixels differ" % differ)
    return 0 if differ * 200 <= wa * ha else 1


if __name__ == "__main__":
    command = sys.argv[1]
    if command == "initramfs":
        initramfs(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:])
    elif command == "shot":
        shot(sys.argv[2], sys.argv[3])
    elif command == "same":
        sys.exit(same(sys.argv[2], sys.argv[3]))
    else:
        sys.exit(__doc__)

# The boot check of scripts/test-device ARCH --boot (sourced there, after
# buildroot.sh and set_arch): the whole device, booted.
#
# A Debian 12 image made from Debian's packages (kernel, systemd, udev, sudo,
# Mesa, a user pi) is cached as $FURNACEPANEL_CACHE/bootroot-ARCH.tar (made once
# under user-mode emulation, its initramfs tools left out). Each run installs
# the project's .deb into a fresh copy, makes an ext4 disk of it (mke2fs -d, no
# loop device) and a small initramfs on the host (the image's own busybox and
# the few modules of its kernel that QEMU's "virt" machine needs), and boots it
# with qemu-system-aarch64 (qemu-system-arm for armhf): virtio disk, a virtio
# KMS display of 800 x 480, the furnace's UART (/dev/ttyAMA0) on a host
# pseudo-terminal played by tools/ovcsim. Pictures of the screen are taken
# through QEMU's monitor (screendump) and kept in $BOOT_SHOTS. Three boots:
#   panel    the unit starts the panel at boot on EGLFS; the furnace brings it
#            to the main menu, sends its programs and starts one: process page
#   silent   no furnace on the line: the start-up picture stays, no reboot
#   guard    a program that ends at once at every start: the guard stops the
#            reboots at the third boot and the screen says why
# Every heavy step runs at nice 19.

# virtio_console: the kernel's and systemd's messages go to $BOOT_WORK/NAME.console.
BOOT_KERNEL_MODULES="virtio_pci virtio_blk ext4 crc32c_generic virtio_console"

boot_tools() {
  local q=qemu-system-aarch64
  [ "$ARCH" = armhf ] && q=qemu-system-arm
  QEMU_SYSTEM=$q
  if ! command -v "$q" >/dev/null || ! command -v mke2fs >/dev/null || ! command -v debugfs >/dev/null \
    || ! command -v tesseract >/dev/null; then
    echo "test-device: installing qemu-system-arm, e2fsprogs and tesseract-ocr"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends qemu-system-arm e2fsprogs \
      tesseract-ocr tesseract-ocr-eng >&2 \
      || { apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        qemu-system-arm e2fsprogs tesseract-ocr tesseract-ocr-eng >&2; }
  fi
}

boot_kernel_package() {
  case "$ARCH" in arm64) echo linux-image-arm64 ;; armhf) echo linux-image-armmp-lpae ;; esac
}

# The plain bootable root, made once.
ensure_bootroot() {
  BOOTROOT_TAR="$FURNACEPANEL_CACHE/bootroot-$ARCH.tar"
  [ -s "$BOOTROOT_TAR" ] && return 0
  step "creating the bootable $ARCH root $BOOTROOT_TAR (under emulation; once)"
  deb_cache_opts "debs-$ARCH"
  # Debian's initramfs tools are kept from running (far too slow under
  # emulation): the boot check makes its own small initramfs on the host.
  nice -n 19 bash -c "$(declare -f in_userns); in_userns \"\$@\"" ns bash -c '
      set -e
      . "$1/scripts/lib/binfmt.sh"; register_qemu "$2/usr/bin" "$3"; shift 3
      exec mmdebstrap "$@"' ns "$repo" "$BUILDROOT" "$QEMU" \
    --mode=root --format=tar --variant=apt --architectures="$ARCH" --skip=cleanup/apt/lists \
    --include="systemd-sysv,udev,dbus,sudo,kmod,e2fsprogs,busybox-static,$(boot_kernel_package),libegl-mesa0,libgl1-mesa-dri,libgbm1,fonts-wqy-microhei" \
    --essential-hook='chroot "$1" dpkg-divert --local --rename --add /usr/sbin/update-initramfs && ln -sf /bin/true "$1/usr/sbin/update-initramfs"' \
    --customize-hook='chroot "$1" useradd --create-home --user-group --shell /bin/bash pi' \
    --customize-hook='for g in video render input dialout; do chroot "$1" gpasswd -a pi "$g" >/dev/null || true; done' \
    "${DEB_CACHE_OPTS[@]}" bookworm "$BOOTROOT_TAR.new" - < <(sources_list) \
    || { rm -f "$BOOTROOT_TAR.new"; die "could not create the bootable $ARCH root"; }
  mv "$BOOTROOT_TAR.new" "$BOOTROOT_TAR"
}

# Installs the .deb into a fresh copy of the root and makes the disk image,
# kernel and initramfs in $1.
make_boot_disk() {
  local dir="$1" deb="$2"
  mkdir -p "$dir"
  cp "$deb" "$dir/"
  nice -n 19 bash -c "$(declare -f in_userns); in_userns \"\$@\"" ns bash -s -- "$repo" "$BUILDROOT" "$QEMU" "$dir" \
    "$BOOTROOT_TAR" "$(basename "$deb")" "$FURNACEPANEL_CACHE/debs-$ARCH" <<'INNER'
set -euo pipefail
repo="$1" buildroot="$2" qemu="$3" dir="$4" base="$5" debname="$6" debs="$7"
. "$repo/scripts/lib/binfmt.sh"
register_qemu "$buildroot/usr/bin" "$qemu"
root="$dir/root"
mkdir -p "$root"
tar -C "$root" --exclude="./dev/*" -xf "$base"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount --bind "$debs" "$root/var/cache/apt/archives"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$dir/$debname" "$root/tmp/"
printf '#!/bin/sh\nexit 101\n' > "$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
DEBIAN_FRONTEND=noninteractive chroot "$root" apt-get install -y -q --no-install-recommends "/tmp/$debname" \
  > "$dir/apt.log" 2>&1 || { tail -n 40 "$dir/apt.log"; exit 1; }
rm -f "$root/usr/sbin/policy-rc.d" "$root/tmp/$debname"
printf '/dev/vda / ext4 defaults,noatime 0 1\n' > "$root/etc/fstab"
echo furnace > "$root/etc/hostname"
mkdir -p "$root/var/log/journal"
# The namespace's mounts end with it; these only keep the root's folders empty.
umount "$root/var/cache/apt/archives" || true
umount -R -l "$root/dev" || true
umount "$root/proc" || true
INNER
  [ -s "$dir/root/etc/fstab" ] || return 1
  local kver
  kver=$(ls "$dir/root/lib/modules" | head -n 1)
  cp "$dir/root/boot/vmlinuz-$kver" "$dir/vmlinuz"
  step "initramfs: $(python3 "$repo/scripts/lib/bootcheck.py" initramfs "$dir/root" "$kver" "$dir/initrd.gz" $BOOT_KERNEL_MODULES)"
  nice -n 19 mke2fs -q -t ext4 -L furnace -d "$dir/root" "$dir/disk.img" 4G
  rm -rf "$dir/root"
}

# Replaces a file of the disk image (owner pi, mode 0755).
disk_put() {
  local image="$1" src="$2" dest="$3"
  debugfs -w -f - "$image" >/dev/null 2>&1 <<CMDS
rm $dest
write $src $dest
sif $dest mode 0100755
sif $dest uid 1000
sif $dest gid 1000
CMDS
}

# A file of the disk image (after its journal is replayed on a copy).
disk_get() {
  debugfs -R "cat $2" "$1" 2>/dev/null
}

# Boots the disk: boot_qemu NAME DISK SERIAL (a pty path or "null").
# Sets QEMU_PID, MONITOR and BOOT_T0 (the emulated power-on, host seconds).
boot_qemu() {
  local name="$1" disk="$2" serial="$3" kdir="$4"
  MONITOR="$BOOT_WORK/$name.monitor"
  local cpu=cortex-a72 uart
  [ "$ARCH" = armhf ] && cpu=cortex-a15
  if [ "$serial" = null ]; then uart=(-serial null); else uart=(-chardev "tty,id=uart,path=$serial" -serial chardev:uart); fi
  BOOT_T0=$(date +%s.%N)
  nice -n 19 "$QEMU_SYSTEM" -M virt -cpu "$cpu" -smp 2 -m 1024 -accel tcg,thread=multi \
    -kernel "$kdir/vmlinuz" -initrd "$kdir/initrd.gz" \
    -append "root=/dev/vda rw console=hvc0 console=tty1 quiet loglevel=3" \
    -device virtio-serial-pci -chardev "file,id=console,path=$BOOT_WORK/$name.console" \
    -device virtconsole,chardev=console \
    -drive "file=$disk,format=raw,if=none,id=disk" -device virtio-blk-pci,drive=disk \
    -device virtio-gpu-pci,xres=800,yres=480 -display none \
    "${uart[@]}" -monitor "unix:$MONITOR,server=on,wait=off" -nic none -no-reboot \
    > "$BOOT_WORK/$name.qemu.log" 2>&1 &
  QEMU_PID=$!
  for _ in $(seq 100); do [ -S "$MONITOR" ] && break; sleep 0.1; done
}

# Seconds since the emulated power-on.
since_power_on() { python3 -c "import time,sys; print('%.0f' % (time.time() - float(sys.argv[1])))" "$BOOT_T0"; }

# A picture of the screen: shot NAME -> "$BOOT_SHOTS/NAME.png", prints "COLOURS LIT% WxH".
shot() { python3 "$repo/scripts/lib/bootcheck.py" shot "$MONITOR" "$BOOT_SHOTS/$1.png"; }
painted() { local c l; read -r c l _ <<<"$1"; [ "${c:-0}" -ge 8 ] && [ "${l:-0}" -ge 30 ]; }
ocr() { tesseract "$1" - 2>/dev/null | tr -s ' \n' ' '; }

# Stops the machine: the power button (systemd shuts down cleanly, the journal
# is on the disk), else after a minute the plug.
power_off() {
  python3 - "$MONITOR" <<'PY' >/dev/null 2>&1 || true
import socket, sys
s = socket.socket(socket.AF_UNIX); s.settimeout(5); s.connect(sys.argv[1]); s.recv(4096)
s.sendall(b"system_powerdown\n"); s.recv(4096)
PY
  for _ in $(seq 120); do kill -0 "$QEMU_PID" 2>/dev/null || break; sleep 0.5; done
  kill "$QEMU_PID" 2>/dev/null || true
  wait "$QEMU_PID" 2>/dev/null || true
}

# The journal of the disk's last boot, with seconds since the kernel started.
disk_journal() {
  local disk="$1" out="$2" copy="$BOOT_WORK/journal.img"
  cp --sparse=always "$disk" "$copy"
  e2fsck -fy "$copy" >/dev/null 2>&1 || true
  rm -rf "$BOOT_WORK/journal"
  mkdir -p "$BOOT_WORK/journal"
  debugfs -R "rdump /var/log/journal $BOOT_WORK/journal" "$copy" >/dev/null 2>&1 || true
  journalctl -D "$BOOT_WORK/journal" -o short-monotonic --no-pager > "$out" 2>/dev/null || true
  cp "$copy" "$disk.replayed"
  rm -f "$copy"
}

boot_check() {
  local deb="$1" ovcsim="$2"
  boot_tools
  BOOT_WORK="${FURNACE_BOOT_WORK:-$(mktemp -d /tmp/furnacepanel-boot.XXXXXX)}"
  BOOT_SHOTS="${FURNACE_BOOT_SHOTS:-$repo/build-$ARCH/boot-shots}"
  rm -rf "$BOOT_SHOTS"
  mkdir -p "$BOOT_WORK" "$BOOT_SHOTS"
  local fail=0
  bcheck() { if eval "$2"; then echo "test-device: ok: $1"; else echo "test-device: FAILED: $1"; fail=1; fi; }
  ensure_bootroot
  step "installing the package into a fresh bootable root, making its disk"
  make_boot_disk "$BOOT_WORK/disk" "$deb" || die "could not make the boot disk"
  local disk="$BOOT_WORK/disk/disk.img"

  # 1. The panel at boot, the furnace on its line.
  step "boot 1 (panel): booting with the furnace simulator on the UART"
  cp --sparse=always "$disk" "$BOOT_WORK/panel.img"
  "$ovcsim" --speed 1 --answer-ms 20000 --quiet "ANSWER ack" \
    --scenario "$repo/tools/ovcsim/scenarios/device_boot.txt" > "$BOOT_WORK/ovcsim.log" 2>&1 &
  local sim=$! pty
  for _ in $(seq 100); do grep -q '^PTY ' "$BOOT_WORK/ovcsim.log" && break; sleep 0.1; done
  pty=$(sed -n 's/^PTY \(\/dev\/pts\/[0-9]*\).*/\1/p' "$BOOT_WORK/ovcsim.log" | head -n 1)
  [ -n "$pty" ] || die "the simulator did not start: $(cat "$BOOT_WORK/ovcsim.log")"
  boot_qemu panel "$BOOT_WORK/panel.img" "$pty" "$BOOT_WORK/disk"
  local first_painted="" n=0 stats taken=""
  while kill -0 "$sim" 2>/dev/null && kill -0 "$QEMU_PID" 2>/dev/null; do
    n=$((n + 1))
    stats=$(shot "$(printf 'panel-%03d' "$n")" 2>/dev/null) || stats=""
    if [ -z "$first_painted" ] && painted "$stats"; then
      first_painted=$(since_power_on)
      cp "$BOOT_SHOTS/$(printf 'panel-%03d' "$n").png" "$BOOT_SHOTS/first-painted.png"
      step "first painted panel $first_painted s after the emulated power-on ($stats)"
    fi
    for mark in "main menu" "process page"; do
      if grep -q "^ECHO boot: $mark" "$BOOT_WORK/ovcsim.log" && [[ "$taken" != *"$mark"* ]]; then
        sleep 5
        shot "${mark// /-}" >/dev/null
        taken="$taken|$mark"
        step "picture: $BOOT_SHOTS/${mark// /-}.png"
      fi
    done
    sleep 3
  done
  local simrc=0
  wait "$sim" || simrc=$?
  power_off
  grep -E '^(ECHO|PROBLEM|STATS|QUIT|CONNECTED|DISCONNECTED)' "$BOOT_WORK/ovcsim.log" || true
  disk_journal "$BOOT_WORK/panel.img" "$BOOT_WORK/panel.journal"
  local unit_start display
  unit_start=$(grep -m 1 -E 'Starting furnacepanel\.service' "$BOOT_WORK/panel.journal" \
    | sed -n 's/^\[ *\([0-9.]*\)\].*/\1/p')
  display=$(grep -m 1 -o 'furnacepanel: display [a-z;]*' "$BOOT_WORK/panel.journal" || true)
  bcheck "the simulator's scenario ran to its end (exit $simrc)" '[ "$simrc" = 0 ]'
  bcheck "the unit started the panel at boot on EGLFS (start script: \"$display\")" '[ "$display" = "furnacepanel: display eglfs" ]'
  bcheck "the panel painted the screen at boot" '[ -n "$first_painted" ]'
  local text
  text=$(ocr "$BOOT_SHOTS/main-menu.png" 2>/dev/null || true)
  echo "test-device: main menu reads: $text"
  bcheck "main menu with the furnace's temperature and clock" '[[ "$text" =~ [0-9]{2}:[0-9]{2} ]] && [[ "$text" =~ [0-9]+[[:space:]]*°?C ]]'
  bcheck "program started by the furnace's command: process page" 'grep -q "^ECHO boot: process page" "$BOOT_WORK/ovcsim.log" && [ -s "$BOOT_SHOTS/process-page.png" ]'
  # Debian has no Raspberry Pi GPIO library: the display button says so once and waits.
  bcheck "display button without its GPIO library: said once, not restarted" '[ "$(grep -c "GPIO library cannot be loaded" "$BOOT_WORK/panel.journal")" = 1 ] && ! grep -q "furnacepanel-displaybutton.service: Scheduled restart" "$BOOT_WORK/panel.journal"'
  echo "test-device: boot figures: emulated power-on to the unit's start ${unit_start:-?} s, to the first painted panel ${first_painted:-?} s"

  # 2. A silent furnace: the start-up picture stays, no reboot.
  step "boot 2 (silent): booting with nothing on the UART"
  cp --sparse=always "$disk" "$BOOT_WORK/silent.img"
  boot_qemu silent "$BOOT_WORK/silent.img" null "$BOOT_WORK/disk"
  first_painted="" n=0
  local deadline=$(( $(date +%s) + ${FURNACE_BOOT_WAIT:-900} ))
  while [ -z "$first_painted" ] && [ "$(date +%s)" -lt "$deadline" ] && kill -0 "$QEMU_PID" 2>/dev/null; do
    n=$((n + 1)); stats=$(shot silent-start 2>/dev/null) || stats=""
    painted "$stats" && first_painted=$(since_power_on)
    sleep 3
  done
  sleep 120
  local alive=0
  kill -0 "$QEMU_PID" 2>/dev/null && alive=1
  [ "$alive" = 1 ] && shot silent-after-2min >/dev/null
  power_off
  bcheck "silent furnace: start-up picture painted (${first_painted:-never} s)" '[ -n "$first_painted" ]'
  bcheck "silent furnace: no reboot within 2 minutes" '[ "$alive" = 1 ]'
  bcheck "silent furnace: the start-up picture stays" 'python3 "$repo/scripts/lib/bootcheck.py" same "$BOOT_SHOTS/silent-start.png" "$BOOT_SHOTS/silent-after-2min.png"'

  # 3. A program that ends at once at every start: the guard stops at the third boot.
  step "boot 3 (guard): a program that ends at once"
  cp --sparse=always "$disk" "$BOOT_WORK/guard.img"
  printf '#!/bin/sh\necho "furnacepanel: a program that ends at once" >&2\nexit 1\n' > "$BOOT_WORK/ends-at-once"
  disk_put "$BOOT_WORK/guard.img" "$BOOT_WORK/ends-at-once" /home/pi/Downloads/build/furnacepanel
  local boot ended text_guard=""
  for boot in 1 2 3; do
    boot_qemu "guard-$boot" "$BOOT_WORK/guard.img" null "$BOOT_WORK/disk"
    deadline=$(( $(date +%s) + ${FURNACE_BOOT_WAIT:-900} ))
    ended=0
    while [ "$(date +%s)" -lt "$deadline" ]; do
      kill -0 "$QEMU_PID" 2>/dev/null || { ended=1; break; }
      if [ "$boot" = 3 ]; then
        shot guard-screen >/dev/null 2>&1 || true
        text_guard=$(ocr "$BOOT_SHOTS/guard-screen.png" 2>/dev/null || true)
        [[ "$text_guard" == *"SERVICE NEEDED"* ]] && break
      fi
      sleep 5
    done
    step "guard boot $boot: $([ "$ended" = 1 ] && echo "rebooted after $(since_power_on) s" || echo "still running after $(since_power_on) s")"
    if [ "$boot" = 3 ]; then
      power_off
    elif [ "$ended" = 0 ]; then
      power_off; break
    fi
  done
  echo "test-device: guard screen reads: $text_guard"
  bcheck "the guard trips at the third boot (two reboots before)" '[ "$boot" = 3 ] && [ "$ended" = 0 ]'
  bcheck "the screen says why" '[[ "$text_guard" == *"SERVICE NEEDED"* ]] && [[ "$text_guard" == *"starts in a row"* ]]'
  disk_journal "$BOOT_WORK/guard.img" "$BOOT_WORK/guard.journal"
  bcheck "the start log holds the reason" 'disk_get "$BOOT_WORK/guard.img.replayed" /home/pi/furnacepanel-start.log | grep -q "on 3 starts in a row"'
  step "pictures kept in $BOOT_SHOTS"
  [ "$fail" = 0 ] || { echo "--- work folder kept: $BOOT_WORK"; return 1; }
  rm -rf "$BOOT_WORK"
}

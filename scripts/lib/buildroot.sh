# Shared by scripts/cross-build, scripts/package and scripts/test-device.
#
# The cross-build root is a Debian 12 "bookworm" amd64 system with the target
# architecture added, made once with mmdebstrap and kept outside the checkout:
#   $FURNACEPANEL_CACHE/buildroot-ARCH    the build root
#   $FURNACEPANEL_CACHE/debs              downloaded .debs of the build roots (reused)
#   $FURNACEPANEL_CACHE/debs-ARCH         downloaded .debs of the test roots
#   $FURNACEPANEL_CACHE/ccache            the compiler cache of the cross builds
# FURNACEPANEL_CACHE defaults to /var/cache/furnacepanel for root and to
# ${XDG_CACHE_HOME:-~/.cache}/furnacepanel for anyone else. On the host only
# mmdebstrap and arch-test (its check of a foreign architecture) are installed
# here; the host's binfmt_misc is never touched.

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
if [ -z "${FURNACEPANEL_CACHE:-}" ]; then
  if [ "$(id -u)" = 0 ]; then FURNACEPANEL_CACHE=/var/cache/furnacepanel
  else FURNACEPANEL_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/furnacepanel"; fi
fi
export FURNACEPANEL_CACHE
MIRROR="${FURNACEPANEL_MIRROR:-http://deb.debian.org/debian}"
SECURITY_MIRROR="${FURNACEPANEL_SECURITY_MIRROR:-http://deb.debian.org/debian-security}"

die() { echo "$(basename "$0"): $*" >&2; exit 1; }

# arm64 | armhf  ->  GNU triplet, qemu name
set_arch() {
  ARCH="$1"
  case "$ARCH" in
    arm64) TRIPLET=aarch64-linux-gnu; QEMU=aarch64 ;;
    armhf) TRIPLET=arm-linux-gnueabihf; QEMU=arm ;;
    *) die "unknown architecture '$ARCH' (arm64 or armhf)" ;;
  esac
  BUILDROOT="$FURNACEPANEL_CACHE/buildroot-$ARCH"
  BUILDDIR="$repo/build-$ARCH"
}

sources_list() {
  printf '%s\n' \
    "deb $MIRROR bookworm main" \
    "deb $MIRROR bookworm-updates main" \
    "deb $SECURITY_MIRROR bookworm-security main" \
    "deb $MIRROR bookworm-backports main"
}

# The panel's version as cmake/Version.cmake works it out from git:
# <project version>.<commits>+g<commit>; nothing without git.
furnace_version() {
  local base commits hash
  base=$(sed -n 's/^project(furnacepanel VERSION \([0-9.]*\).*/\1/p' "$repo/CMakeLists.txt")
  commits=$(git -C "$repo" rev-list --count HEAD 2>/dev/null) || return 0
  hash=$(git -C "$repo" rev-parse --short=7 HEAD 2>/dev/null) || return 0
  echo "$base.$commits+g$hash"
}

need_root() {
  [ "$(id -u)" = 0 ] || die "needs root (mmdebstrap, chroot and namespaces)"
  # mmdebstrap asks arch-test whether a foreign architecture's programs run.
  if ! command -v mmdebstrap >/dev/null || ! command -v arch-test >/dev/null; then
    echo "$(basename "$0"): installing mmdebstrap and arch-test"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends mmdebstrap arch-test \
      || { apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends mmdebstrap arch-test; }
  fi
}

# mmdebstrap options that keep every downloaded package in $FURNACEPANEL_CACHE/$1.
deb_cache_opts() {
  local dir="$FURNACEPANEL_CACHE/$1"
  mkdir -p "$dir"
  DEB_CACHE_OPTS=(
    --skip=download/empty --skip=essential/unlink
    --setup-hook='mkdir -p "$1"/var/cache/apt/archives/'
    --setup-hook="sync-in $dir /var/cache/apt/archives/"
    --customize-hook="sync-out /var/cache/apt/archives $dir"
  )
}

# Packages of the build root. Changing this list makes the next run rebuild it.
buildroot_packages() {
  local a="$ARCH"
  echo "build-essential crossbuild-essential-$a cmake ninja-build ccache pkg-config"
  echo "dpkg-dev file fakeroot lintian xz-utils python3"
  echo "qtbase5-dev-tools qttools5-dev-tools"
  echo "qtbase5-dev:$a libqt5serialport5-dev:$a libqt5charts5-dev:$a libqt5svg5-dev:$a qttools5-dev:$a"
  # The tests run here under emulation (scripts/test-device --full) and draw the
  # Asian translations: the CJK font the package depends on, as on the device.
  echo "fonts-noto-cjk"
  # The device check's display: a virtual X server the panel draws on with xcb.
  echo "xvfb"
}

# Creates the build root unless an up-to-date one exists.
ensure_buildroot() {
  need_root
  local want stamp="$BUILDROOT/.furnacepanel-stamp"
  want="$( (buildroot_packages; sources_list; echo qemu-user-static/bookworm-backports) | sha256sum | cut -c1-16)"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then return 0; fi
  echo "$(basename "$0"): creating the build root $BUILDROOT (a few minutes; cached afterwards)"
  deb_cache_opts debs
  local tmp="$BUILDROOT.new"
  rm -rf "$tmp"
  mkdir -p "$FURNACEPANEL_CACHE"
  # shellcheck disable=SC2046
  mmdebstrap --mode=root --variant=apt --architectures="amd64,$ARCH" \
    --include="$(buildroot_packages | tr ' \n' ',,' | sed 's/,*$//')" \
    "${DEB_CACHE_OPTS[@]}" \
    --customize-hook='chroot "$1" apt-get install -y -q --no-install-recommends -t bookworm-backports qemu-user-static' \
    --customize-hook="sync-out /var/cache/apt/archives $FURNACEPANEL_CACHE/debs" \
    --customize-hook='chroot "$1" apt-get clean' \
    bookworm "$tmp" - < <(sources_list) >&2 \
    || { rm -rf "$tmp"; die "could not create the build root"; }
  echo "$want" > "$tmp/.furnacepanel-stamp"
  rm -rf "$BUILDROOT"
  mv "$tmp" "$BUILDROOT"
}

# Runs CMD as root of a new user namespace whose ids 0-65535 are the host's own
# (only the host's root may write such a map; newuidmap is not needed), with its
# own mount and pid namespaces. Standard input is passed on.
#   in_userns CMD...
in_userns() {
  local fifo pid self
  fifo="$(mktemp -u /tmp/furnacepanel-ns.XXXXXX)"
  mkfifo "$fifo"
  unshare --user --mount --propagation private --pid --fork --kill-child -- \
    bash -c 'read -r _ < "$0"; rm -f "$0"; mount -t proc proc /proc; exec "$@"' "$fifo" "$@" <&0 &
  pid=$!
  self="$(readlink /proc/self/ns/user)"
  while [ "$(readlink "/proc/$pid/ns/user" 2>/dev/null)" = "$self" ]; do
    kill -0 "$pid" 2>/dev/null || { rm -f "$fifo"; wait "$pid"; return; }
    sleep 0.05
  done
  echo "0 0 65536" > "/proc/$pid/uid_map"
  echo "0 0 65536" > "/proc/$pid/gid_map"
  echo go > "$fifo"
  wait "$pid"
}

# Runs a command inside the build root, in a private mount namespace (no mount
# outlives it), with the checkout and the caches at the same paths as outside.
#   in_buildroot [--binfmt] CMD...
# --binfmt also registers the build root's qemu for the target architecture in a
# private user namespace's own binfmt_misc, so target programs run under
# emulation there (the host's binfmt_misc is left alone).
in_buildroot() {
  local binfmt=0
  if [ "${1:-}" = --binfmt ]; then binfmt=1; shift; fi
  mkdir -p "$FURNACEPANEL_CACHE/ccache"
  local ns=(unshare --mount --propagation private --fork --pid --mount-proc --)
  [ "$binfmt" = 1 ] && ns=(in_userns)
  "${ns[@]}" bash -s -- "$BUILDROOT" "$repo" "$FURNACEPANEL_CACHE" "$binfmt" "$QEMU" "$@" <<'INNER'
set -euo pipefail
root="$1" repo="$2" cache="$3" binfmt="$4" qemu="$5"; shift 5
# The root's own /tmp first: a checkout below /tmp is then mounted on top of it.
mount -t tmpfs tmpfs "$root/tmp"
mkdir -p "$root$repo" "$root/var/cache/furnacepanel-ccache"
mount --bind "$repo" "$root$repo"
mount --bind "$cache/ccache" "$root/var/cache/furnacepanel-ccache"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev" 2>/dev/null || mount --bind /dev "$root/dev"
if [ "$binfmt" = 1 ]; then
  . "$repo/scripts/lib/binfmt.sh"
  register_qemu "$root/usr/bin" "$qemu"
fi
export CCACHE_DIR=/var/cache/furnacepanel-ccache CCACHE_BASEDIR="$repo" HOME=/root LC_ALL=C.UTF-8
exec chroot "$root" /usr/bin/env -C "$repo" "$@"
INNER
}

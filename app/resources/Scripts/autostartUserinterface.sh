#!/bin/sh
# Start script of the furnace panel, run by the machine's start-up.
#
# Before the panel starts, an update that the unpack script
# "decode_and_unzip_lin.py" left half-way (power cut, kill) is finished or
# undone, so that a complete program always starts, the old or the new one. A
# new program is on trial until it has proven itself in service: started with
# the stamp of "update_pending" in FURNACEPANEL_TRIAL, it writes that stamp into
# "update_healthy" once it has answered the furnace for half an hour or seen a
# firing to its end. Until then the previous program, its translations and its
# touch driver stay saved as NAME_<stamp>, and every start that ends (a crash,
# or a hang that the service manager's watchdog ended) counts as a failed start;
# after MAX_SHORT_RUNS failed starts they are put back. A furnace that is silent
# or switched off is not the program's fault: a power cut counts only when it
# came before the program had run UP_SECONDS. Every state file is checked before
# it is used; one that is not what the scripts wrote gives the new program up.
# A move or removal that fails stops the update work of this boot: the marks
# stay, the old program starts.
#
# If the panel ends within SHORT_RUN_SECONDS on MAX_SHORT_RUNS starts in a row
# with no update on trial, the device is not rebooted again: the reason goes to
# the console, to START_LOG and onto the display (a text console of its own,
# brought to the front), and the script waits for service.
#
# Exit status 75 asks the service manager to start the script again (the unit's
# RestartForceExitStatus=): when no display device came within DISPLAY_WAIT
# seconds, or when the machine could not be rebooted. The reason is in START_LOG.
DOWNLOADS=/home/pi/Downloads

# --- Display -----------------------------------------------------------------
# The settings live in SETTINGS (also read by furnacepanel.service), where a
# service technician can see and change them; these are the defaults when the
# file is missing (a device updated over the serial line only).
SETTINGS=/etc/default/furnacepanel
QT_QPA_PLATFORM=
FURNACE_KMS_DEVICE=
FURNACE_DISPLAY_SIZE=800x480
FURNACE_ROTATION=0
FURNACE_TOUCH=libinput
DRM=/sys/class/drm
KMS_CONFIG=/home/pi/.furnacepanel-kms.json
DISPLAY_MANAGER=/etc/systemd/system/display-manager.service
SESSIONS=/run/user
X11_SOCKETS=/tmp/.X11-unix
if [ -r "$SETTINGS" ] && sh -n "$SETTINGS" 2>/dev/null; then
    set -a
    . "$SETTINGS"
    set +a
elif [ -e "$SETTINGS" ]; then
    echo "furnacepanel: $SETTINGS cannot be read; the display is chosen by default" >&2
fi

# Prints the KMS card and output ("/dev/dri/card1 DSI1") of the connected
# display, the panel's own (DSI, DPI) before any other.
kms_output() {
    for status in "$DRM"/card*-DSI-*/status "$DRM"/card*-DPI-*/status "$DRM"/card*-*/status; do
        [ -r "$status" ] || continue
        [ "$(cat "$status")" = connected ] || continue
        connector=${status%/status}
        connector=${connector##*/}
        card=${connector%%-*}
        # Qt names an output by its type and number: HDMI-A-1 is HDMI1, DSI-1 is
        # DSI1, DP-1 is DisplayPort1; Qt 5.15 has no name for DPI (UNKNOWN1).
        name=$(printf '%s\n' "${connector#*-}" | sed 's/^DPI-/UNKNOWN-/; s/^DP-/DisplayPort-/; s/-[A-Z]-/-/; s/-//g')
        [ -n "$FURNACE_KMS_DEVICE" ] && [ "$FURNACE_KMS_DEVICE" != "/dev/dri/$card" ] && continue
        printf '/dev/dri/%s %s\n' "$card" "$name"
        return 0
    done
    return 1
}

# On a desktop image (a display manager is enabled) waits up to a minute for the
# user's Wayland or X11 session and names it in WAYLAND_DISPLAY or DISPLAY.
desktop_session() {
    [ -e "$DISPLAY_MANAGER" ] || return 1
    runtime=${XDG_RUNTIME_DIR:-$SESSIONS/$(id -u)}
    waited=0
    while [ "$waited" -lt 60 ]; do
        for socket in "$runtime"/wayland-[0-9]*; do
            [ -S "$socket" ] || continue
            export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="${socket##*/}"
            return 0
        done
        for socket in "$X11_SOCKETS"/X[0-9]*; do
            [ -S "$socket" ] || continue
            export DISPLAY=":${socket##*/X}"
            return 0
        done
        sleep 1
        waited=$((waited + 1))
    done
    return 1
}

# Chooses how the panel draws: the platform the settings name; else inside a
# running desktop session (Wayland or X11); else EGLFS on the KMS display;
# else the framebuffer (linuxfb).
choose_display() {
    export QT_QPA_EGLFS_FORCE888=1 QT_QPA_EGLFS_HIDECURSOR=1
    case "$FURNACE_ROTATION" in
        90|180) export QT_QPA_EGLFS_ROTATION="$FURNACE_ROTATION" ;;
        270) export QT_QPA_EGLFS_ROTATION=-90 ;;
    esac
    # libinput does not turn the touch with the picture; evdev does.
    if [ "$FURNACE_TOUCH" = evdev ] || [ "$FURNACE_ROTATION" != 0 ]; then
        export QT_QPA_EGLFS_NO_LIBINPUT=1 QT_QPA_FB_NO_LIBINPUT=1
        export QT_QPA_EVDEV_TOUCHSCREEN_PARAMETERS="rotate=$FURNACE_ROTATION"
    fi
    if [ -z "$QT_QPA_PLATFORM" ]; then
        if [ -n "${WAYLAND_DISPLAY:-}${DISPLAY:-}" ] || desktop_session; then
            # Wayland, or X11 through the session's XWayland or X server.
            QT_QPA_PLATFORM=xcb
            [ -n "${WAYLAND_DISPLAY:-}" ] && QT_QPA_PLATFORM="wayland;xcb"
        elif output=$(kms_output); then
            QT_QPA_PLATFORM=eglfs
            export QT_QPA_EGLFS_INTEGRATION=eglfs_kms QT_QPA_EGLFS_KMS_CONFIG="$KMS_CONFIG"
            printf '{ "device": "%s", "hwcursor": false,\n  "outputs": [ { "name": "%s", "mode": "%s" } ] }\n' \
                "${output% *}" "${output#* }" "$FURNACE_DISPLAY_SIZE" > "$KMS_CONFIG.tmp" \
                && mv -f "$KMS_CONFIG.tmp" "$KMS_CONFIG"
        else
            QT_QPA_PLATFORM=linuxfb
        fi
    fi
    export QT_QPA_PLATFORM
    echo "furnacepanel: display $QT_QPA_PLATFORM" >&2
}

START_LOG=/home/pi/furnacepanel-start.log
SCREEN_TTY=/dev/tty8
DISPLAY_WAIT=120
DISPLAY_DEVICES='/dev/dri/card* /dev/fb0'

# Notes a reason for the service technician: on the console (standard error)
# and in START_LOG, of which the last 200 lines are kept.
log_reason() {
    message="$(date '+%Y-%m-%d %H:%M:%S') furnacepanel: $1"
    printf '\n%s\n' "$message" >&2
    { tail -n 199 "$START_LOG" 2>/dev/null; printf '%s\n' "$message"; } > "$START_LOG.tmp" \
        && mv -f "$START_LOG.tmp" "$START_LOG"
    sync
}

# Puts a text on the display where the panel would be: on the text console
# SCREEN_TTY (no login runs there, and it is in text mode whatever the panel
# left behind), cleared, never blanked, then brought to the front. Writing needs
# the tty group (the unit's SupplementaryGroups=); switching needs no more, since
# a session of its own may switch to its own terminal.
show_on_screen() {
    [ -w "$SCREEN_TTY" ] || return 1
    printf '\033[H\033[2J\033[9;0]\033[?25l\n%s\n' "$1" > "$SCREEN_TTY" 2>/dev/null || return 1
    command -v python3 >/dev/null || return 0
    python3 -c '
import fcntl, os, sys
try:
    os.setsid()
except OSError:  # a process group leader: a child of it starts the session
    if os.fork():
        os._exit(0)
    os.setsid()
fd = os.open(sys.argv[1], os.O_WRONLY)
number = int(sys.argv[1].rsplit("tty", 1)[1])
fcntl.ioctl(fd, 0x5606, number)  # VT_ACTIVATE
' "$SCREEN_TTY" </dev/null >/dev/null 2>&1
    return 0
}

# The display's device (a DRM card or the framebuffer) comes with its driver,
# which may be late at boot. Not needed when the panel draws in a desktop session.
wait_for_display() {
    case "${QT_QPA_PLATFORM:-}" in xcb*|wayland*|offscreen*|vnc*) return 0 ;; esac
    [ -z "${WAYLAND_DISPLAY:-}${DISPLAY:-}" ] || return 0
    waited=0
    # Any one of them (the names are patterns).
    # shellcheck disable=SC2086
    until [ -n "$(ls -d $DISPLAY_DEVICES 2>/dev/null)" ]; do
        if [ "$waited" -ge "$DISPLAY_WAIT" ]; then
            log_reason "no display device ($DISPLAY_DEVICES) after $waited s: the display's driver did not start. Check the display's cable and the display driver in the boot configuration (journalctl -k names the drivers). The start is tried again."
            exit 75
        fi
        sleep 1
        waited=$((waited + 1))
    done
}
wait_for_display
choose_display

MAX_SHORT_RUNS=3
SHORT_RUN_SECONDS=30
UP_SECONDS=30
SHORT_RUNS=/home/pi/.furnacepanel-short-runs
STAGING="$DOWNLOADS/update_new"
READY="$DOWNLOADS/update_ready"
PENDING="$DOWNLOADS/update_pending"
BOOTS="$DOWNLOADS/update_boots"
HEALTHY="$DOWNLOADS/update_healthy"
# What an update saves as NAME_<stamp> until its program is kept: the program,
# its translations and the touch driver.
SAVED_NAMES="build translations ssd254x"
BOOT_ID=/proc/sys/kernel/random/boot_id
RUN_DIR="$DOWNLOADS/build"
ON_TRIAL=

# A small state file: its data is on the disk before the rename, the rename after.
write_state() {
    printf '%s\n' "$2" > "$1.tmp" && sync "$1.tmp" && mv -f "$1.tmp" "$1" && sync "$DOWNLOADS"
}

# Prints a state file's text when it is a regular file (not a link) of one
# short line; fails for anything else.
read_state() {
    [ -f "$1" ] && [ ! -L "$1" ] || return 1
    state=$(head -c 100 "$1") || return 1
    case $state in *"
"*) return 1 ;; esac
    printf '%s\n' "$state"
}

# True when $1 is a number of 1 to $2 digits.
valid_number() {
    case $1 in ''|*[!0-9]*) return 1 ;; esac
    [ "${#1}" -le "$2" ]
}

# The unpack script saved the old folders as NAME_<stamp> and left the complete
# archive in the staging folder: move the rest of it in.
finish_swap() {
    stamp=$1
    write_state "$PENDING" "$stamp" || return 1
    for entry in "$STAGING"/* "$STAGING"/.[!.]*; do
        [ -e "$entry" ] || [ -L "$entry" ] || continue
        name=${entry##*/}
        case " $SAVED_NAMES " in
            *" $name "*)
                if [ -e "$DOWNLOADS/$name" ] || [ -L "$DOWNLOADS/$name" ]; then
                    rm -rf "$DOWNLOADS/${name}_$stamp" && mv "$DOWNLOADS/$name" "$DOWNLOADS/${name}_$stamp" || return 1
                fi
                if ! mv "$entry" "$DOWNLOADS/$name"; then
                    mv "$DOWNLOADS/${name}_$stamp" "$DOWNLOADS/$name"
                    return 1
                fi
                ;;
            *)
                rm -rf "$DOWNLOADS/$name" && mv "$entry" "$DOWNLOADS/$name" || return 1
                ;;
        esac
    done
    sync
}

# The newest saved release with a program (the folder names sort by time).
newest_saved() {
    found=
    for saved in "$DOWNLOADS"/build_*; do
        valid_number "${saved##*/build_}" 20 && [ -f "$saved/furnacepanel" ] && found=$saved
    done
    [ -n "$found" ] && printf '%s\n' "$found"
}

# Puts the previous release (NAME_<stamp>) back in place of the new one. Without
# a readable stamp, the newest saved release is the previous one.
roll_back() {
    stamp=$1
    if ! valid_number "$stamp" 20 || { [ ! -f "$DOWNLOADS/build_$stamp/furnacepanel" ] && [ ! -d "$DOWNLOADS/rejected_build" ]; }; then
        stamp=$(newest_saved) && stamp=${stamp##*/build_} || stamp=
    fi
    # Only a complete release goes back (or the rest of one, when a roll-back was cut short).
    if [ -n "$stamp" ]; then
        for name in $SAVED_NAMES; do
            [ -d "$DOWNLOADS/${name}_$stamp" ] && [ ! -L "$DOWNLOADS/${name}_$stamp" ] || continue
            rm -rf "$DOWNLOADS/rejected_$name" || return 1
            if [ -e "$DOWNLOADS/$name" ] || [ -L "$DOWNLOADS/$name" ]; then
                mv "$DOWNLOADS/$name" "$DOWNLOADS/rejected_$name" || return 1
            fi
            if ! mv "$DOWNLOADS/${name}_$stamp" "$DOWNLOADS/$name"; then
                mv "$DOWNLOADS/rejected_$name" "$DOWNLOADS/$name"
                return 1
            fi
        done
    fi
    sync
    rm -rf "$PENDING" "$BOOTS" "$HEALTHY" || return 1
    sync
    rm -rf "$DOWNLOADS"/rejected_*
    sync
}

# The new program has proven itself: the previous release is no longer needed.
healthy() {
    pending=$(read_state "$PENDING") && valid_number "$pending" 20 && [ "$(read_state "$HEALTHY")" = "$pending" ]
}
confirm() {
    stamp=$(read_state "$PENDING") || return
    rm -rf "$PENDING" "$BOOTS" || return
    sync
    for name in $SAVED_NAMES; do
        rm -rf "$DOWNLOADS/${name}_$stamp"
    done
    rm -rf "$HEALTHY"
    sync
}

# The old program: the one in "build", or a saved one when there is none (a
# roll-back cut short) or a roll-back could not finish.
run_saved() {
    saved=$1
    [ -n "$saved" ] || saved=$(newest_saved)
    [ -n "$saved" ] && [ -f "$saved/furnacepanel" ] && RUN_DIR=$saved
}

# Gives the new program up: the reason to the console, the previous release back.
give_up() {
    echo "furnacepanel: the new program is given up ($1); the previous one is put back" >&2
    roll_back "$2" && return 0
    run_saved "$DOWNLOADS/build_$2" || run_saved ""
    return 1
}

# The count of failed starts of the new program in "update_boots": "COUNT", or
# "COUNT BOOT PHASE" while a start runs (the boot's id; "start" until it has run
# UP_SECONDS, then "up"). Sets count, mark_boot and mark_phase.
read_boots() {
    count=0 mark_boot= mark_phase=
    [ -e "$BOOTS" ] || [ -L "$BOOTS" ] || return 0
    boots=$(read_state "$BOOTS") || return 1
    case $boots in *[!0-9a-z\ -]*) return 1 ;; esac
    count=${boots%% *}
    if [ "$count" != "$boots" ]; then
        mark_boot=${boots#* }
        mark_phase=${mark_boot#* }
        mark_boot=${mark_boot%% *}
        case $mark_phase in start|up) ;; *) return 1 ;; esac
        [ -n "$mark_boot" ] || return 1
    fi
    valid_number "$count" 2
}

# Before each start of a new program on trial: a start that ended unseen in this
# boot (the service manager ended it) or that the machine never got past
# counts, a power cut once the program was up does not.
begin_trial() {
    stamp=$(read_state "$PENDING") && valid_number "$stamp" 20 || { give_up "update_pending is damaged" ""; return; }
    [ -f "$DOWNLOADS/build/furnacepanel" ] || { give_up "no program" "$stamp"; return; }
    read_boots || { give_up "update_boots is damaged" "$stamp"; return; }
    # Only a file can be the program's proof; anything else would keep it from writing one.
    if { [ -e "$HEALTHY" ] || [ -L "$HEALTHY" ]; } && ! read_state "$HEALTHY" >/dev/null; then
        rm -rf "$HEALTHY"
    fi
    if [ -n "$mark_boot" ] && { [ "$mark_boot" = "$this_boot" ] || [ "$mark_phase" = start ]; }; then
        count=$((count + 1))
    fi
    if [ "$count" -ge "$MAX_SHORT_RUNS" ]; then
        give_up "$count failed starts" "$stamp"
        return
    fi
    write_state "$BOOTS" "$count $this_boot start" && ON_TRIAL=$stamp
}

# Without an update on trial, what an interrupted confirmation or roll-back left
# behind goes: saved and rejected releases, a stale count or health mark.
clean_leftovers() {
    [ ! -e "$PENDING" ] && [ ! -L "$PENDING" ] && [ -f "$DOWNLOADS/build/furnacepanel" ] || return 0
    for entry in "$DOWNLOADS"/build_* "$DOWNLOADS"/translations_* "$DOWNLOADS"/ssd254x_* "$DOWNLOADS"/rejected_* \
        "$HEALTHY" "$BOOTS"; do
        [ -e "$entry" ] || [ -L "$entry" ] || continue
        rm -rf "$entry"
        cleaned=1
    done
    [ -z "${cleaned:-}" ] || sync
}

recover() {
    # Left by an unpack that was cut short; the update is not running now.
    rm -rf "$DOWNLOADS/build.zip" "$DOWNLOADS/build.zip.sig" "$PENDING.tmp" "$BOOTS.tmp" "$READY.tmp" || return 1
    if [ -d "$STAGING" ] && [ ! -L "$STAGING" ]; then
        if stamp=$(read_state "$READY") && valid_number "$stamp" 20; then
            finish_swap "$stamp" || return 1
        fi
        # Complete and moved in, or never complete: either way it is done with.
        rm -rf "$READY" && sync && rm -rf "$STAGING" || return 1
        sync
    fi
    rm -rf "$READY" "$STAGING" || return 1
    # Proven, and then switched off before the confirmation.
    healthy && confirm
    # Still no program (a roll-back or a swap cut short): take the newest saved one.
    if [ ! -f "$DOWNLOADS/build/furnacepanel" ]; then
        run_saved "" || return 0
        stamp=${RUN_DIR##*/build_}
        rm -rf "$DOWNLOADS/build" && mv "$RUN_DIR" "$DOWNLOADS/build" || return 1
        RUN_DIR="$DOWNLOADS/build"
        for name in $SAVED_NAMES; do
            [ "$name" != build ] && [ -d "$DOWNLOADS/${name}_$stamp" ] || continue
            rm -rf "$DOWNLOADS/$name" && mv "$DOWNLOADS/${name}_$stamp" "$DOWNLOADS/$name" || return 1
        done
        rm -rf "$PENDING" "$BOOTS" || return 1
        sync
    fi
    if [ -e "$PENDING" ] || [ -L "$PENDING" ]; then
        begin_trial || return 1
    fi
    clean_leftovers
}

# Runs beside the new program: keeps it once it has proven itself, and notes
# when it has been up long enough that a power cut is not held against it.
watch_trial() {
    waited=0
    while :; do
        sleep 2
        waited=$((waited + 2))
        healthy && { confirm; return; }
        if [ "$waited" -ge "$UP_SECONDS" ] && [ -z "${up:-}" ]; then
            write_state "$BOOTS" "$count $this_boot up"
            up=1
        fi
    done
}

# The panel, named to the service manager's watchdog as the process that pings
# it (this script stays the unit's main process).
run_panel() {
    if [ -n "${WATCHDOG_USEC:-}" ]; then
        sh -c 'exec env WATCHDOG_PID=$$ ./furnacepanel'
    else
        ./furnacepanel
    fi
}

# --- Boot-loop guard ---------------------------------------------------------
uptime_seconds() { cut -d. -f1 /proc/uptime; }

# Called when the panel has ended (its exit status in $exit_status). Counts the runs
# shorter than SHORT_RUN_SECONDS in a row that were no update's trial; after
# MAX_SHORT_RUNS of them rebooting cannot help: the reason goes to the console,
# to START_LOG and onto the display, and the script waits, so that the device
# can be serviced. A run of SHORT_RUN_SECONDS starts the count afresh.
guard_boot_loop() {
    ran=$(( $(uptime_seconds) - started ))
    if [ -n "$trial" ] || [ "$ran" -ge "$SHORT_RUN_SECONDS" ]; then
        rm -f "$SHORT_RUNS"
        return 0
    fi
    count=$(read_state "$SHORT_RUNS") && valid_number "$count" 2 || count=0
    count=$((count + 1))
    if ! write_state "$SHORT_RUNS" "$count" 2>/dev/null; then
        # A count that cannot be kept (a full card) would never trip: stop now.
        rm -f "$SHORT_RUNS.tmp" 2>/dev/null
        why="the count of short runs cannot be written to $SHORT_RUNS (is the card full?)"
        what="The memory card is full or cannot be written: free space below /home/pi
  (old logs, downloads) or replace the card."
    elif [ "$count" -lt "$MAX_SHORT_RUNS" ]; then
        return 0
    else
        why="on $count starts in a row"
        what="The panel program or its display does not start. Look at the panel's messages
  (journalctl -u furnacepanel) and at the display settings ($SETTINGS);
  reinstall the panel if its program is damaged."
    fi
    log_reason "the panel ended after $ran s (exit status $exit_status, display $QT_QPA_PLATFORM); $why; the device is not restarted again. Its messages: journalctl -u furnacepanel. Display settings: $SETTINGS. After the repair: sudo systemctl restart furnacepanel"
    show_on_screen "  FURNACE PANEL STOPPED - SERVICE NEEDED

  The panel program ended within $SHORT_RUN_SECONDS s of its start ($why;
  last: after $ran s, exit status $exit_status, display $QT_QPA_PLATFORM).
  The device is not restarted again, so that it can be serviced.

  $what

  Log in as pi (keyboard: Alt+F2, or over the network) and see:
    $START_LOG
    journalctl -u furnacepanel
  After the repair: sudo systemctl restart furnacepanel (or switch off and on)."
    wait_for_service
}

# Waits for good. Under a service manager that watches the panel, it is told
# that the unit is up and its watchdog is pinged meanwhile, so that it does not
# start the script again and again.
wait_for_service() {
    if [ -n "${NOTIFY_SOCKET:-}" ] && command -v python3 >/dev/null; then
        exec python3 -c '
import os, socket, time
address = os.environ["NOTIFY_SOCKET"]
if address.startswith("@"):
    address = "\0" + address[1:]
usec = os.environ.get("WATCHDOG_USEC", "")
interval = max(int(usec) / 2e6, 0.1) if usec.isdigit() and int(usec) > 0 else 3600
tell = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
message = b"READY=1\nSTATUS=waiting for service: the panel keeps ending at once"
while True:
    try:
        tell.sendto(message, address)
    except OSError:
        pass
    message = b"WATCHDOG=1"
    time.sleep(interval)
'
    fi
    while :; do sleep 3600; done
}

this_boot=$(tr -cd '0-9a-z-' < "$BOOT_ID" 2>/dev/null)
[ -n "$this_boot" ] || this_boot=unknown
recover
[ -f "$RUN_DIR/furnacepanel" ] || run_saved ""

# sudo -n: never a password prompt; the package allows exactly these commands.
cd /home/pi/Downloads/ssd254x/ && sudo -n insmod /home/pi/Downloads/ssd254x/ssd254x.ko
cd "$RUN_DIR" || exit 1
chmod +x furnacepanel
trial=$ON_TRIAL
started=$(uptime_seconds)
# A run of SHORT_RUN_SECONDS starts the count of short runs afresh, however it
# ends later (a power cut never reaches the guard).
(sleep "$SHORT_RUN_SECONDS" && rm -f "$SHORT_RUNS" && sync) </dev/null >/dev/null 2>&1 &
clearer=$!
# The panel's own messages go to the journal only, the console stays readable.
if [ -n "$ON_TRIAL" ]; then
    # On trial the program runs beside its watcher; it keeps the console as its
    # input (a job in the background would get /dev/null), if there is one.
    command exec 3<&0 2>/dev/null || exec 3</dev/null
    (
        FURNACEPANEL_TRIAL=$ON_TRIAL
        export FURNACEPANEL_TRIAL
        run_panel
    ) <&3 3<&- 2>&1 &
    panel=$!
    watch_trial </dev/null >/dev/null 2>&1 &
    watcher=$!
    wait "$panel"
    exit_status=$?
    kill "$watcher" 2>/dev/null
    wait "$watcher" 2>/dev/null
    cd "$DOWNLOADS" 2>/dev/null
    if healthy; then
        confirm
    elif [ "$(read_state "$PENDING")" = "$ON_TRIAL" ]; then
        count=$((count + 1))
        write_state "$BOOTS" "$count"
        echo "furnacepanel: the new program ended on trial (exit status $exit_status): failed start $count of $MAX_SHORT_RUNS" >&2
    fi
else
    run_panel 2>&1
    exit_status=$?
    cd "$DOWNLOADS" 2>/dev/null
fi
kill "$clearer" 2>/dev/null
guard_boot_loop
sudo -n reboot && exit 0
# Without a reboot the furnace would be left without a panel: the service
# manager starts the script again (exit status 75), and the guard still counts.
log_reason "the machine could not be rebooted (sudo -n reboot failed: is /etc/sudoers.d/furnacepanel installed?); the panel is started again without a reboot"
exit 75

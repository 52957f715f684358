#!/bin/sh
# Start script of the furnace panel, run by the machine's start-up.
#
# Before the panel starts, an update that the unpack script
# "decode_and_unzip_lin.py" left half-way (power cut, kill) is finished or
# undone, so that a complete program always starts, the old or the new one. A
# new program is on trial until it reports itself healthy: started with the
# stamp of "update_pending" in FURNACEPANEL_TRIAL, it writes that stamp into
# "update_healthy" once it has shown its window and talked with the furnace.
# One that has not done so within CONFIRM_SECONDS is ended and counts as a
# failed start; after MAX_SHORT_RUNS failed starts the previous program and
# translations are put back. A move or removal that fails
# stops the update work of this boot: the marks stay, the old program starts.
#
# If the panel ends within SHORT_RUN_SECONDS on MAX_SHORT_RUNS starts in a row
# with no update on trial, the device is not rebooted again: the reason goes to
# the console and to START_LOG, and the script waits for service.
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
choose_display

CONFIRM_SECONDS=120
MAX_SHORT_RUNS=3
SHORT_RUN_SECONDS=30
SHORT_RUNS=/home/pi/.furnacepanel-short-runs
START_LOG=/home/pi/furnacepanel-start.log
STAGING="$DOWNLOADS/update_new"
READY="$DOWNLOADS/update_ready"
PENDING="$DOWNLOADS/update_pending"
BOOTS="$DOWNLOADS/update_boots"
HEALTHY="$DOWNLOADS/update_healthy"
RUN_DIR="$DOWNLOADS/build"
ON_TRIAL=

# A small state file: its data is on the disk before the rename, the rename after.
write_state() {
    printf '%s\n' "$2" > "$1.tmp" && sync "$1.tmp" && mv -f "$1.tmp" "$1" && sync "$DOWNLOADS"
}

# The unpack script saved the old folders as NAME_<stamp> and left the complete
# archive in the staging folder: move the rest of it in.
finish_swap() {
    stamp=$(cat "$READY") && [ -n "$stamp" ] && write_state "$PENDING" "$stamp" || return 1
    for entry in "$STAGING"/* "$STAGING"/.[!.]*; do
        [ -e "$entry" ] || continue
        name=${entry##*/}
        if [ "$name" = build ] || [ "$name" = translations ]; then
            if [ -e "$DOWNLOADS/$name" ]; then
                rm -rf "$DOWNLOADS/${name}_$stamp" && mv "$DOWNLOADS/$name" "$DOWNLOADS/${name}_$stamp" || return 1
            fi
            if ! mv "$entry" "$DOWNLOADS/$name"; then
                mv "$DOWNLOADS/${name}_$stamp" "$DOWNLOADS/$name"
                return 1
            fi
        else
            rm -rf "$DOWNLOADS/$name" && mv "$entry" "$DOWNLOADS/$name" || return 1
        fi
    done
    sync
}

# Puts the previous release (NAME_<stamp>) back in place of the new one.
roll_back() {
    stamp=$(cat "$PENDING") || return 1
    for name in build translations; do
        [ -d "$DOWNLOADS/${name}_$stamp" ] || continue
        [ "$name" = translations ] || [ -f "$DOWNLOADS/build_$stamp/furnacepanel" ] || continue
        rm -rf "$DOWNLOADS/rejected_$name" || return 1
        if [ -e "$DOWNLOADS/$name" ]; then
            mv "$DOWNLOADS/$name" "$DOWNLOADS/rejected_$name" || return 1
        fi
        if ! mv "$DOWNLOADS/${name}_$stamp" "$DOWNLOADS/$name"; then
            mv "$DOWNLOADS/rejected_$name" "$DOWNLOADS/$name"
            return 1
        fi
    done
    sync
    rm -f "$PENDING" "$BOOTS" "$HEALTHY" || return 1
    sync
    rm -rf "$DOWNLOADS/rejected_build" "$DOWNLOADS/rejected_translations"
    sync
}

# The new program has reported itself healthy: the previous release is no longer needed.
healthy() {
    [ -f "$PENDING" ] && [ -f "$HEALTHY" ] && [ "$(cat "$HEALTHY" 2>/dev/null)" = "$(cat "$PENDING" 2>/dev/null)" ]
}
confirm() {
    stamp=$(cat "$PENDING" 2>/dev/null) || return
    rm -f "$PENDING" "$BOOTS" || return
    sync
    rm -rf "$DOWNLOADS/build_$stamp" "$DOWNLOADS/translations_$stamp"
    rm -f "$HEALTHY"
    sync
}

# Runs beside the new program: confirms it once it is healthy, or ends it.
watch_trial() {
    waited=0
    while [ "$waited" -lt "$CONFIRM_SECONDS" ]; do
        sleep 1
        waited=$((waited + 1))
        healthy && { confirm; return; }
    done
    kill "$1" 2>/dev/null && sleep 5 && kill -9 "$1" 2>/dev/null
}

# The old program: the one in "build", or a saved one when there is none (a
# roll-back cut short) or a roll-back could not finish.
run_saved() {
    saved=$1
    [ -n "$saved" ] || saved=$(ls -d "$DOWNLOADS"/build_* 2>/dev/null | sort | tail -n 1)
    [ -n "$saved" ] && [ -f "$saved/furnacepanel" ] && RUN_DIR=$saved
}

recover() {
    # Left by an unpack that was cut short; the update is not running now.
    rm -f "$DOWNLOADS/build.zip" "$DOWNLOADS/build.zip.sig" "$PENDING.tmp" "$BOOTS.tmp" "$READY.tmp" || return 1
    if [ -d "$STAGING" ]; then
        if [ -f "$READY" ]; then
            finish_swap || return 1
        fi
        # Complete and moved in, or never complete: either way it is done with.
        rm -f "$READY" && sync && rm -rf "$STAGING" || return 1
        sync
    fi
    rm -f "$READY" || return 1
    # Healthy, and then switched off before the confirmation.
    healthy && confirm
    if [ -f "$PENDING" ] && [ "$(cat "$BOOTS" 2>/dev/null || echo 0)" -ge "$MAX_SHORT_RUNS" ]; then
        roll_back || { run_saved "$DOWNLOADS/build_$(cat "$PENDING")"; return 1; }
    fi
    # Still no program (a roll-back cut short): take the newest saved one.
    if [ ! -f "$DOWNLOADS/build/furnacepanel" ]; then
        run_saved "" || return 0
        stamp=${RUN_DIR##*/build_}
        rm -rf "$DOWNLOADS/build" && mv "$RUN_DIR" "$DOWNLOADS/build" || return 1
        RUN_DIR="$DOWNLOADS/build"
        if [ -d "$DOWNLOADS/translations_$stamp" ]; then
            rm -rf "$DOWNLOADS/translations" && mv "$DOWNLOADS/translations_$stamp" "$DOWNLOADS/translations" \
                || return 1
        fi
        rm -f "$PENDING" "$BOOTS" || return 1
        sync
    fi
}

# --- Boot-loop guard ---------------------------------------------------------
uptime_seconds() { cut -d. -f1 /proc/uptime; }

# Called when the panel has ended (its exit status in $exit_status). Counts the runs
# shorter than SHORT_RUN_SECONDS in a row that were no update's trial; after
# MAX_SHORT_RUNS of them rebooting cannot help: the reason goes to the console
# (standard error) and to START_LOG (its last 200 lines kept), and the script
# waits, so that the device can be serviced. A long run starts the count afresh.
guard_boot_loop() {
    ran=$(( $(uptime_seconds) - started ))
    if [ -n "$trial" ] || [ "$ran" -ge "$SHORT_RUN_SECONDS" ]; then
        rm -f "$SHORT_RUNS"
        return 0
    fi
    count=$(cat "$SHORT_RUNS" 2>/dev/null)
    case "$count" in ''|*[!0-9]*) count=0 ;; esac
    count=$((count + 1))
    write_state "$SHORT_RUNS" "$count"
    [ "$count" -lt "$MAX_SHORT_RUNS" ] && return 0
    message="$(date '+%Y-%m-%d %H:%M:%S') furnacepanel: the panel ended after $ran s (exit status $exit_status, display $QT_QPA_PLATFORM) on $count starts in a row; the device is not restarted again. Its messages: journalctl -u furnacepanel. Display settings: $SETTINGS. After the repair: sudo systemctl restart furnacepanel"
    printf '\n%s\n' "$message" >&2
    { tail -n 199 "$START_LOG" 2>/dev/null; printf '%s\n' "$message"; } > "$START_LOG.tmp" \
        && mv -f "$START_LOG.tmp" "$START_LOG"
    sync
    while :; do sleep 3600; done
}

if recover && [ -f "$PENDING" ]; then
    write_state "$BOOTS" $(( $(cat "$BOOTS" 2>/dev/null || echo 0) + 1 )) && ON_TRIAL=1
fi
[ -f "$RUN_DIR/furnacepanel" ] || run_saved ""

cd /home/pi/Downloads/ssd254x/ && sudo insmod ssd254x.ko
cd "$RUN_DIR" || exit 1
chmod +x furnacepanel
trial=$ON_TRIAL
started=$(uptime_seconds)
# The panel's own messages go to the journal only, the console stays readable.
if [ -n "$ON_TRIAL" ]; then
    # On trial the program runs beside its watcher; it keeps the console as its
    # input (a job in the background would get /dev/null), if there is one.
    command exec 3<&0 2>/dev/null || exec 3</dev/null
    FURNACEPANEL_TRIAL=$(cat "$PENDING") ./furnacepanel <&3 3<&- 2>&1 &
    panel=$!
    watch_trial "$panel" </dev/null >/dev/null 2>&1 &
    watcher=$!
    wait "$panel"
    exit_status=$?
    kill "$watcher" 2>/dev/null
    cd "$DOWNLOADS" 2>/dev/null
    healthy && confirm
else
    ./furnacepanel 2>&1
    exit_status=$?
    cd "$DOWNLOADS" 2>/dev/null
fi
guard_boot_loop
sudo reboot

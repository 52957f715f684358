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
export QT_QPA_EGLFS_FORCE888=1
DOWNLOADS=/home/pi/Downloads
CONFIRM_SECONDS=120
MAX_SHORT_RUNS=3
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

if recover && [ -f "$PENDING" ]; then
    write_state "$BOOTS" $(( $(cat "$BOOTS" 2>/dev/null || echo 0) + 1 )) && ON_TRIAL=1
fi
[ -f "$RUN_DIR/furnacepanel" ] || run_saved ""

cd /home/pi/Downloads/ssd254x/ && sudo insmod ssd254x.ko
cd "$RUN_DIR" || exit 1
chmod +x furnacepanel
if [ -n "$ON_TRIAL" ]; then
    # On trial the program runs beside its watcher; it keeps the console as its
    # input (a job in the background would get /dev/null), if there is one.
    command exec 3<&0 2>/dev/null || exec 3</dev/null
    FURNACEPANEL_TRIAL=$(cat "$PENDING") ./furnacepanel <&3 3<&- &
    panel=$!
    watch_trial "$panel" </dev/null >/dev/null 2>&1 &
    watcher=$!
    wait "$panel"
    kill "$watcher" 2>/dev/null
    cd "$DOWNLOADS" 2>/dev/null
    healthy && confirm
else
    ./furnacepanel
fi
sudo reboot

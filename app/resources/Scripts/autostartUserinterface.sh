#!/bin/sh
# Start script of the furnace panel, run by the machine's start-up.
#
# Before the panel starts, an update that the unpack script
# "decode_and_unzip_lin.py" left half-way (power cut, kill) is finished or
# undone, so that a complete program always starts, the old or the new one. A
# new program is on trial until it has run for CONFIRM_SECONDS once; if it ends
# sooner on MAX_SHORT_RUNS starts in a row, the previous program and
# translations are put back.
export QT_QPA_EGLFS_FORCE888=1
DOWNLOADS=/home/pi/Downloads
CONFIRM_SECONDS=60
MAX_SHORT_RUNS=3
STAGING="$DOWNLOADS/update_new"
PENDING="$DOWNLOADS/update_pending"
BOOTS="$DOWNLOADS/update_boots"

write_state() {
    printf '%s\n' "$2" > "$1.tmp" && mv -f "$1.tmp" "$1"
    sync
}

# The unpack script saved the old folders as NAME_<stamp> and left the complete
# archive in the staging folder: move the rest of it in.
finish_swap() {
    stamp=$(cat "$STAGING/.complete")
    write_state "$PENDING" "$stamp"
    for entry in "$STAGING"/* "$STAGING"/.[!.]*; do
        [ -e "$entry" ] || continue
        name=${entry##*/}
        [ "$name" = ".complete" ] && continue
        if [ "$name" = build ] || [ "$name" = translations ]; then
            if [ -e "$DOWNLOADS/$name" ]; then
                rm -rf "$DOWNLOADS/${name}_$stamp"
                mv "$DOWNLOADS/$name" "$DOWNLOADS/${name}_$stamp"
            fi
        else
            rm -rf "$DOWNLOADS/$name"
        fi
        mv "$entry" "$DOWNLOADS/$name"
    done
    sync
}

# Puts the previous release (NAME_<stamp>) back in place of the new one.
roll_back() {
    stamp=$(cat "$PENDING")
    if [ -f "$DOWNLOADS/build_$stamp/furnacepanel" ]; then
        rm -rf "$DOWNLOADS/rejected_build"
        [ -e "$DOWNLOADS/build" ] && mv "$DOWNLOADS/build" "$DOWNLOADS/rejected_build"
        mv "$DOWNLOADS/build_$stamp" "$DOWNLOADS/build"
    fi
    if [ -d "$DOWNLOADS/translations_$stamp" ]; then
        rm -rf "$DOWNLOADS/rejected_translations"
        [ -e "$DOWNLOADS/translations" ] && mv "$DOWNLOADS/translations" "$DOWNLOADS/rejected_translations"
        mv "$DOWNLOADS/translations_$stamp" "$DOWNLOADS/translations"
    fi
    sync
    rm -f "$PENDING" "$BOOTS"
    rm -rf "$DOWNLOADS/rejected_build" "$DOWNLOADS/rejected_translations"
    sync
}

# The new program has run long enough: the previous release is no longer needed.
confirm() {
    stamp=$(cat "$PENDING" 2>/dev/null) || return
    rm -f "$PENDING" "$BOOTS"
    sync
    rm -rf "$DOWNLOADS/build_$stamp" "$DOWNLOADS/translations_$stamp"
}

recover() {
    # Left by an unpack that was cut short; the update is not running now.
    rm -f "$DOWNLOADS/build.zip" "$DOWNLOADS/build.zip.sig" "$PENDING.tmp" "$BOOTS.tmp"
    if [ -d "$STAGING" ]; then
        [ -f "$STAGING/.complete" ] && finish_swap
        # Complete and moved in, or never complete: either way it is done with.
        rm -rf "$STAGING"
        sync
    fi
    if [ -f "$PENDING" ] && [ "$(cat "$BOOTS" 2>/dev/null || echo 0)" -ge "$MAX_SHORT_RUNS" ]; then
        roll_back
    fi
    # Still no program (a roll-back cut short): take the newest saved one.
    if [ ! -f "$DOWNLOADS/build/furnacepanel" ]; then
        saved=$(ls -d "$DOWNLOADS"/build_* 2>/dev/null | sort | tail -n 1)
        if [ -n "$saved" ] && [ -f "$saved/furnacepanel" ]; then
            rm -rf "$DOWNLOADS/build"
            mv "$saved" "$DOWNLOADS/build"
            stamp=${saved##*/build_}
            if [ -d "$DOWNLOADS/translations_$stamp" ]; then
                rm -rf "$DOWNLOADS/translations"
                mv "$DOWNLOADS/translations_$stamp" "$DOWNLOADS/translations"
            fi
            rm -f "$PENDING" "$BOOTS"
            sync
        fi
    fi
}

recover
if [ -f "$PENDING" ]; then
    write_state "$BOOTS" $(( $(cat "$BOOTS" 2>/dev/null || echo 0) + 1 ))
fi

cd /home/pi/Downloads/ssd254x/ && sudo insmod ssd254x.ko
cd /home/pi/Downloads/build || exit 1
chmod +x furnacepanel
watcher=
if [ -f "$PENDING" ]; then
    (sleep "$CONFIRM_SECONDS" && confirm) </dev/null >/dev/null 2>&1 &
    watcher=$!
fi
./furnacepanel
[ -n "$watcher" ] && kill "$watcher" 2>/dev/null
cd "$DOWNLOADS" 2>/dev/null
if [ -f "$PENDING" ] && [ "$(cat "$BOOTS" 2>/dev/null || echo 0)" -ge "$MAX_SHORT_RUNS" ]; then
    roll_back
fi
sudo reboot

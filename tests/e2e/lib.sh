# Helpers for the end-to-end checks: a private X server, the installed
# programs, real pointer events through xdotool and pixels read back from
# screenshots. Sourced by the e2e-*.sh scripts.
set -u

fail() { echo "FAIL: $*"; exit 1; }
note() { echo "-- $*"; }

# e2e_start WxH BUILD_DIR: starts Xvfb of that size and installs the build into $work/prefix.
e2e_start() {
    local screen=$1 build=$2
    width=${screen%x*}
    height=${screen#*x}
    work=$(mktemp -d)
    chmod 700 "$work"
    export XDG_RUNTIME_DIR=$work
    # Settings, data and state of the programs stay in the run's own folder.
    export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_STATE_HOME=$work/state
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    app=""
    trap e2e_stop EXIT
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=:$(head -n1 "$work/display")
    cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "install failed"
    folder=$(dirname "$(find "$work/prefix" -name Vivido -type f | head -n1)")
    [ -x "$folder/Dadude.exe" ] && [ -f "$folder/banner.swf" ] || fail "install is incomplete in $folder"
}

e2e_stop() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    pkill -f "$work/prefix" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}

# e2e_run PROGRAM: starts the installed program with the SDL disk audio driver.
e2e_run() {
    audio=$work/audio.raw
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$audio SDL_DISKAUDIODELAY=5 "$folder/$1" >"$work/$1.log" 2>&1 &
    app=$!
}

# Screen point of a stage point (the panel is stretched over the whole screen).
sx() { echo $(( $1 * width / 1024 )); }
sy() { echo $(( $2 * height / 768 )); }

# press_stage X Y [BUTTON]: a real click at a stage point.
press_stage() {
    xdotool mousemove "$(sx "$1" "$2")" "$(sy "$1" "$2")" sleep 0.15 click "${3:-1}"
    sleep 0.3
}

shot() { import -window root "$work/shot.png" 2>/dev/null || fail "no screenshot"; }

# pixel X Y: "r,g,b" of a screen pixel of the last screenshot.
pixel() {
    convert "$work/shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}

# share_of COLOUR X Y W H: the share (0..1) of the screen rectangle in exactly that colour.
share_of() {
    convert "$work/shot.png" -crop "${4}x${5}+${2}+${3}" +repage -fill black +opaque "$1" \
        -fill white -opaque "$1" -format "%[fx:mean]" info:
}

# crop_sum X Y W H: a checksum of a screen rectangle of the last screenshot.
crop_sum() {
    convert "$work/shot.png" -crop "${3}x${4}+${1}+${2}" +repage rgb:- | md5sum | cut -c1-32
}

# wait_until SECONDS COMMAND...: retries the command until it succeeds.
wait_until() {
    local limit=$1
    shift
    for _ in $(seq $((limit * 10))); do "$@" && return 0; sleep 0.1; done
    return 1
}

alive() { kill -0 "$app" 2>/dev/null; }
ended() { ! kill -0 "$app" 2>/dev/null; }

# Any sample that is not silence reached the disk audio file.
music_reached_audio() { [ -s "$audio" ] && [ "$(tr -d '\000' <"$audio" | head -c 1 | wc -c)" -eq 1 ]; }

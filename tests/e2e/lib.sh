# Helpers for the end-to-end checks: a private X server, the installed
# programs, real pointer events through xdotool and pixels read back from
# screenshots. Sourced by the e2e-*.sh scripts.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../xvfb/xvfb.sh"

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
    xvfb=""
    app=""
    trap e2e_stop EXIT
    xvfb_start "${screen}x24" "$work" || fail "no X server"
    stage_map
    cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "install failed"
    folder=$(dirname "$(find "$work/prefix" -name Vivido -type f | head -n1)")
    [ -x "$folder/Dadude.exe" ] && [ -f "$folder/banner.swf" ] || fail "install is incomplete in $folder"
}

e2e_stop() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    # what the program started from the private install (the help program), by its id
    for p in $(pgrep -f "$work/prefix"); do kill "$p" 2>/dev/null; done
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}

# e2e_run PROGRAM: starts the installed program with the SDL disk audio driver.
e2e_run() {
    audio=$work/audio.raw
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$audio SDL_DISKAUDIODELAY=5 "$folder/$1" >"$work/$1.log" 2>&1 &
    app=$!
}

# The stage map the programs use: one scale k = min(W/1024, H/768), the stage centred.
stage_map() {
    read -r k ox oy < <(awk -v w="$width" -v h="$height" 'BEGIN { k = w / 1024; if (h / 768 < k) k = h / 768;
        printf "%.10f %.10f %.10f", k, (w - 1024 * k) / 2, (h - 768 * k) / 2 }')
    # The work area on the panel's hole: corner and size each rounded to the nearest pixel.
    read -r wx wy ww wh < <(awk -v k="$k" -v ox="$ox" -v oy="$oy" 'function r(v) { return int(v + 0.5 + 1e-6) }
        BEGIN { print r(ox + 192 * k), r(oy + 144 * k), r(640 * k), r(480 * k) }')
}

# Screen point of a stage point.
sx() { awk -v k="$k" -v o="$ox" -v x="$1" 'BEGIN { printf "%d", o + k * x + 0.5 }'; }
sy() { awk -v k="$k" -v o="$oy" -v y="$2" 'BEGIN { printf "%d", o + k * y + 0.5 }'; }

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

# edge_is_artwork X Y W H: that strip of the screen's edge shows the panel's artwork: several
# colours, no one colour nearly all over it, hardly any pure black and not mostly pure white.
edge_is_artwork() {
    local verdict
    verdict=$(convert "$work/shot.png" -crop "${3}x${4}+${1}+${2}" +repage -depth 8 -format %c histogram:info:- |
        awk -v n=$(( $3 * $4 )) '{ c = $1 + 0; k++; if (c > top) top = c }
            /#000000/ { black = c } /#FFFFFF/ { white = c }
            END { printf "%d colours, the commonest %.3f, black %.3f, white %.3f%s", k, top / n, black / n,
                  white / n, (k >= 2 && top / n < 0.95 && black / n < 0.05 && white / n < 0.5) ? "" : " BAD" }')
    case $verdict in *BAD) fail "the edge strip ${3}x${4}+${1}+${2} is not artwork: $verdict" ;; esac
}

# The screen's four edges, each a strip two pixels deep.
edges_are_artwork() {
    edge_is_artwork 0 0 2 "$height"
    edge_is_artwork $(( width - 2 )) 0 2 "$height"
    edge_is_artwork 0 0 "$width" 2
    edge_is_artwork 0 $(( height - 2 )) "$width" 2
}

alive() { kill -0 "$app" 2>/dev/null; }
ended() { ! kill -0 "$app" 2>/dev/null; }

# exited_cleanly PROGRAM: the program ended with exit code 0 and its log holds no report
# of a sanitizer (the same scripts run on the sanitizer build).
exited_cleanly() {
    local code=0
    wait "$app" || code=$?
    app=""
    if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/$1.log"; then
        grep -E -A 30 "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/$1.log" | head -n 60
        return 1
    fi
    [ "$code" -eq 0 ] || { echo "exit code $code"; tail -n 20 "$work/$1.log"; return 1; }
}

# Any sample that is not silence reached the disk audio file.
music_reached_audio() { [ -s "$audio" ] && [ "$(tr -d '\000' <"$audio" | head -c 1 | wc -c)" -eq 1 ]; }

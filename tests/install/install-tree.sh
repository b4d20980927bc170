#!/usr/bin/env bash
# The tree `cmake --install` writes under a prefix: the same layout as the
# Debian package, the commands as links that start the programs from their
# program folder, and menu entries, metadata and manual pages that their
# validators accept.
# Usage: install-tree.sh BUILD_DIR SOURCE_DIR CHECK  (CHECK: tree, desktop, appstream, man)
set -u
build=$1 source=$2 check=$3
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
chmod 700 "$work"
app=""
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "install failed"; }
version=$(sed -n '1s/^[^(]*(\([^)]*\)).*/\1/p' "$source/debian/changelog")
entries=("$prefix"/share/applications/*.desktop)

check_tree() {
    local folder=$prefix/lib/games/vivido-tangram
    for f in Vivido Tangram Dadude.exe; do [ -x "$folder/$f" ] || fail "$folder/$f is missing"; done
    [ -f "$folder/banner.swf" ] || fail "banner.swf is missing"
    for pair in vivido:Vivido tangram:Tangram; do
        local command=${pair%:*} program=${pair#*:}
        [ "$(readlink "$prefix/games/$command")" = "../lib/games/vivido-tangram/$program" ] ||
            fail "games/$command is not a relative link to the program"
        local entry=$prefix/share/applications/io.github.vividotangram.$command.desktop
        local exec
        exec=$(sed -n 's/^Exec=//p' "$entry")
        [ "$exec" = "$prefix/games/$command" ] || fail "$entry starts '$exec'"
        [ "$("$exec" --version)" = "$command $version" ] || fail "$exec --version does not answer $version"
        for f in metainfo/io.github.vividotangram.$command.metainfo.xml man/man6/$command.6 \
            icons/hicolor/scalable/apps/io.github.vividotangram.$command.svg \
            icons/hicolor/48x48/apps/io.github.vividotangram.$command.png; do
            [ -f "$prefix/share/$f" ] || fail "share/$f is missing"
        done
        # Started through the link, the program runs from its program folder, where it finds
        # the banner and the help program.
        mkdir -p "$work/runtime"
        chmod 700 "$work/runtime"
        QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$work/runtime HOME=$work \
            "$exec" >"$work/$command.log" 2>&1 &
        app=$!
        sleep 2
        kill -0 "$app" 2>/dev/null || { cat "$work/$command.log"; fail "$exec ended at once"; }
        [ "$(readlink "/proc/$app/exe")" = "$(readlink -f "$folder/$program")" ] ||
            fail "$exec does not run the program in $folder"
        kill "$app"
        wait "$app" 2>/dev/null
        app=""
    done
    [ "$(grep -c '^Exec=' "${entries[@]}" | wc -l)" -eq 2 ] || fail "not two menu entries"
    echo "tree under $prefix as in the package; Exec= starts the installed programs"
}

check_desktop() {
    local out
    out=$(desktop-file-validate "${entries[@]}" 2>&1) || fail "$out"
    [ -z "$out" ] || fail "desktop-file-validate: $out"
    echo "menu entries valid"
}

check_appstream() {
    local out
    out=$(appstreamcli validate --pedantic --no-net "$prefix"/share/metainfo/*.metainfo.xml 2>&1) || fail "$out"
    grep -qx '✔ Validation was successful.' <<<"$out" || fail "appstreamcli validate: $out"
    out=$(appstreamcli validate-tree --pedantic --no-net "$prefix" 2>&1) || fail "$out"
    grep -qx '✔ Validation was successful.' <<<"$out" || fail "appstreamcli validate-tree: $out"
    echo "metainfo valid"
}

check_man() {
    local page out
    for page in "$prefix"/share/man/man6/*.6; do
        out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
        [ -z "$out" ] || fail "$page: $out"
        for option in --help --version --windowed --no-music settings.ini; do
            LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null | grep -q -- "$option" ||
                fail "$page does not mention $option"
        done
    done
    echo "manual pages clean"
}

"check_$check"

#!/usr/bin/env bash
# Checks of an installed Trelun; see CMakeLists.txt. Usage:
#   instalacia.sh instaluj BUILD PREFIX    installs BUILD into an emptied PREFIX
#   instalacia.sh KONTROLA PREFIX          one check of what is installed there
set -uo pipefail
ID=sk.trelun.Trelun
VELKOSTI=(16 24 32 48 64 96 128 256)
chyby=0
zle() { echo "FAIL: $*" >&2; chyby=$((chyby + 1)); }

# Width and height of a PNG from its header.
rozmery_png() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'
}

instaluj() {
    local build=$1 prefix=$2
    rm -rf "$prefix" && mkdir -p "$prefix" || exit 1
    cmake --install "$build" --prefix "$prefix" >/dev/null || zle "cmake --install failed"
}

subory() {
    local prefix=$1 n
    local ocakavane=(
        bin/trelun
        bin/pbrain-trelun
        libexec/trelun/spustac
        share/applications/$ID.desktop
        share/metainfo/$ID.metainfo.xml
        share/man/man6/trelun.6.gz
        share/man/sk/man6/trelun.6.gz
        share/man/man6/pbrain-trelun.6.gz
        share/man/sk/man6/pbrain-trelun.6.gz
    )
    for n in "${VELKOSTI[@]}"; do ocakavane+=("share/icons/hicolor/${n}x$n/apps/$ID.png"); done
    local naozaj
    naozaj=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
    diff <(printf '%s\n' "${ocakavane[@]}" | sort) <(echo "$naozaj") >&2 || zle "installed files differ (< expected, > installed)"
    [ -x "$prefix/bin/trelun" ] || zle "bin/trelun is not executable"
    [ -x "$prefix/bin/pbrain-trelun" ] || zle "bin/pbrain-trelun is not executable"
    [ -x "$prefix/libexec/trelun/spustac" ] || zle "the launcher is not executable"
}

ikony() {
    local prefix=$1 n subor
    for n in "${VELKOSTI[@]}"; do
        subor=$prefix/share/icons/hicolor/${n}x$n/apps/$ID.png
        [ "$(rozmery_png "$subor")" = "${n}x$n" ] || zle "$subor is $(rozmery_png "$subor"), not ${n}x$n"
    done
}

desktop() {
    local prefix=$1 subor=$1/share/applications/$ID.desktop vystup
    vystup=$(desktop-file-validate "$subor" 2>&1) || zle "desktop-file-validate failed"
    [ -z "$vystup" ] || zle "desktop-file-validate: $vystup"
    grep -qx "Icon=$ID" "$subor" || zle "Icon is not $ID"
    grep -qx 'Categories=Game;BoardGame;' "$subor" || zle "Categories are not Game;BoardGame;"
    grep -q '^Name\[sk\]=' "$subor" && grep -q '^Comment\[sk\]=' "$subor" && grep -q '^Keywords=' "$subor" ||
        zle "Slovak Name or Comment, or Keywords missing"
}

metainfo() {
    local prefix=$1
    appstreamcli validate --no-net "$prefix/share/metainfo/$ID.metainfo.xml" >&2 || zle "appstreamcli validate failed"
    # The whole tree: the metainfo's launchable must be the installed desktop entry.
    appstreamcli validate-tree --no-net "$prefix" >&2 || zle "appstreamcli validate-tree failed"
}

manual() {
    local prefix=$1 nazov stranka vystup
    for nazov in trelun pbrain-trelun; do
        for stranka in "$prefix/share/man/man6/$nazov.6.gz" "$prefix/share/man/sk/man6/$nazov.6.gz"; do
            vystup=$(zcat "$stranka" | LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z 2>&1) || zle "groff failed on $stranka"
            [ -z "$vystup" ] || zle "groff warns on $stranka: $vystup"
            zcat "$stranka" | grep -q "^\\.TH ${nazov^^} 6 " || zle "$stranka is not the page of $nazov in section 6"
        done
    done
}

# The console brain as a manager starts it: from the installed folder, with nothing of the build
# around, answering ABOUT and a first move, and without Qt, which a tournament machine need not have.
mozog() {
    local prefix=$1 vystup
    vystup=$(cd / && printf 'ABOUT\r\nSTART 20\r\nBEGIN\r\n' | timeout 60 "$prefix/bin/pbrain-trelun") ||
        zle "pbrain-trelun failed"
    echo "$vystup" | sed 's/^/  /'
    [ "$(echo "$vystup" | wc -l)" -eq 3 ] || zle "pbrain-trelun did not answer three lines"
    echo "$vystup" | sed -n 1p | grep -q '^name="Trelun", version="' || zle "pbrain-trelun does not name itself"
    [ "$(echo "$vystup" | sed -n 2p)" = OK ] || zle "pbrain-trelun did not take START 20"
    echo "$vystup" | sed -n 3p | grep -Eq '^[0-9]+,[0-9]+$' || zle "pbrain-trelun did not answer BEGIN with a move"
    [ "$(ldd "$prefix/bin/pbrain-trelun" | grep -c libQt)" -eq 0 ] || zle "pbrain-trelun links Qt"
}

# A folder of its own for a check's files, removed when the check ends, and the game a check started
# (pid) ended whatever happens.
docasny() {
    tmp=$(mktemp -d) || exit 1
    trap '[ -z "${pid:-}" ] || kill "$pid" 2>/dev/null; chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
}

# Waits up to 30 s for a command to succeed.
pockaj() {
    local koniec=$((SECONDS + 30))
    while [ "$SECONDS" -lt "$koniec" ]; do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# The launcher on a copy of the installation whose game only reports the folder it was started in.
spustac() {
    local prefix=$1 domov vystup chyba
    docasny
    cp -a "$prefix" "$tmp/prefix"
    # The copy's launcher starts the copy's game.
    awk -v hra="$tmp/prefix/bin/trelun" '/^exec / { $0 = "exec \"" hra "\" \"$@\"" } { print }' \
        "$prefix/libexec/trelun/spustac" >"$tmp/prefix/libexec/trelun/spustac"
    grep -q "^exec \"$tmp/prefix/bin/trelun\"" "$tmp/prefix/libexec/trelun/spustac" || zle "the launcher has no exec line"
    printf '#!/bin/sh\npwd\n' >"$tmp/prefix/bin/trelun"
    domov=$tmp/domov
    mkdir -p "$domov" "$tmp/inde"
    spusti() { (cd "$tmp/inde" && env -i HOME="$domov" PATH=/usr/bin:/bin "$@" sh "$tmp/prefix/libexec/trelun/spustac"); }

    vystup=$(spusti) || zle "the launcher failed without XDG_CONFIG_HOME"
    [ "$vystup" = "$domov/.config/trelun" ] || zle "without XDG_CONFIG_HOME the game starts in $vystup"
    [ "$(stat -c %a "$domov/.config/trelun")" = 700 ] || zle "the settings folder is not private"

    vystup=$(spusti XDG_CONFIG_HOME="$tmp/konfig") || zle "the launcher failed with XDG_CONFIG_HOME"
    [ "$vystup" = "$tmp/konfig/trelun" ] || zle "with XDG_CONFIG_HOME the game starts in $vystup"

    vystup=$(spusti XDG_CONFIG_HOME=relativna/cesta) || zle "the launcher failed with a relative XDG_CONFIG_HOME"
    [ "$vystup" = "$domov/.config/trelun" ] || zle "a relative XDG_CONFIG_HOME was not ignored: $vystup"
    [ ! -e "$tmp/inde/relativna" ] || zle "a relative XDG_CONFIG_HOME made a folder"

    # A folder that cannot be made: the game still starts, where it was started, with a warning.
    mkdir -p "$tmp/zamknute" && chmod a-w "$tmp/zamknute"
    if [ "$(id -u)" -ne 0 ]; then
        vystup=$(spusti XDG_CONFIG_HOME="$tmp/zamknute" 2>"$tmp/chyba") || zle "the launcher failed on a folder it cannot make"
        [ "$vystup" = "$tmp/inde" ] || zle "on a folder it cannot make the game starts in $vystup"
    else
        # root writes anywhere; a path under a regular file cannot be made by anyone.
        touch "$tmp/subor"
        vystup=$(spusti XDG_CONFIG_HOME="$tmp/subor" 2>"$tmp/chyba") || zle "the launcher failed on a folder it cannot make"
        [ "$vystup" = "$tmp/inde" ] || zle "on a folder it cannot make the game starts in $vystup"
    fi
    chyba=$(cat "$tmp/chyba")
    [[ "$chyba" == *"cannot use"* ]] || zle "no warning on a folder it cannot make: $chyba"
}

# Launches a desktop entry as a desktop does (GLib's gio, as GNOME and others launch their menus'
# entries), with an empty home and no display.
spusti_polozku() {
    env -i HOME="$tmp/domov" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen "$@" gio launch "$polozka" ||
        zle "gio launch failed on $polozka"
}

# The process that runs the program $1, if one does: started by the path alone, and running it.
proces() {
    pid=$(ps -eo pid=,args= | HRA=$1 awk '{ p = $1; sub(/^ *[0-9]+ /, "") } $0 == ENVIRON["HRA"] { print p; exit }')
    [ -n "$pid" ] && [ "$(readlink "/proc/$pid/exe")" = "$1" ]
}

# The installed game, started from its desktop entry: it runs from the prefix, in its settings folder.
spustenie() {
    local prefix=$1 hra=$1/bin/trelun polozka=$1/share/applications/$ID.desktop priecinok
    docasny
    mkdir -p "$tmp/domov"
    spusti_polozku
    pockaj proces "$hra" || { zle "the game did not start from the entry: $(grep '^Exec=' "$polozka")"; return; }
    priecinok=$(readlink "/proc/$pid/cwd")
    [ "$priecinok" = "$tmp/domov/.config/trelun" ] || zle "the game runs in $priecinok"
    kill "$pid"
    # Not our child: once it has ended it may wait as a zombie for whoever adopted it.
    pockaj eval '[ ! -e "/proc/$pid" ] || grep -q "^State:.*Z" "/proc/$pid/status"' || zle "the game did not end"
    pid=""
}

# The launcher and the entry, written as the install writes them, in a folder whose name holds what
# no install prefix can hold (CMake takes a backslash in a path for a separator) and a tab: started
# from the entry, the launcher starts that folder's game.
uvodzovky() {
    local data zly polozka vystup
    data=$(cd "$(dirname "$0")/../../data" && pwd)
    docasny
    zly=$tmp/$'zlý \\ priečinok\t100% $HOME "a" `b` \'c\' ;&'
    mkdir -p "$zly/bin" "$zly/libexec" "$tmp/domov" "$tmp/zapisane"
    cmake -DDATA="$data" -DCIEL="$zly" -DVYSTUP="$tmp/zapisane" -P "$(dirname "$0")/zapis_spustenie.cmake" &&
        mv "$tmp/zapisane/spustac" "$tmp/zapisane/$ID.desktop" "$zly/libexec/" || zle "the launcher was not written"
    chmod +x "$zly/libexec/spustac"
    printf '#!/bin/sh\nprintf "%%s\\n%%s\\n" "$0" "$(pwd)" >"$VYSTUP"\n' >"$zly/bin/trelun"
    chmod +x "$zly/bin/trelun"
    polozka=$zly/libexec/$ID.desktop
    vystup=$(desktop-file-validate "$polozka" 2>&1) && [ -z "$vystup" ] || zle "desktop-file-validate: $vystup"
    spusti_polozku VYSTUP="$tmp/vystup"
    pockaj eval '[ -s "$tmp/vystup" ] && [ "$(wc -l <"$tmp/vystup")" = 2 ]' || { zle "the game did not start from the entry"; return; }
    [ "$(sed -n 1p "$tmp/vystup")" = "$zly/bin/trelun" ] || zle "the launcher started $(sed -n 1p "$tmp/vystup")"
    [ "$(sed -n 2p "$tmp/vystup")" = "$tmp/domov/.config/trelun" ] || zle "the game started in $(sed -n 2p "$tmp/vystup")"
}

prikaz=${1:?usage: instalacia.sh instaluj BUILD PREFIX | KONTROLA PREFIX}
shift
case $prikaz in
instaluj) instaluj "$@" ;;
Subory) subory "$@" ;;
Ikony) ikony "$@" ;;
Desktop) desktop "$@" ;;
Metainfo) metainfo "$@" ;;
Manual) manual "$@" ;;
Spustac) spustac "$@" ;;
Spustenie) spustenie "$@" ;;
Uvodzovky) uvodzovky ;;
Mozog) mozog "$@" ;;
*) echo "unknown check: $prikaz" >&2; exit 2 ;;
esac
[ "$chyby" -eq 0 ]

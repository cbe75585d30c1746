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
    local prefix=$1 subor=$1/share/applications/$ID.desktop vystup exec
    vystup=$(desktop-file-validate "$subor" 2>&1) || zle "desktop-file-validate failed"
    [ -z "$vystup" ] || zle "desktop-file-validate: $vystup"
    exec=$(sed -n 's/^Exec=//p' "$subor")
    [ "$exec" = "$prefix/libexec/trelun/spustac" ] || zle "Exec=$exec does not name the installed launcher"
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
    vystup=$(cd / && printf 'ABOUT\r\nSTART 20\r\nBEGIN\r\nEND\r\n' | timeout 60 "$prefix/bin/pbrain-trelun") ||
        zle "pbrain-trelun failed"
    echo "$vystup" | sed 's/^/  /'
    [ "$(echo "$vystup" | wc -l)" -eq 3 ] || zle "pbrain-trelun did not answer three lines"
    echo "$vystup" | sed -n 1p | grep -q '^name="Trelun", version="' || zle "pbrain-trelun does not name itself"
    [ "$(echo "$vystup" | sed -n 2p)" = OK ] || zle "pbrain-trelun did not take START 20"
    echo "$vystup" | sed -n 3p | grep -Eq '^[0-9]+,[0-9]+$' || zle "pbrain-trelun did not answer BEGIN with a move"
    [ "$(ldd "$prefix/bin/pbrain-trelun" | grep -c libQt)" -eq 0 ] || zle "pbrain-trelun links Qt"
}

# The launcher on a copy of the installation whose game only reports the folder it was started in.
spustac() {
    local prefix=$1 domov vystup chyba
    tmp=$(mktemp -d) || exit 1
    trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
    grep -qxF "exec \"$prefix/bin/trelun\" \"\$@\"" "$prefix/libexec/trelun/spustac" ||
        zle "the launcher does not start $prefix/bin/trelun"
    cp -a "$prefix" "$tmp/prefix"
    sed "s|^exec \"[^\"]*\"|exec \"$tmp/prefix/bin/trelun\"|" "$prefix/libexec/trelun/spustac" >"$tmp/prefix/libexec/trelun/spustac"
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
Mozog) mozog "$@" ;;
*) echo "unknown check: $prikaz" >&2; exit 2 ;;
esac
[ "$chyby" -eq 0 ]

#!/usr/bin/env bash
# Runs a command on an X server of its own, as a desktop shows the program's windows:
#   na_xvfb.sh COMMAND [ARGS...]
set -euo pipefail
priecinok=$(mktemp -d)
# Xvfb chooses a free display itself and writes its number once it listens.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$priecinok/displej" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$priecinok"' EXIT
for _ in $(seq 300); do
  [ -s "$priecinok/displej" ] && break
  kill -0 $xvfb 2>/dev/null || break
  sleep 0.1
done
[ -s "$priecinok/displej" ] || { echo "Xvfb did not start" >&2; exit 1; }
# No session bus comes with this display: without an address, D-Bus would try to start one for the
# program (Qt asks it for the accessibility bus).
DISPLAY=:$(cat "$priecinok/displej") QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: "$@"

#!/usr/bin/env bash
# Start-up of the game against a bare Qt window (one label, one button) built with the same compiler,
# flags and Qt: instructions to the first painted window (valgrind's callgrind) and resident memory
# once it is painted (VmRSS in /proc/PID/status), on Qt's offscreen platform and on an X server
# (Xvfb). Prints each figure and its ratio to the bare window measured in the same run. Run by hand:
#   bench/start/meraj_start.sh [build directory, default build-rel]    OPAKOVANI=5 for more runs
# ROZPIS=1 adds where the instructions and the memory go (a few functions' inclusive counts, the
# resident memory by kind). The callgrind files of the last runs stay in <build>/meranie_startu/
# for callgrind_annotate.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build-rel}
opakovania=${OPAKOVANI:-3}

for p in valgrind:valgrind xvfb:Xvfb; do
  command -v "${p#*:}" >/dev/null && continue
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${p%%:*}" >/dev/null
done

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target start_hry start_okna -j"$(nproc)" >/dev/null
vystup="$build/meranie_startu"
mkdir -p "$vystup"
# No settings file: both start from the defaults, and nothing the game writes stays behind.
pracovny=$(mktemp -d)
# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$pracovny/displej" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$pracovny"' EXIT
for _ in $(seq 100); do [ -s "$pracovny/displej" ] && break; sleep 0.1; done
displej=$(cat "$pracovny/displej")

# instrukcie PLATFORM PROGRAM: instructions executed up to the first paint.
instrukcie() {
  local subor="$vystup/callgrind.$2.$1" hlasenie
  if ! hlasenie=$( (cd "$pracovny" && DISPLAY=:$displej QT_QPA_PLATFORM=$1 valgrind --tool=callgrind \
    --callgrind-out-file="$subor" "$build/bench/start/$2") 2>&1); then
    echo "$2 on $1 failed:" >&2; tail -5 <<<"$hlasenie" >&2; return 1
  fi
  # Only the program's own count: a child it forks on X reports its own when it ends.
  local pid
  pid=$(sed -n '1s/^==\([0-9]*\)==.*/\1/p' <<<"$hlasenie")
  sed -n "s/^==$pid== Collected : \([0-9]*\).*/\1/p" <<<"$hlasenie"
}

# pamat PLATFORM PROGRAM: VmRSS in kB half a second after the first paint.
pamat() {
  local fifo="$pracovny/fifo"
  rm -f "$fifo"; mkfifo "$fifo"
  # exec: the pid is the program's own, not a shell's.
  (cd "$pracovny" && DISPLAY=:$displej QT_QPA_PLATFORM=$1 exec "$build/bench/start/$2" --ostan) >"$fifo" 2>/dev/null &
  local pid=$!
  local rss=""
  if timeout 30 grep -q -m1 namalovane <"$fifo"; then
    sleep 0.5
    rss=$(sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\).*/\1/p' "/proc/$pid/status")
    # Where it lies: anonymous memory and heap, the libraries' pages, font files, the rest.
    awk '/^[0-9a-f]+-[0-9a-f]+ / {n = $6} /^Rss:/ {
           k = n == "" || n ~ /^\[(heap|anon|stack)/ ? "anon" : n ~ /\.so/ ? "libs" : n ~ /fonts/ ? "fonts" : "other"
           r[k] += $2 }
         END {printf "%s %s %s %s\n", r["anon"] + 0, r["libs"] + 0, r["fonts"] + 0, r["other"] + 0}' \
      "/proc/$pid/smaps" >"$vystup/rozdelenie.$2.$1"
  fi
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
  [ -n "$rss" ] || { echo "$2 on $1 did not paint" >&2; return 1; }
  echo "$rss"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
# riadok PLATFORM WHAT "BARE VALUES" "GAME VALUES": the medians and the game's ratio to the bare window.
riadok() {
  local okno hra
  okno=$(tr ' ' '\n' <<<"$3" | grep . | median)
  hra=$(tr ' ' '\n' <<<"$4" | grep . | median)
  printf '%-12s %-11s %12s %12s %7s\n' "$1" "$2" "$okno" "$hra" "$(awk -v a="$hra" -v b="$okno" 'BEGIN {printf "%.2f", a / b}')"
}

# rozpis PLATFORM: where the instructions and the memory of the last runs went, for both programs.
# Inclusive counts overlap (the fonts are loaded inside the windows' creation, for example).
rozpis() {
  local cast vzor okno hra
  echo "  where it goes on $1 (instructions inclusive, overlapping; memory in kB):"
  # label|function as callgrind_annotate names it
  while IFS='|' read -r cast vzor; do
    okno=$(pocet "$vystup/callgrind.start_okna.$1" "$vzor")
    hra=$(pocet "$vystup/callgrind.start_hry.$1" "$vzor")
    printf '    %-34s %12s %12s\n' "$cast" "$okno" "$hra"
  done <<'TABULKA'
everything|PROGRAM TOTALS
main()|???:main
QApplication|QApplication::QApplication(int&
the game's windows created|VytvorOkna()
font database and faces|QFontDatabasePrivate::findFont(
fallback families of fonts|QFontconfigDatabase::fallbacksForFamily(
application fonts added|QFontDatabase::addApplicationFont(
pictures decoded|obrazky::DekodujPng(
first show of the main window|QWidget::show()
TABULKA
  for program in start_okna start_hry; do
    read -r anon libs fonts other <"$vystup/rozdelenie.$program.$1"
    printf '    %-34s anon+heap %6s  libraries %6s  fonts %5s  other %5s\n' "$program" "$anon" "$libs" "$fonts" "$other"
  done
}

# pocet FILE PATTERN: the inclusive instructions of the first function whose name holds PATTERN.
pocet() {
  callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
    awk -v v="$2" '!found && index($0, v) {gsub(",", "", $1); print $1; found = 1} END {if (!found) print "-"}'
}

printf '%-12s %-11s %12s %12s %7s\n' platform meranie "holé okno" hra pomer
for platforma in offscreen xcb; do
  nazov=$platforma; [ "$platforma" = xcb ] && nazov="xcb/Xvfb"
  # A first run of each fills the font caches; it is not counted.
  pamat "$platforma" start_okna >/dev/null; pamat "$platforma" start_hry >/dev/null
  declare -A v=()
  for _ in $(seq "$opakovania"); do
    # Interleaved, so a change of load on the machine touches both alike.
    for program in start_okna start_hry; do
      x=$(instrukcie "$platforma" $program) || exit 1
      v[i_$program]+="$x "
      x=$(pamat "$platforma" $program) || exit 1
      v[r_$program]+="$x "
    done
  done
  riadok "$nazov" instrukcie "${v[i_start_okna]}" "${v[i_start_hry]}"
  riadok "$nazov" "VmRSS kB" "${v[r_start_okna]}" "${v[r_start_hry]}"
  unset v
  [ -n "${ROZPIS:-}" ] && rozpis "$platforma"
done
echo "medians of $opakovania interleaved runs; callgrind files in $vystup"

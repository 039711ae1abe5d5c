#!/usr/bin/env bash
# Starts the real program with a hostile photo as the newest aquarium journal entry's
# photo, one kind after another, and measures for each: the time until the main window
# ("Reefnote") is visible, its peak memory (VmHWM, read just before Alt+X after the
# preview has had time to decode), and whether and how fast Alt+X ends it. An ordinary
# camera photo is measured first, in the same run, as the yardstick for the others.
# Each run gets a temporary program folder (the program and a fresh copy of the
# database beside it, plus one journal entry) and a temporary HOME, under a virtual
# display with a window manager. The splash shows for 2.5 s at every start.
#
# Usage: bench/hostile-photos.sh [path/to/reefnote] [path/to/hostile_photo]
#   defaults: build/bin/reefnote and build/bench/hostile_photo (built with the project)
set -u
exe=${1:-build/bin/reefnote}
gen=${2:-build/bench/hostile_photo}
db="$(dirname "$exe")/reefnote.db"
[ -x "$exe" ] && [ -f "$db" ] || { echo "no program and database at $exe"; exit 1; }
[ -x "$gen" ] || { echo "no hostile_photo at $gen (build the project first)"; exit 1; }
for c in xvfb-run xdotool icewm bc; do
  command -v "$c" >/dev/null || { echo "needs $c (apt-get install xvfb xdotool icewm bc)"; exit 1; }
done

# How long the window may take to show, and Alt+X to end the program.
show_limit=180
exit_limit=60
# After the window shows: time for the preview to be decoded or refused.
settle=4

measure() { # kind extension -> "shown_s peak_kb exit_s|- exit_status photo_size"
  local kind=$1 ext=$2 t
  t=$(mktemp -d)
  mkdir -p "$t/p" "$t/h/.config"
  cp "$exe" "$db" "$t/p/"
  QT_QPA_PLATFORM=offscreen "$gen" "$kind" "$t/photo.$ext" "$t/p/reefnote.db" >/dev/null 2>&1 || { rm -rf "$t"; return 1; }
  local bytes size
  bytes=$(stat -c %s "$t/photo.$ext")
  size="$bytes B"
  [ "$bytes" -ge 1024 ] && size="$((bytes / 1024)) KB"
  HOME="$t/h" XDG_CONFIG_HOME="$t/h/.config" xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
    now() { date +%s.%N; }
    since() { echo "$(now) - $1" | bc; }
    icewm >/dev/null 2>&1 & wm=$!
    sleep 1
    start=$(now)
    "$1/p/reefnote" >/dev/null 2>&1 & pid=$!
    w=""
    while [ -z "$w" ]; do
      w=$(xdotool search --onlyvisible --name "^Reefnote\$" 2>/dev/null | head -1)
      [ -n "$w" ] && break
      kill -0 $pid 2>/dev/null || break
      [ "$(echo "$(since $start) > $2" | bc)" = 1 ] && break
      sleep 0.05
    done
    if [ -z "$w" ]; then
      echo "never 0 - -"; kill -9 $pid 2>/dev/null; kill $wm; exit 0
    fi
    shown=$(since $start)
    sleep $4
    peak=$(awk "/^VmHWM/ {print \$2}" /proc/$pid/status)
    xdotool windowactivate --sync $w key alt+x 2>/dev/null
    asked=$(now)
    ended=- status=-
    while :; do
      if ! kill -0 $pid 2>/dev/null; then ended=$(since $asked); wait $pid; status=$?; break; fi
      [ "$(echo "$(since $asked) > $3" | bc)" = 1 ] && break
      sleep 0.02
    done
    [ "$ended" = - ] && kill -9 $pid 2>/dev/null
    kill $wm 2>/dev/null
    echo "$shown $peak $ended $status"
  ' _ "$t" "$show_limit" "$exit_limit" "$settle" >"$t/result" 2>/dev/null
  echo "$(cat "$t/result") $size"
  rm -rf "$t"
}

echo "program: $exe"
printf "%-48s %9s %8s %16s %8s %8s\n" "photo" "window s" "peak MB" "Alt+X ends in s" "x start" "x peak"
base_shown="" base_peak=""
for photo in "ordinary jpg camera JPEG 4000 x 3000" \
            "progressive jpg progressive JPEG 8000 x 8000, 1000 scans" \
            "png png PNG 14000 x 14000" \
            "gif gif GIF 14100 x 14100"; do
  read -r kind ext label <<<"$photo"
  read -r shown peak ended status size <<<"$(measure "$kind" "$ext")"
  label="$label ($size)"
  if [ "$shown" = never ] || [ -z "${shown:-}" ]; then
    printf "%-48s %9s\n" "$label" "not within ${show_limit} s"
    continue
  fi
  peak_mb=$(echo "scale=0; $peak / 1024" | bc)
  [ -z "$base_shown" ] && base_shown=$shown base_peak=$peak
  if [ "$ended" = - ]; then
    ended="not in ${exit_limit}"
  else
    ended="$(printf "%.2f" "$ended") (exit $status)"
  fi
  printf "%-48s %9.2f %8s %16s %7.2fx %7.2fx\n" "$label" "$shown" "$peak_mb" "$ended" \
    "$(echo "$shown / $base_shown" | bc -l)" "$(echo "$peak / $base_peak" | bc -l)"
done
echo "x start, x peak: against the camera JPEG of the same run. Goal: each window within a few"
echo "seconds of it, Alt+X answered, peak memory under 400 MB."

#!/usr/bin/env bash
# Times every command of quorvel-cli as a whole process (start, open the data folder, read, compute,
# write, exit) on generated leagues of 12, 300, 4,096 and 32,767 players, beside the floors of the
# same run: `cat` of the file the command reads, and a copy of it with fsync for a command that writes.
# Prints the median of each, the ratio to its floor, the ratio of 300 players to 12 and the growth from
# 4,096 to 32,767, as Markdown tables.
#
#   benchmarks/cli_commands.sh [BUILD]     BUILD: a Release build with -DQUORVEL_BENCHMARKS=ON
#                                          (default build/bench)
#   RUNS=9 SIZES="12 300" benchmarks/cli_commands.sh
#   SMALL_RUNS=31 ...                      # runs at fewer than 4,096 players (default 21): a run there
#                                          # takes a few milliseconds, no more than the machine's own
#                                          # noise, so the medians of 300 and 12 players need more runs
#   ONLY='round|report callaway' benchmarks/cli_commands.sh   # only the commands whose name matches
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/bench}
large_runs=${RUNS:-7}
small_runs=${SMALL_RUNS:-21}
sizes=${SIZES:-"12 300 4096 32767"}
only=${ONLY:-}
cli=$build/src/cli/quorvel-cli
maker=$build/benchmarks/quorvel-bench-league
for tool in "$cli" "$maker"; do
  if [[ ! -x $tool ]]; then
    echo "$tool is missing: build with" >&2
    echo "  cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_GUI=OFF -DQUORVEL_TESTS=OFF -DQUORVEL_BENCHMARKS=ON" >&2
    echo "  cmake --build $build --target quorvel-cli quorvel-bench-league" >&2
    exit 2
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data        # the folder the commands work on
pristine=$work/league  # the generated league, copied back before every run of a writing command
saved=$work/saved      # a backup for restore

holes=4,5,3,5,4,4,3,4,5,4,3,4,5,4,4,3,5,4

# Each command: its name, "read" or "write", the file it works on, and its arguments.
commands=(
  "dump|read|LEAGUE.REC|dump LEAGUE.REC"
  "players|read|LEAGUE.REC|players LEAGUE"
  "history|read|LEAGUE.REC|history LEAGUE 2"
  "handicap-report|read|LEAGUE.REC|handicap-report LEAGUE 2"
  "chart|read|LEAGUE.REC|chart LEAGUE 2 --chart 1"
  "competitions|read|LEAGUE.REC|competitions"
  "courses|read|Courses.qvl|courses"
  "settings|read|Settings.qvl|settings"
  "report standard individual|read|LEAGUE.REC|report LEAGUE --competition standard --group individual --basis gross --print"
  "report standard totals|read|LEAGUE.REC|report LEAGUE --competition standard --group totals --basis net --print"
  "report callaway individual|read|LEAGUE.REC|report LEAGUE --competition callaway --group individual --basis net --print"
  "report skins individual|read|LEAGUE.REC|report LEAGUE --competition skins --group individual --basis gross --print"
  "report quota within|read|LEAGUE.REC|report LEAGUE --competition quota --group within --basis net --grid"
  "report hidden totals|read|LEAGUE.REC|report LEAGUE --competition hidden --group totals --basis gross --print"
  "report bestball totals|read|LEAGUE.REC|report LEAGUE --competition bestball --group totals --basis net --csv"
  "report match individual|read|LEAGUE.REC|report LEAGUE --competition match --group individual --basis gross --print"
  "report standard season|read|LEAGUE.REC|report LEAGUE --competition standard --group season --basis gross --print"
  "round|write|LEAGUE.REC|round LEAGUE 2 --holes $holes"
  "clear|write|LEAGUE.REC|clear LEAGUE 2"
  "history --edit|write|LEAGUE.REC|history LEAGUE 2 --edit 1 --score 80"
  "player add|write|LEAGUE.REC|player add LEAGUE NEWCOMER --index 10"
  "player edit|write|LEAGUE.REC|player edit LEAGUE 2 --index 11"
  "player delete|write|LEAGUE.REC|player delete LEAGUE 3"
  "attach|write|LEAGUE.REC|attach LEAGUE --course 1"
  "season --update|write|LEAGUE.REC|season LEAGUE --update"
  "backup|write|LEAGUE.REC|backup LEAGUE --to $saved"
  "restore|write|LEAGUE.REC|restore LEAGUE --from $saved --yes"
  "settings set|write|Settings.qvl|settings maxPlayers=32767"
  "course add|write|Courses.qvl|course add NEW --par $holes"
)

# median PREPARE COMMAND...: the median wall time of RUNS runs of the command in microseconds;
# PREPARE runs untimed before each.
median() {
  local prepare=$1
  shift
  local times=() start
  for ((i = 0; i < runs; i++)); do
    $prepare
    start=${EPOCHREALTIME/[.,]/}
    "$@" >/dev/null 2>&1 || true
    times+=($((${EPOCHREALTIME/[.,]/} - start)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}

nothing() { :; }
fresh_folder() {
  rm -rf "$data"
  cp -a "$pristine" "$data"
  sync
}
fresh_copy_target() {
  rm -f "$work/copy"
  sync
}
ms() { awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.1fx", a / b; else printf "-" }'; }

declare -A took
echo "# quorvel-cli as a whole process, median of $large_runs runs ($small_runs below 4,096 players)"
echo
echo "$(date -u '+%Y-%m-%d %H:%M UTC'); $(nproc) cores, $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo);" \
  "load average $(cut -d' ' -f1-3 /proc/loadavg)"
for size in $sizes; do
  runs=$((size < 4096 ? small_runs : large_runs))
  rm -rf "$pristine" "$saved"
  "$maker" "$pristine" "$size"
  fresh_folder
  mkdir -p "$saved"
  "$cli" --data-dir "$data" backup LEAGUE --to "$saved" >/dev/null
  declare -A readFloor copyFloor
  for file in LEAGUE.REC Courses.qvl Settings.qvl; do
    readFloor[$file]=$(median nothing cat "$data/$file")
    copyFloor[$file]=$(median fresh_copy_target dd if="$data/$file" of="$work/copy" bs=1M conv=fsync status=none)
  done
  echo
  echo "## $size players (LEAGUE.REC $(stat -c %s "$pristine/LEAGUE.REC") bytes)"
  echo
  echo "Floors: cat LEAGUE.REC $(ms "${readFloor[LEAGUE.REC]}") ms, copy with fsync $(ms "${copyFloor[LEAGUE.REC]}") ms;" \
    "cat Settings.qvl $(ms "${readFloor[Settings.qvl]}") ms, its copy with fsync $(ms "${copyFloor[Settings.qvl]}") ms."
  echo
  echo "| command | kind | ms | floor ms | ratio to floor |"
  echo "|---|---|---|---|---|"
  for entry in "${commands[@]}"; do
    IFS='|' read -r name kind file args <<<"$entry"
    [[ -z $only || $name =~ $only ]] || continue
    # shellcheck disable=SC2086  # the arguments are words
    if [[ $kind == read ]]; then
      fresh_folder
      us=$(median nothing "$cli" --data-dir "$data" --today 2026-12-23 $args)
      floor=${readFloor[$file]}
    else
      us=$(median fresh_folder "$cli" --data-dir "$data" --today 2026-12-23 $args)
      floor=${copyFloor[$file]}
    fi
    took[$size,$name]=$us
    echo "| \`$name\` | $kind | $(ms "$us") | $(ms "$floor") | $(ratio "$us" "$floor") |"
  done
done

if [[ " $sizes " == *" 12 "* && " $sizes " == *" 300 "* ]] || [[ " $sizes " == *" 4096 "* && " $sizes " == *" 32767 "* ]]; then
  echo
  echo "## Growth"
  echo
  echo "| command | 300 / 12 players | 32,767 / 4,096 players |"
  echo "|---|---|---|"
  for entry in "${commands[@]}"; do
    IFS='|' read -r name _ <<<"$entry"
    [[ -z $only || $name =~ $only ]] || continue
    echo "| \`$name\` | $(ratio "${took[300,$name]:-0}" "${took[12,$name]:-0}") |" \
      "$(ratio "${took[32767,$name]:-0}" "${took[4096,$name]:-0}") |"
  done
fi

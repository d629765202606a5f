#!/usr/bin/env bash
# Plays the maze campaign through the driver, with a shot of every level, and prints the driver's peak memory.
# Usage: bench/peak-memory.sh [BUILD FOLDER]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

declines="Advert/close RateUsPopup/notNowBtn NewModePopup/noBtn UnlockSkinPopup/noThanksBtn"
declines+=" OfferNormalSkinPopup/loseItBtn LimitedSkinPopup/loseItBtn"
script() {
  echo "wait 7"
  for solution in "$root"/tests/solutions/maze-*.txt; do
    cat "$solution"
    echo
    echo "wait 6"
    for _ in $(seq 22); do
      echo "wait 0.5"
      for button in $declines; do echo "tap $button"; done
    done
    echo "shot $shots/$(basename "$solution" .txt).png"
    echo "tap WinPopup/nextBtn"
    # The tenth level leads to the level list; the levels with moving parts are timed from their start.
    if [[ $solution == */maze-10.txt ]]; then
      echo "wait 7"
      echo "tap LevelScreen/levelBtnList#10"
    fi
  done
  echo "look"
}

report=$(mktemp)
script | /usr/bin/time -v "$build/lumbrie-drive" 2>"$report" | tail -1 |
  python3 -c 'import json, sys; print("levels reached:", json.load(sys.stdin)["user"]["MaxLevelUnlock"])'
echo "shots: $(find "$shots" -name '*.png' | wc -l)"
awk -F': ' '/Maximum resident set size/ { printf "peak memory: %.1f MB\n", $2 / 1024 }' "$report"
rm -f "$report"

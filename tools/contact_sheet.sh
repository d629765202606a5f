#!/usr/bin/env bash
# Shows every board on one sheet, as a player who has come that far sees it, with the built driver.
#
#   tools/contact_sheet.sh [SHEET.png] [WxH]
#
# The maze comes first, then the yard, 10 boards a row; the single shots stay in boards/ beside the sheet.
# Needs ImageMagick.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
sheet=$(realpath -m "${1:-contact-sheet.png}")
screen=${2:-1080x1920}
shots="$(dirname "$sheet")/boards"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$shots"

# Long enough for the loading screen and its advert, and after the start for any demonstration to end.
readonly loading=4 home=3 settle=8
rows() { echo $(($(wc -l <"$root/assets/CSVData/$1.csv") - 1)); }

# shot NAME RECORD BUTTON: plays to the board that BUTTON on the home screen starts, for a player with RECORD.
shot() {
  local data="$work/$1"
  mkdir -p "$data"
  echo "{\"LD-UserLocalData\":\"$2\"}" >"$data/prefs.json"
  printf 'wait %s\ntap Advert/close\nwait %s\ntap %s\nwait %s\nshot %s\n' \
    "$loading" "$home" "$3" "$settle" "$shots/$1.png" |
    "$root/build/lumbrie-drive" --data-dir "$data" --screen "$screen" | grep '"ok":false' |
    grep -v 'Advert/close is not shown' >&2 || true
}

# A player who owns every skin meets no offer on the way.
owned='\"OwnedToiletSkinIdList\":[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17],\"OwnedLineColorIdList\":[0,1,2,3,4,5,6,7,8]'
owned+=',\"FirstTimeInTheDayOpenLimitedPopupDay\":\"2026-01-01 01:00:00\"'

# The first level opens by itself for a new player.
mkdir -p "$work/maze-01"
printf 'wait %s\nshot %s\n' "$((loading + home + settle))" "$shots/maze-01.png" |
  "$root/build/lumbrie-drive" --data-dir "$work/maze-01" --screen "$screen" >/dev/null
names=("$shots/maze-01.png")
for ((level = 2; level <= $(rows MazeGameplayLevel); ++level)); do
  name=$(printf 'maze-%02d' "$level")
  shot "$name" "{\\\"CurrentLevel\\\":$level,\\\"MaxLevelUnlock\\\":$level,$owned}" HomeScreen/playBtn
  names+=("$shots/$name.png")
done
for ((level = 1; level <= $(rows ParkingGameplayLevel); ++level)); do
  name=$(printf 'parking-%02d' "$level")
  shot "$name" "{\\\"CurrentLevel\\\":3,\\\"MaxLevelUnlock\\\":3,\\\"MaxLevelUnlockInNewMode\\\":$level,$owned}" \
    HomeScreen/newModeBtn
  names+=("$shots/$name.png")
done

montage "${names[@]}" -tile 10x -geometry 270x480+4+4 -depth 8 "$sheet"
echo "$sheet"

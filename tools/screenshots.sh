#!/usr/bin/env bash
# Remakes docs/screenshots.png with the built driver. Needs ImageMagick.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

echo '{"LD-UserLocalData":"{\"MaxLevelUnlock\":16,\"MaxLevelUnlockInNewMode\":12,\"CoinArchived\":840}"}' >prefs.json
echo '{"show_normal_banner":"false"}' >remote_config.json
"$root/build/lumbrie-drive" --data-dir . >answers <<STEPS
wait 5
tap Advert/close
wait 4
tap LimitedSkinPopup/loseItBtn
wait 1
shot 1.png
tap HomeScreen/shopBtn
wait 1
shot 5.png
tap ShopScreen/backBtn
wait 1
tap HomeScreen/playBtn
wait 1
tap OfferNormalSkinPopup/loseItBtn
wait 1
shot 2.png
tap InGameScreen/homeBtn
wait 1
tap Advert/close
wait 1
tap HomeScreen/newModeBtn
wait 1
shot 4.png
tap InGameScreen/homeBtn
wait 1
tap Advert/close
wait 1
tap HomeScreen/levelBtn
wait 1
tap LevelScreen/levelBtnList#3
wait 2
$(grep -v '^#' "$root/tests/solutions/maze-04.txt")
wait 8
shot 3.png
STEPS
if grep '"ok":false' answers; then exit 1; fi
montage 1.png 2.png 3.png 4.png 5.png -tile 5x1 -geometry 405x720+6+0 -depth 8 "$root/docs/screenshots.png"

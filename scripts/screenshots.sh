#!/usr/bin/env bash
# Takes the README's pictures: the three tabs and a preview, from the real
# program under Xvfb, with a sample list in a throw-away home folder.
# Needs xvfb, xdotool and imagemagick; run after building (scripts/setup.sh).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-$top/build/src/quibbleton}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.config/Quibbleton" "$home/.local/share/Quibbleton"
printf '[Config]\nBuzzword%%20Path=%s\n' "$home/.local/share/Quibbleton/Buzzwords.txt" \
    >"$home/.config/Quibbleton/Quibbleton.conf"
for phrase in "Action item" "Alignment" "Bandwidth" "Best practice" "Bleeding edge" "Boil the ocean" \
    "Circle back" "Core competency" "Deep dive" "Disrupt" "Drill down" "Ecosystem" "Empower" \
    "Game changer" "Going forward" "Holistic" "Leverage" "Low-hanging fruit" "Move the needle" \
    "Paradigm shift" "Pivot" "Scalable" "Synergy" "Take it offline" "Think outside the box" \
    "Touch base" "Value add" "Win-win"; do
    printf '%s\r\n' "$phrase"
done >"$home/.local/share/Quibbleton/Buzzwords.txt"

cat >"$home/shoot.sh" <<SHOOT
set -e
"$program" & sleep 2
window=\$(xdotool search --name '^Quibbleton\$' | head -1)
eval \$(xdotool getwindowgeometry --shell "\$window")
shot() { import -window root -crop "\${WIDTH}x\${HEIGHT}+\${X}+\${Y}" +repage "$top/docs/\$1.png"; }
shot tab-cards
xdotool mousemove \$((X + 100)) \$((Y + 212)) click 1; sleep 0.5; shot tab-buzzwords
xdotool mousemove \$((X + 166)) \$((Y + 212)) click 1; sleep 0.5; shot tab-about
xdotool mousemove \$((X + 35)) \$((Y + 212)) click 1; sleep 0.3
xdotool mousemove \$((X + 183)) \$((Y + 411)) click 1
xdotool mousemove \$((X + 128)) \$((Y + 461)) click 1; sleep 1.5
preview=\$(xdotool search --name '^Quibbleton Preview\$' | head -1)
eval \$(xdotool getwindowgeometry --shell "\$preview")
shot preview
kill %1
SHOOT
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    xvfb-run -a -s "-screen 0 1280x1024x24" bash "$home/shoot.sh"
echo "Pictures written to $top/docs"

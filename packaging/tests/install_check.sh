#!/usr/bin/env bash
# Installs the build into a staging folder and checks what a player's desktop would find there:
# exactly the expected files, all inside the prefix; every icon size drawn at its own size and the
# scalable icon drawn from the same design; a menu entry whose program and icon are installed;
# metainfo that names that menu entry.
#   install_check.sh BUILD_DIR EXPECTED_FILES
set -euo pipefail
build_dir=$1
expected_files=$2

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The staging folder catches a file installed by an absolute path: it lands outside the prefix.
prefix=/opt/zeltrin
DESTDIR="$tmp/stage" cmake --install "$build_dir" --prefix "$prefix" >"$tmp/install.log" ||
    { cat "$tmp/install.log" >&2; fail "cmake --install failed"; }
root="$tmp/stage$prefix"
(cd "$tmp/stage" && find . ! -type d | sed "s|^\./${prefix#/}/||" | LC_ALL=C sort) >"$tmp/installed"
diff -u "$expected_files" "$tmp/installed" || fail "the installed files differ from $expected_files"

for program in Vazuzive pbrain-zeltrin; do
    [ -x "$root/bin/$program" ] || fail "bin/$program is not executable"
done

# Each PNG is as large as its folder says.
for png in "$root"/share/icons/hicolor/*x*/apps/*.png; do
    folder=$(basename "$(dirname "$(dirname "$png")")")
    size=$(identify -format '%wx%h' "$png")
    [ "$size" = "$folder" ] || fail "$png is $size, not $folder"
done

# The hand-written SVG, rendered at 256, looks like the 256 PNG the program's own drawing gives
# (antialiasing differs a little; a moved mark or another shade of a colour does not pass).
svg=$(echo "$root"/share/icons/hicolor/scalable/apps/*.svg)
rsvg-convert -w 256 -h 256 "$svg" -o "$tmp/svg256.png"
png256=$(echo "$root"/share/icons/hicolor/256x256/apps/*.png)
# compare exits with 1 whenever the images differ at all, so its status says nothing here.
compare -metric RMSE "$png256" "$tmp/svg256.png" null: 2>"$tmp/compare.txt" || true
difference=$(sed -n 's/.*(\(.*\)).*/\1/p' "$tmp/compare.txt")
awk -v d="$difference" 'BEGIN { exit !(d != "" && d < 0.03) }' ||
    fail "the SVG icon differs from the drawn one (normalised RMSE ${difference:-unknown})"

# The menu entry starts an installed program and names an icon installed in every size.
desktop=$(echo "$root"/share/applications/*.desktop)
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/bin/$exec_program" ] || fail "Exec=$exec_program is not an installed program"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -n "$icon" ] || fail "the menu entry names no icon"
for folder in "$root"/share/icons/hicolor/*/apps; do
    ls "$folder/$icon".* >/dev/null 2>&1 || fail "no $icon in $folder"
done

# The metainfo's launchable is this menu entry (validate-tree reads both as a software centre does).
appstreamcli validate-tree --no-net --strict "$root" >"$tmp/validate.log" 2>&1 ||
    { cat "$tmp/validate.log" >&2; fail "appstreamcli validate-tree"; }
echo "installed: $(wc -l <"$tmp/installed") files, icons and menu entry consistent"

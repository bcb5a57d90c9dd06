#!/usr/bin/env bash
# Builds the Debian package with CPack into a folder of its own and checks it with dpkg-deb: the
# same files as an installation (under /usr), and dependencies that dpkg-shlibdeps computed from
# the programs, Qt 6 among them with the versions the build was linked against, and the
# recommended fonts.
#
# The package is not installed: dpkg -i, even into a throw-away root, runs as root with this
# machine's dpkg, and a mistake in the root's path would install into the real system.
#   deb_check.sh BUILD_DIR EXPECTED_FILES
set -euo pipefail
build_dir=$1
expected_files=$2

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$tmp" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log" >&2; fail "cpack -G DEB failed"; }
debs=("$tmp"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${#debs[@]} packages"
deb=${debs[0]}

dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' |
    LC_ALL=C sort >"$tmp/contents"
diff -u "$expected_files" "$tmp/contents" || fail "the package's files differ from $expected_files"

[ "$(dpkg-deb --field "$deb" Package)" = zeltrin ] || fail "the package is not called zeltrin"
[ "$(dpkg-deb --field "$deb" Architecture)" = "$(dpkg --print-architecture)" ] ||
    fail "the package is not for $(dpkg --print-architecture)"
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for library in libqt6core6 libqt6gui6 libqt6widgets6 libc6 libstdc\\+\\+6; do
    # shlibdeps writes each library with the lowest version that has every symbol used.
    echo "$depends" | grep -Eq "(^|, )$library(t64)? \(>= [0-9]" ||
        fail "Depends has no versioned $library"
done

# The fonts the windows were laid out with, metric twins of the ones they ask for by name, and
# Qt's own Czech texts for the file and colour dialogs.
recommends=$(dpkg-deb --field "$deb" Recommends)
echo "Recommends: $recommends"
for recommended in fonts-liberation2 qt6-translations-l10n; do
    echo "$recommends" | grep -Eq "(^|, )$recommended($|,| )" ||
        fail "Recommends has no $recommended"
done

# Stripped programs: the debug information stays in the build.
dpkg-deb --extract "$deb" "$tmp/root"
for program in Vazuzive pbrain-zeltrin; do
    file "$tmp/root/usr/bin/$program" | grep -q 'not stripped' && fail "$program is not stripped"
done
echo "package: $(basename "$deb"), $(wc -l <"$tmp/contents") files"

#!/usr/bin/env bash
# Checks an install of Sortiecraft the way a Linux desktop reads it.
#
#   check_install.sh Stage BUILD_DIR STAGE  installs BUILD_DIR into STAGE, with the prefix /usr
#   check_install.sh CHECK PREFIX           runs one check on the files under PREFIX (STAGE/usr)
#
# A check whose tool is missing exits with 77, which CTest reports as skipped.
set -euo pipefail

failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}

need() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "Skipped: $tool is missing; scripts/install-deps installs it."
            exit 77
        fi
    done
}

check=$1
if [ "$check" = Stage ]; then
    rm -rf "$3"
    DESTDIR=$3 cmake --install "$2" --prefix /usr
    exit 0
fi

prefix=$2
desktop=$prefix/share/applications/sortiecraft.desktop
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The value of KEY in the desktop entry.
entry() {
    sed -n "s/^$1=//p" "$desktop"
}

case $check in
Programs)
    for file in sortiecraft sortiecraft-cli sortiecraft-sound.so; do
        [ -f "$prefix/bin/$file" ] || fail "$file is not in $prefix/bin"
    done
    usage=$("$prefix/bin/sortiecraft-cli" --help) || true
    grep -q "^Usage: sortiecraft-cli " <<<"$usage" ||
        fail "the installed sortiecraft-cli does not run"
    ;;

DesktopEntry)
    need desktop-file-validate
    # Hints and warnings count too: the entry should give the validator nothing to say.
    report=$(desktop-file-validate "$desktop" 2>&1) || true
    [ -z "$report" ] || fail "desktop-file-validate: $report"
    program=$(entry Exec | cut -d' ' -f1)
    [ -x "$prefix/bin/$program" ] || fail "Exec names $program, which is not installed"
    icon=$(entry Icon)
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
        fail "Icon names $icon, which is not in the icon theme"
    ;;

Metainfo)
    need appstreamcli
    # Each fails on errors and warnings; infos and pedantic notes pass. The tree's check also
    # finds the desktop entry the metainfo names.
    appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml ||
        fail "appstreamcli validate"
    appstreamcli validate-tree --no-net "$prefix/.." || fail "appstreamcli validate-tree"
    ;;

MimeType)
    need update-mime-database gio
    # A database of the installed type alone, read by GLib's content-type guess, which, like
    # Qt's, decides by the name alone when only one type's glob matches and by the bytes when
    # several do.
    mkdir -p "$scratch/mime/packages"
    cp "$prefix/share/mime/packages/sortiecraft.xml" "$scratch/mime/packages/"
    XDG_DATA_HOME=$scratch update-mime-database "$scratch/mime"
    type=$(entry MimeType)
    type=${type%;}
    # File name, its first two bytes, and whether they make it a file of the desktop entry's type.
    while read -r name tag claimed; do
        { printf "$tag" && head -c 14 /dev/zero; } >"$scratch/$name"
        found=$(XDG_DATA_HOME=$scratch XDG_DATA_DIRS=$scratch \
            gio info -a standard::content-type "$scratch/$name" |
            sed -n 's/^ *standard::content-type: //p')
        is=no
        [ "$found" = "$type" ] && is=yes
        [ "$is" = "$claimed" ] ||
            fail "$name, starting with $tag, is ${found:-of no type}; is it $type: $claimed"
    done <<'CASES'
mission.tie \x0c\x00 yes
expansion.tie \x0e\x00 yes
MISSION.TIE \x0c\x00 yes
tf.tie \xff\xff no
TF.TIE \xff\xff no
CASES
    ;;

Icons)
    for size in 16 24 32 48 64 128 256; do
        png=$prefix/share/icons/hicolor/${size}x$size/apps/sortiecraft.png
        if [ ! -f "$png" ]; then
            fail "no $png"
            continue
        fi
        # The signature, then the header's width and height as 32-bit big-endian numbers.
        read -r -a bytes <<<"$(od -An -tu1 -w24 -N24 "$png")"
        signature="${bytes[*]:0:8}"
        width=$(((bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19]))
        height=$(((bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23]))
        [ "$signature" = "137 80 78 71 13 10 26 10" ] || fail "$png is not a PNG"
        [ "$width x $height" = "$size x $size" ] || fail "$png is $width x $height"
    done
    grep -q "<svg " "$prefix/share/icons/hicolor/scalable/apps/sortiecraft.svg" ||
        fail "no scalable icon"
    ;;

ManPage)
    need groff
    page=$prefix/share/man/man1/sortiecraft-cli.1
    report=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
    [ -z "$report" ] || fail "groff: $report"
    # Each command the program's usage lists, as the page's synopsis gives it.
    text=$(groff -man -Tascii -P -cbou -rLL=200n "$page")
    "$prefix/bin/sortiecraft-cli" --help |
        sed -n '/^Commands:/,/^Options:/s/^  \([a-z][^ ]*\( [^ ]\+\)*\).*/\1/p' >"$scratch/usage"
    [ -s "$scratch/usage" ] || fail "no commands in the usage"
    while read -r command; do
        grep -qF "sortiecraft-cli $command" <<<"$text" || fail "the page lacks \"$command\""
    done <"$scratch/usage"
    ;;

*)
    echo "unknown check $check"
    exit 2
    ;;
esac
exit $failed

# A Wine prefix that draws on the X display, for pictures and start-up times of the Windows
# programs: the tests' prefix has no display at all. Wine draws the window frames itself, as there
# is no window manager on the virtual display. Before sourcing, set: build (the Windows build).

source scripts/lib/wine-fonts.sh

export WINEPREFIX="$PWD/$build/wineprefix-x11" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# Makes the prefix on first use, and starts its server and Wine's services now rather than in the
# first program run; they stay until wineserver -k.
start_wine_on_display() {
    if [ ! -e "$WINEPREFIX/.sortiecraft-ready" ]; then
        wineboot -i >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
        wineserver -w
        touch "$WINEPREFIX/.sortiecraft-ready"
    fi
    wineserver -p
    wineboot >/dev/null 2>&1
    link_wine_fonts "$WINEPREFIX"
}

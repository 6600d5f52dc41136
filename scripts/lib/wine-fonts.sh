# Wine's own fonts (MS Sans Serif and Tahoma for the dialogs, Marlett for the buttons of a window
# frame) come in Debian's fonts-wine, which puts them in /usr/share/wine/fonts, a folder this Wine
# does not look in; it does take every font in a prefix's Fonts folder. Without the package Wine
# draws with the system's fonts, of other sizes.

# Gives the prefix (the folder named) a link to each of Wine's fonts, where there are any.
link_wine_fonts() {
    local fonts=/usr/share/wine/fonts
    if [ -d "$fonts" ] && [ -d "$1/drive_c/windows/Fonts" ]; then
        ln -sf "$fonts"/* "$1/drive_c/windows/Fonts/"
    fi
}

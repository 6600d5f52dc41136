#!/usr/bin/env bash
# Fails when a Windows program imports a DLL that Windows does not have, such as MinGW's C++
# runtime, which a program copied alone onto a Windows machine would not find.
#   check_imports.sh OBJDUMP PROGRAM.exe SYSTEM_DLL_FOLDER
set -euo pipefail
objdump=$1 program=$2 system=$3

[ -d "$system" ] || { echo "no folder of Windows' DLLs at $system" >&2; exit 1; }
imports=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ -n "$imports" ] || { echo "$program imports no DLL at all: not a Windows program?" >&2; exit 1; }

status=0
while read -r dll; do
    if [ -z "$(find "$system" -maxdepth 1 -iname "$dll" -print -quit)" ]; then
        echo "$program imports $dll, which Windows does not have" >&2
        status=1
    fi
done <<<"$imports"
echo "$program imports: $(tr '\n' ' ' <<<"$imports")"
exit $status

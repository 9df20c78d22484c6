#!/usr/bin/env bash
# Each program imports only DLLs that come with Windows: the C++ runtime,
# zlib and the threads library are linked in.
# usage: system_dlls.sh OBJDUMP PROGRAM.exe...
set -u
objdump=$1
shift
failed=0
for program in "$@"; do
  dlls=$("$objdump" -p "$program" | sed -n 's/^\tDLL Name: //p')
  [ -n "$dlls" ] || { echo "FAIL: $program lists no DLL"; failed=1; }
  while IFS= read -r dll; do
    case "${dll,,}" in
      kernel32.dll | msvcrt.dll | ole32.dll | windowscodecs.dll | advapi32.dll | user32.dll) ;;
      *) echo "FAIL: $(basename "$program") needs $dll, which Windows does not have"; failed=1 ;;
    esac
  done <<< "$dlls"
done
exit "$failed"

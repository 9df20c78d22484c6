#!/usr/bin/env bash
# Each program imports only DLLs that come with Windows (the C++ runtime, zlib
# and the threads library are linked in), and is marked for address-space
# randomisation, 64-bit included, and for data that cannot be run.
# usage: pe_checks.sh OBJDUMP PROGRAM.exe...
set -u
objdump=$1
shift
failed=0
for program in "$@"; do
  name=$(basename "$program")
  headers=$("$objdump" -p "$program")
  dlls=$(sed -n 's/^\tDLL Name: //p' <<< "$headers")
  [ -n "$dlls" ] || { echo "FAIL: $name lists no DLL"; failed=1; }
  while IFS= read -r dll; do
    [ -n "$dll" ] || continue
    case "${dll,,}" in
      kernel32.dll | msvcrt.dll | ole32.dll | windowscodecs.dll | advapi32.dll | user32.dll) ;;
      *) echo "FAIL: $name needs $dll, which Windows does not have"; failed=1 ;;
    esac
  done <<< "$dlls"
  for mark in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
    grep -qx $'\t*'"$mark" <<< "$headers" || { echo "FAIL: $name is not marked $mark"; failed=1; }
  done
done
exit "$failed"

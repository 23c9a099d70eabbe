#!/usr/bin/env bash
# orvane.exe carries the program's icon: one icon group (RT_GROUP_ICON, what Explorer shows) over
# eight icon images (RT_ICON, 16 to 256 pixels), read from the file's resource directory.
#   exe_icon_test.sh OBJDUMP ORVANE_EXE
set -euo pipefail
objdump=$1 exe=$2
# Each resource type with the number of resources under it, e.g. "0x00000e 1".
types=$("$objdump" -p "$exe" | awk '
  /The .rsrc Resource Directory section/ { rsrc = 1 }
  rsrc && /^[0-9a-f]+   Entry: ID: / {
    type = $4; sub(",", "", type)
    if ((getline line) > 0 && line ~ /Name Table/) { n = split(line, f, " "); print type, f[n] }
  }')
echo "resource types and counts:" $types
grep -qx '0x00000e 1' <<<"$types" || { echo "FAIL: no icon group (RT_GROUP_ICON)" >&2; exit 1; }
grep -qx '0x000003 8' <<<"$types" || { echo "FAIL: not eight icon images (RT_ICON)" >&2; exit 1; }

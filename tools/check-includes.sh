#!/usr/bin/env bash
# Fails if a folder of src/ includes one that does not lie below it.
set -euo pipefail
cd "$(dirname "$0")/../src"

declare -A may_include=(
    [Engine]=""
    [Events]="Engine"
    [Sdk]="Engine"
    [Units]="Engine Events"
    [Services]="Engine Events Sdk"
    [UI]="Engine Events Units Services"
    [Toolkit]="Engine Events Services"
    [Scripts]="Engine Events Sdk Units Services UI"
    [Desktop]="Engine Sdk"
)

status=0
for folder in */; do
    folder=${folder%/}
    allowed="$folder ${may_include[$folder]}"
    if grep -rn '^#include "' "$folder" | grep -vE "#include \"(${allowed// /|})/" |
        grep -vE '^Desktop/main\.cpp:[0-9]+:#include "Scripts/'; then
        echo "src/$folder may include only: $allowed" >&2
        status=1
    fi
done
exit $status

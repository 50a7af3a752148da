#!/usr/bin/env bash
# Each USB vendor that the udev rule gives access to is declared in the AppStream data as a
# modalias, so that software centres (and lintian) know the hardware the package is for.
#   udev_device_in_appstream.sh RULES METAINFO
set -euo pipefail
rules=$1 metainfo=$2
vendors=$(grep -o 'ATTRS{idVendor}=="[0-9a-fA-F]*"' "$rules" | grep -o '[0-9a-fA-F]\{4\}' | sort -u)
if [ -z "$vendors" ]; then
  echo "FAIL: no idVendor in $rules" >&2
  exit 1
fi
aliases=$(xmllint --xpath '//component/provides/modalias/text()' "$metainfo" 2>/dev/null || true)
for vendor in $vendors; do
  if ! grep -qi "^usb:v${vendor}p" <<<"$aliases"; then
    echo "FAIL: the vendor $vendor of $rules has no modalias usb:v${vendor}p… in $metainfo" >&2
    exit 1
  fi
done

#!/bin/sh
# Brings the translations up to date with the texts of the code and the forms:
# lupdate collects the source texts into translations/*.ts, then fill_ts.py
# writes the translations of tools/i18n/translations_table.py into them. Texts
# the table does not know yet are listed (exit status 1); add them to the table
# and run this again. The next build turns the .ts files into .qm files.
#
#   tools/i18n/refresh.sh BUILD_DIR
set -eu
if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
cmake --build "$1" --target update_translations
python3 "$here/fill_ts.py"

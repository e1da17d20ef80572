#!/usr/bin/env bash
# Installs the dependencies, builds the application and starts it. Arguments are handed to
# the application (for example a library file, or --virtual-device).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

bash "$here/scripts/install-deps.sh"
bash "$here/scripts/build.sh" "$here/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQRVL_BUILD_TESTS=OFF

exec "$here/build/release/quarvel_sound_librarian_artefacts/RelWithDebInfo/quarvel Sound Librarian" "$@"

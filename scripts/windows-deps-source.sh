# Shared by the scripts that cross-build libraries for Windows from Debian's source packages;
# sourced, not run.

# Source packages need deb-src lines for the configured Debian suites.
if ! apt-get source --print-uris libpng1.6 >/dev/null 2>&1; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
    $SUDO tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
  $SUDO apt-get update -qq
fi

# Unpacks Debian's source of PACKAGE (with its patches) as src/NAME. The newest version comes
# first; when its archive cannot be had (an update's source withdrawn), the release's own.
fetch_source() {
  local package="$1" name="$2"
  [ -d "src/$name" ] && return 0
  rm -rf "src/$name.fetch" && mkdir -p "src/$name.fetch"
  (cd "src/$name.fetch" &&
   { apt-get source -qq "$package" || apt-get source -qq "$package/bookworm"; })
  mv "$(find "src/$name.fetch" -mindepth 1 -maxdepth 1 -type d | head -1)" "src/$name"
  rm -rf "src/$name.fetch"
}

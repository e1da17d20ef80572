# Sourced by the scripts that run Windows programs under Wine: qrvl_fresh_wine_prefix FOLDER
# makes a fresh Windows installation for Wine in FOLDER (gone first if it was there), with a home
# folder of its own beside it (FOLDER-home: nothing of the user's is read), and makes sure that
# no Wine process of it is left behind when the calling script ends. Sets $wine and $wineserver.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

qrvl_end_wine() {
  timeout 20 "$wineserver" -k >/dev/null 2>&1 || true
  timeout 20 "$wineserver" -w >/dev/null 2>&1 || true
}

qrvl_fresh_wine_prefix() {
  export WINEPREFIX="$1"
  export HOME="$1-home"
  export WINEDEBUG=-all
  # No downloads of Wine's .NET and browser engines, and no dialog asking for them.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
  rm -rf "$WINEPREFIX" "$HOME"
  mkdir -p "$HOME"
  trap qrvl_end_wine EXIT
  timeout 180 "$wine" wineboot --init >/dev/null 2>&1
}

# For programs run without a display: Wine's null graphics driver gives them windows that are
# never shown (without any driver Wine makes no windows at all, and the framework's message
# loop on Windows lives in a hidden window).
# Call after qrvl_fresh_wine_prefix, with DISPLAY unset before both.
qrvl_headless_wine() {
  timeout 60 "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
  timeout 60 "$wineserver" -w
}

#!/usr/bin/env bash
# Writes resources/presets/FactoryPreset.qrvlpreset from the factory preset generator
# (tests/support/FactoryPresetGenerator.cpp), builds it into the program and checks it.
# The generator makes the same archive every time, so running this without changing the
# generator leaves the file as it is.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$here/build/factory-presets"
test_name="FactoryPresetArchive.BuiltInArchiveHoldsTheGeneratedPreset"

bash "$here/scripts/build.sh" "$build_dir" -DCMAKE_BUILD_TYPE=Release -DQRVL_BUILD_GUI=OFF
QRVL_WRITE_FACTORY_PRESETS="$here/resources/presets/FactoryPreset.qrvlpreset" \
  "$build_dir/tests/qrvl_core_tests" --gtest_filter="$test_name" >/dev/null || true
bash "$here/scripts/build.sh" "$build_dir" -DCMAKE_BUILD_TYPE=Release -DQRVL_BUILD_GUI=OFF
"$build_dir/tests/qrvl_core_tests" --gtest_filter="FactoryPresetArchive.*"

#!/usr/bin/env bash
# Builds Vantrosk, installing what is missing from Debian's packages, then starts the program
# (run) or runs every test headless (test): the suite on the ordinary build, again with
# AddressSanitizer and UndefinedBehaviorSanitizer, a minute of fuzzing the window and half a
# minute of fuzzing the search's kernels, then the core built for 64-bit ARM and checked under
# emulation.
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ make cmake qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
    fonts-liberation2 qt6-translations-l10n)
# For the tests: a virtual X display and X test input for closing the running program, clang
# and its runtime for the fuzzer, clang-format for the check that the sources are formatted, and
# a second font for the run that takes the window's own font away, and a cross compiler with
# an emulator for the check of the search's core on 64-bit ARM; the desktop's validators, and
# what CPack needs to find the package's dependencies; GNOME's Qt style, which the window must
# withstand.
test_packages=(xvfb xauth libx11-dev libxtst-dev clang libclang-rt-14-dev clang-format fonts-dejavu-core
    g++-aarch64-linux-gnu qemu-user desktop-file-utils appstream dpkg-dev file adwaita-qt6)

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "missing packages: ${missing[*]} (install them as root)" >&2; exit 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
}

build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DVANTROSK_WERROR=ON "$@"
    cmake --build "$dir" -j"$(nproc)"
}

run_tests() {
    (cd "$1" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
}

# Findings end the run; the only leaks let pass are those of system libraries (tests/lsan.supp).
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp

case "${1:-}" in
run)
    install_missing "${packages[@]}"
    build build
    exec ./build/vantrosk
    ;;
test)
    install_missing "${packages[@]}" "${test_packages[@]}"
    build build -DVANTROSK_BENCH=ON
    run_tests build
    build build-san -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTROSK_SANITIZE=ON
    run_tests build-san
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTROSK_WERROR=ON \
        -DVANTROSK_SANITIZE=ON -DVANTROSK_FUZZ=ON
    cmake --build build-fuzz -j"$(nproc)" --target fuzz_eingaben
    # New inputs go to a scratch folder; tests/fuzz/korpus keeps those worth keeping.
    rm -rf build-fuzz/neu && mkdir -p build-fuzz/neu
    QT_QPA_PLATFORM=offscreen build-fuzz/tests/fuzz_eingaben -max_total_time=60 -timeout=10 \
        -dict=tests/fuzz/zahlen.dict -artifact_prefix=build-fuzz/ -print_final_stats=1 \
        build-fuzz/neu tests/fuzz/korpus
    # The kernels against the oracle, without the sanitizers (they ran with the suite above):
    # a differential fuzzer needs its speed.
    CC=clang CXX=clang++ cmake -S . -B build-fuzz-kern -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVANTROSK_WERROR=ON -DVANTROSK_FUZZ=ON
    cmake --build build-fuzz-kern -j"$(nproc)" --target fuzz_kern
    rm -rf build-fuzz-kern/neu && mkdir -p build-fuzz-kern/neu
    build-fuzz-kern/tests/fuzz_kern -max_total_time=30 -artifact_prefix=build-fuzz-kern/ \
        -print_final_stats=1 build-fuzz-kern/neu tests/fuzz/kern_korpus
    # The core alone for 64-bit ARM, its kernel checked against the oracle under qemu.
    cmake -S . -B build-arm64 -DCMAKE_BUILD_TYPE=Release -DVANTROSK_WERROR=ON \
        -DVANTROSK_NUR_CORE=ON -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=aarch64 \
        -DCMAKE_CXX_COMPILER=aarch64-linux-gnu-g++ \
        "-DCMAKE_CROSSCOMPILING_EMULATOR=qemu-aarch64;-L;/usr/aarch64-linux-gnu"
    cmake --build build-arm64 -j"$(nproc)"
    (cd build-arm64 && ctest --output-on-failure)
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

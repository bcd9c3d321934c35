#!/usr/bin/env bash
# Builds Vantrosk, installing what is missing from Debian's packages, then starts the program
# (run) or runs every test headless (test): the suite on the ordinary build, again with
# AddressSanitizer and UndefinedBehaviorSanitizer, a minute of fuzzing the window and half a
# minute of fuzzing the search's kernels, then the whole program built for 64-bit ARM and its
# suite run under emulation.
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ make cmake dpkg-dev qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
    fonts-liberation2 qt6-translations-l10n)
# For the tests: a virtual X display and X test input for closing the running program, clang
# and its runtime for the fuzzer, clang-format for the check that the sources are formatted, and
# a second font for the run that takes the window's own font away, and a cross compiler with
# an emulator for the check of the search's core on 64-bit ARM; the desktop's validators, and
# what CPack needs to find the package's dependencies; GNOME's Qt style, which the window must
# withstand; Debian's package checker and hardening-check (devscripts) for the package.
test_packages=(xvfb xauth libx11-dev libxtst-dev clang libclang-rt-14-dev clang-format fonts-dejavu-core
    g++-aarch64-linux-gnu qemu-user strace desktop-file-utils appstream dpkg-dev file adwaita-qt6 lintian
    devscripts)

# Debian's arm64 libraries beside the build machine's (multiarch), for the cross-built program.
arm64_packages=(qt6-base-dev:arm64 qt6-svg-dev:arm64 qt6-tools-dev:arm64)

as_root() {
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "run as root: $*" >&2; exit 1; }
        sudo "$@"
    else
        "$@"
    fi
}

add_architecture() {
    dpkg --print-foreign-architectures | grep -qx "$1" || as_root dpkg --add-architecture "$1"
}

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

# The flags Debian gives its packages, every hardening feature on: stack protector and
# clash protection, fortified functions, relro and immediate binding, on x86-64 control-flow
# protection; -g for the debug symbols the package keeps apart. Release's -O3 comes after
# the -O2 and holds.
hardened() {
    local arch=${1:-$(dpkg --print-architecture)}
    local get="dpkg-buildflags --get"
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    local cxx
    cxx="$($get CPPFLAGS) $($get CXXFLAGS) -fstack-clash-protection"
    [ "$arch" = amd64 ] && cxx+=" -fcf-protection"
    echo "-DCMAKE_CXX_FLAGS=$cxx"
    echo "-DCMAKE_EXE_LINKER_FLAGS=$($get LDFLAGS)"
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
    mapfile -t flags < <(hardened)
    build build "${flags[@]}"
    exec ./build/vantrosk
    ;;
test)
    install_missing "${packages[@]}" "${test_packages[@]}"
    mapfile -t flags < <(hardened)
    build build -DVANTROSK_BENCH=ON "${flags[@]}"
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
    # The whole program for 64-bit ARM, hardened as the native one: Debian's arm64 Qt beside
    # the build machine's, its suite under qemu (tests/CMakeLists.txt names what it leaves
    # out there) and its package checked as the native one is.
    add_architecture arm64
    install_missing "${arm64_packages[@]}"
    mapfile -t flags < <(hardened arm64)
    # A folder left by the core-only ARM build of earlier versions has no toolchain file.
    grep -qs CMAKE_TOOLCHAIN_FILE build-arm64/CMakeCache.txt || rm -rf build-arm64
    build build-arm64 -DVANTROSK_NUR_CORE=OFF -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
        "${flags[@]}"
    run_tests build-arm64
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

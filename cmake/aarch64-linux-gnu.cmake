# Cross-building for 64-bit ARM on Debian: Debian's cross compiler, the arm64 libraries from its
# multiarch packages (qt6-base-dev:arm64 beside the build machine's), Qt's build tools (moc,
# rcc, lrelease) from the build machine's Qt, and what the build and the tests run under qemu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(QT_HOST_PATH /usr)
# qemu-user 7.2 (Debian 12) hangs when the emulated program starts a thread on the kernels our
# build machines run. Qt Test starts a watchdog thread for every test unless a debugger is
# attached: strace, tracing nothing, is one. Tests whose window starts threads of its own are
# not run under emulation (tests/CMakeLists.txt).
set(CMAKE_CROSSCOMPILING_EMULATOR strace -f -qq -o /dev/null --seccomp-bpf -e trace=none
    qemu-aarch64 -L /usr/aarch64-linux-gnu)

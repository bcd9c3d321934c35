#pragma once

// The search's hot loop comes in builds for several instruction sets, all giving the same
// results bit for bit. Above the core a kernel is only a name to choose by: the search is given
// the one it runs (Optimieren's last argument), and nothing global changes when a test or a
// benchmark names another.

#include <span>
#include <string_view>

namespace vantrosk {

struct Kern;

// Whether the processor has a feature, by the name GCC's target attribute gives it ("avx2").
using Merkmalabfrage = bool (*)(std::string_view merkmal);
bool prozessorHat(std::string_view merkmal);

// Every kernel built in, best last.
std::span<const Kern *const> kerne();
const char *kernName(const Kern &kern);
// A kernel by its name; nullptr if none is built in.
const Kern *findeKern(std::string_view name);
// Whether the kernel runs where hat answers: every feature it is compiled for is there.
bool kernLaeuft(const Kern &kern, Merkmalabfrage hat = prozessorHat);
// The best kernel that runs where hat answers, or the one wunsch names if it runs there;
// a wunsch that cannot be met is said on stderr.
const Kern &waehleKern(Merkmalabfrage hat, const char *wunsch);
// The program's choice, made once: the processor's best, or the one VANTROSK_KERN names.
const Kern &startKern();

} // namespace vantrosk

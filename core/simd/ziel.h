// The instruction sets a kernel is built for and the list the start-up check asks the processor
// for, both from the kernel's one list of features, KERN_MERKMALE(X), each as X("name") in the
// names that the target attribute and __builtin_cpu_supports share. A feature the compiler may use
// but the check leaves out would run on a processor without it. x86-64 only.
#pragma once

#define KERN_MIT_KOMMA(merkmal) "," merkmal
// SSE2 is every x86-64 processor's; it heads the list so that each feature follows a comma.
#define KERN_ZIEL "sse2" KERN_MERKMALE(KERN_MIT_KOMMA)
#define KERN_PRAGMA_TEXT(x) _Pragma(#x)
#define KERN_PRAGMA(x) KERN_PRAGMA_TEXT(x)

// Everything between the two, lambdas included, is compiled for the kernel's features.
#if defined(__clang__)
#define KERN_ZIEL_BEGINN                                                                           \
    KERN_PRAGMA(clang attribute push(__attribute__((target(KERN_ZIEL))), apply_to = function))
#define KERN_ZIEL_ENDE KERN_PRAGMA(clang attribute pop)
#else
#define KERN_ZIEL_BEGINN KERN_PRAGMA(GCC push_options) KERN_PRAGMA(GCC target(KERN_ZIEL))
#define KERN_ZIEL_ENDE KERN_PRAGMA(GCC pop_options)
#endif

// The list as strings, for the start-up check (kern.cpp).
#define KERN_ALS_TEXT(merkmal) merkmal,

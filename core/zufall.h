#pragma once

#include "kern/kern.h"

#include <cstdint>

namespace vantrosk {

// The program's one random generator, seeded once: eight interleaved xoshiro256+ streams, read
// by the search a block of ready-made mutation codes at a time (see kern/kern.h). The same
// seed gives the same sequence on every processor and with every kernel.
class Zufall {
public:
    explicit Zufall(std::uint64_t saat) { kern::saeen(m_block, saat); }
    kern::Zufallsblock &block() { return m_block; }

private:
    kern::Zufallsblock m_block;
};

} // namespace vantrosk

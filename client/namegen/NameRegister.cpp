/*
 * Allocates two tables of fixed-size slots, has them filled and joins a random entry of each into
 * one name. The order in the constructor matters, since the fill functions append to cleared
 * slots.
 */
#include "namegen/NameRegister.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr int surnameBytes = 2;
constexpr int givenNameBytes = 4;

/// Allocates `count` cleared slots, each for `bytes` and a NUL.
void makeTable(std::unique_ptr<char[]>& store, std::unique_ptr<char*[]>& slots, int count, int bytes)
{
    store = std::make_unique<char[]>(count * (bytes + 1));
    slots = std::make_unique<char*[]>(count);
    for (int slot = 0; slot < count; ++slot)
        slots[slot] = &store[slot * (bytes + 1)];
}

} // namespace

NameRegister::NameRegister()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    makeTable(surnameStore, surnames, surnameCount, surnameBytes);
    makeTable(givenNameStore, givenNames, givenNameCount, givenNameBytes);
    fillSurnames();
    fillGivenNames();
}

NameRegister::~NameRegister() = default;

const char* NameRegister::randomName()
{
    std::memcpy(nameBuffer, surnames[std::rand() % surnameCount], surnameBytes);
    // A given name of one character brings two NULs along, which end the name after 4 bytes; for
    // longer ones the seventh byte of nameBuffer stays NUL.
    std::memcpy(nameBuffer + surnameBytes, givenNames[std::rand() % givenNameCount], givenNameBytes);
    return nameBuffer;
}

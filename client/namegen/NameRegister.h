// Makes random Chinese names from built-in tables. Unlike the rest of the client it works in GBK, two bytes a
// character. It draws from the C library's generator, so one thread uses it at a time.
#pragma once

#include <memory>

class NameRegister
{
public:
    static constexpr int surnameCount = 225;
    static constexpr int givenNameCount = 4876;

    /// Seeds the generator with the current time.
    NameRegister();
    virtual ~NameRegister();

    /// A surname and a given name, 4 or 6 bytes long; valid until the next call.
    const char* randomName();

protected:
    // Each table is one block of NUL-terminated slots and a pointer to every slot.
    std::unique_ptr<char[]> surnameStore;
    std::unique_ptr<char*[]> surnames;
    std::unique_ptr<char[]> givenNameStore;
    std::unique_ptr<char*[]> givenNames;
    char nameBuffer[7] = {};

private:
    void fillSurnames();
    void fillGivenNames();
};

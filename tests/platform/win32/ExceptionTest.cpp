// In the client, Qt and FFmpeg load MinGW's shared run-time before our programs and libraries start. Each of
// them must catch its own exceptions all the same.
#include <gtest/gtest.h>

#include <windows.h>

TEST(Exceptions, AreCaughtInALibraryThatStartsBesideMinGWsSharedRunTime)
{
    ASSERT_TRUE(LoadLibraryW(MINGW_UNWINDER));
    const HMODULE library = LoadLibraryW(L"platform_exceptions.dll");
    ASSERT_TRUE(library);
    const auto catches = reinterpret_cast<bool (*)()>(
        reinterpret_cast<void*>(GetProcAddress(library, "catchesItsOwnException")));
    ASSERT_TRUE(catches);
    EXPECT_TRUE(catches());
}

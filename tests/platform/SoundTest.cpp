#include "platform/PlatformTest.h"
#include "platform/Volume.h"

using Volume = PlatformTest;

TEST_F(Volume, FailsWithoutAnOutput)
{
    if (hasSoundOutput())
        GTEST_SKIP() << "this machine has a sound output";
    EXPECT_EQ(platform::masterVolume(), std::nullopt);
    EXPECT_EQ(platform::isMuted(), std::nullopt);
    EXPECT_FALSE(platform::setMasterVolume(0.5F));
    EXPECT_FALSE(platform::setMuted(true));
}

// The decoders libmpv offers for a forced codec.

#include "media/MpvDecoders.h"

#include <gtest/gtest.h>

TEST(MpvDecodersTest, TheListNamesWhatTheVdOptionTakes)
{
    const QStringList names = MpvDecoderNames();
    EXPECT_TRUE(names.contains(QStringLiteral("h264"))) << names.join(' ').toStdString();
    EXPECT_FALSE(names.contains(QString()));
}

#include "media/MpvConfinement.h"

#include "core/FileName.h"

QByteArray MpvFileArgument(const QString& fileName)
{
    return EncodeFileName(AbsoluteFileName(fileName));
}

#include "core/AsciiCase.h"

namespace {

char16_t upper(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
}

} // namespace

bool SameTextAscii(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (upper(a[i].unicode()) != upper(b[i].unicode()))
            return false;
    }
    return true;
}

QString UpperAscii(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        c = QChar(upper(c.unicode()));
    return result;
}

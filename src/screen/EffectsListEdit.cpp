#include "screen/EffectsListEdit.h"

#include "scenario/EffectsLibrary.h"

#include <QCoreApplication>

TEffectsListEdit::TEffectsListEdit(const QString& fileName) : m_fileName(fileName)
{
    bool readFailed = false;
    m_loaded = LoadEffects(fileName, &readFailed);
    m_effects = m_loaded;
    m_readOnly = readFailed;
}

void TEffectsListEdit::Add(const TTimeLineSection& effect)
{
    if (!m_readOnly)
        m_effects.push_back(effect);
}

void TEffectsListEdit::Replace(size_t index, const TTimeLineSection& edited)
{
    if (!m_readOnly && index < m_effects.size())
        m_effects[index] = LibraryEditResult(m_effects[index], edited);
}

void TEffectsListEdit::Remove(size_t index)
{
    if (!m_readOnly && index < m_effects.size())
        m_effects.erase(m_effects.begin() + std::ptrdiff_t(index));
}

bool TEffectsListEdit::Save()
{
    if (m_readOnly || !Changed())
        return true;
    if (!SaveEffects(m_fileName, m_effects))
        return false;
    m_loaded = m_effects;
    return true;
}

TTimeLineSection NewLibraryEffect()
{
    TTimeLineSection effect;
    effect.StartPosition = 0;
    effect.EndPosition = 10000;
    effect.OriginalLength = 10000;
    effect.StretchMode = smStretch;
    effect.OutputType = 0;
    effect.DmxChannel = 1;
    effect.DmxChannelWidth = 1;
    effect.MinValue = 0;
    effect.MaxValue = 255;
    return effect;
}

TTimeLineSection LibraryEditResult(const TTimeLineSection& before, const TTimeLineSection& after)
{
    // The editor starts from OriginalLength, or from the span when that is not positive, and
    // gives back the length it ended with.
    const int64_t lengthBefore = before.OriginalLength > 0
                                     ? before.OriginalLength
                                     : before.EndPosition - before.StartPosition;
    TTimeLineSection result = after;
    if (after.OriginalLength == lengthBefore) {
        result.EndPosition = before.EndPosition;
        result.OriginalLength = before.OriginalLength;
    }
    return result;
}

QString DeleteEffectQuestion(const TTimeLineSection& effect)
{
    return QCoreApplication::translate("EffectsListEdit", "Czy na pewno usunąć efekt: ") +
           effect.EfectName + QLatin1Char('?');
}

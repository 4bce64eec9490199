#include "screen/ChaseSettingsForm.h"

#include "core/MemRegistry.h"
#include "core/Messages.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

const QString kSection = QStringLiteral("Chase");

} // namespace

TChaseSettingsForm ReadChaseSettingsForm(TMemRegistry& store)
{
    TChaseSettingsForm form;
    const QString source =
        store.ReadString(QStringLiteral("Source"), QString(), kSection).trimmed();
    form.Source = std::max<int>(0, int(kChaseSources.indexOf(source)));
    form.LtcFile = store.ReadString(QStringLiteral("LtcFile"), QString(), kSection);
    form.FreewheelTime =
        std::clamp(store.ReadInteger(QStringLiteral("FreewheelTime"), 2000, kSection),
                   kMinFreewheel, kMaxFreewheel);
    form.JumpThreshold =
        std::clamp(store.ReadInteger(QStringLiteral("JumpThreshold"), 1000, kSection),
                   kMinJumpThreshold, kMaxJumpThreshold);
    form.LtcDevice = store.ReadString(QStringLiteral("LtcDevice"), QString(), kSection);
    form.TimecodeOut = store.ReadBool(QStringLiteral("TimecodeOut"), false, kSection);
    return form;
}

bool CheckChaseSettingsForm(const TChaseSettingsForm& form)
{
    if (kChaseSources.value(form.Source) == QLatin1String("ltc-file") &&
        form.LtcFile.trimmed().isEmpty()) {
        ShowNotice(
            QStringLiteral("Timecode"),
            QCoreApplication::translate("ChaseSettingsForm",
                                        "Podaj plik WAV z timecode LTC albo wybierz inne źródło."));
        return false;
    }
    return true;
}

void WriteChaseSettingsForm(TMemRegistry& store, const TChaseSettingsForm& form)
{
    store.WriteString(QStringLiteral("Source"), kChaseSources.value(form.Source), kSection);
    store.WriteString(QStringLiteral("LtcFile"), form.LtcFile.trimmed(), kSection);
    store.WriteInteger(QStringLiteral("FreewheelTime"),
                       std::clamp(form.FreewheelTime, kMinFreewheel, kMaxFreewheel), kSection);
    store.WriteInteger(QStringLiteral("JumpThreshold"),
                       std::clamp(form.JumpThreshold, kMinJumpThreshold, kMaxJumpThreshold),
                       kSection);
    store.WriteString(QStringLiteral("LtcDevice"), form.LtcDevice.trimmed(), kSection);
    store.WriteBool(QStringLiteral("TimecodeOut"), form.TimecodeOut, kSection);
}

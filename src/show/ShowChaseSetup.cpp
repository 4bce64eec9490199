#include "show/ShowChaseSetup.h"

#include "core/FileLogMsg.h"
#include "core/MemRegistry.h"
#include "timecode/LtcCaptureSource.h"
#include "timecode/LtcFileSource.h"

#include <QCoreApplication>
#include <algorithm>

TShowChaseSetup ReadShowChaseSetup(TMemRegistry& settings)
{
    const QString section = QStringLiteral("Chase");
    TShowChaseSetup setup;
    setup.Source = settings.ReadString(QStringLiteral("Source"), QString(), section).trimmed();
    if (setup.Source != QLatin1String("artnet") && setup.Source != QLatin1String("ltc-file") &&
        setup.Source != QLatin1String("ltc"))
        setup.Source.clear(); // as the page shows it: the film's own clock
    setup.LtcFile = settings.ReadString(QStringLiteral("LtcFile"), QString(), section).trimmed();
    setup.LtcDevice =
        settings.ReadString(QStringLiteral("LtcDevice"), QString(), section).trimmed();
    setup.Settings.FreewheelMs =
        std::clamp(settings.ReadInteger(QStringLiteral("FreewheelTime"), 2000, section), 0, 60000);
    setup.Settings.JumpThresholdMs =
        std::clamp(settings.ReadInteger(QStringLiteral("JumpThreshold"), 1000, section), 40, 60000);
    setup.TimecodeOut = settings.ReadBool(QStringLiteral("TimecodeOut"), false, section);
    return setup;
}

std::unique_ptr<ITimecodeSource> OpenLtcSource(const TShowChaseSetup& setup, QString& problem)
{
    QString reason;
    if (setup.Source == QLatin1String("ltc")) {
        std::unique_ptr<ITimecodeSource> capture = TLtcCaptureSource::Open(
            setup.LtcDevice, reason, [](const QString& line) { AppLog(line); });
        if (!capture) {
            AppLog(QStringLiteral("Timecode: ") + reason);
            problem = QCoreApplication::translate("ShowChaseSetup",
                                                  "Nie można otworzyć źródła dźwięku LTC: %1")
                          .arg(setup.LtcDevice.isEmpty()
                                   ? QCoreApplication::translate("ShowChaseSetup", "domyślne")
                                   : setup.LtcDevice);
        }
        return capture;
    }
    std::unique_ptr<ITimecodeSource> source = TLtcFileSource::Open(setup.LtcFile, reason);
    if (!source) {
        AppLog(QStringLiteral("Timecode: ") + reason);
        problem = QCoreApplication::translate("ShowChaseSetup", "Nie można odczytać pliku LTC: %1")
                      .arg(setup.LtcFile);
    }
    return source;
}

ITimecodeSource* OpenChaseSource(const TShowChaseSetup& setup, ITimecodeSource* artNet,
                                 std::unique_ptr<ITimecodeSource>& owned, QString& problem)
{
    owned.reset();
    if (setup.Source.isEmpty())
        return nullptr;
    if (setup.Source == QLatin1String("artnet")) {
        if (!artNet)
            problem = QCoreApplication::translate("TProjectionController",
                                                  "Timecode z Art-Net nie jest dostępny.");
        return artNet;
    }
    owned = OpenLtcSource(setup, problem);
    return owned.get();
}

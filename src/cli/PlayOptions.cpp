#include "PlayOptions.h"

namespace {

bool readNumber(const QString& text, long min, long max, long& value)
{
    bool ok = false;
    value = text.toLong(&ok);
    return ok && value >= min && value <= max;
}

} // namespace

std::optional<TPlayOptions> ParsePlayOptions(const QStringList& arguments, QString& error)
{
    TPlayOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QLatin1String("--headless")) {
            options.Headless = true;
            continue;
        }
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            options.Help = true;
            continue;
        }
        if (arg == QLatin1String("--start-paused")) {
            options.StartPaused = true;
            continue;
        }
        if (!arg.startsWith(QLatin1String("--"))) {
            if (!options.ScenarioFile.isEmpty()) {
                error = QStringLiteral("unexpected argument %1").arg(arg);
                return std::nullopt;
            }
            options.ScenarioFile = arg;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            error = QStringLiteral("option %1 needs a value").arg(arg);
            return std::nullopt;
        }
        const QString value = arguments[++i];
        long number = 0;
        const auto numberIn = [&](long min, long max) {
            if (readNumber(value, min, max, number))
                return true;
            error = QStringLiteral("%1 takes a number %2..%3, not \"%4\"")
                        .arg(arg)
                        .arg(min)
                        .arg(max)
                        .arg(value);
            return false;
        };
        if (arg == QLatin1String("--dest")) {
            options.Destination = value.trimmed();
        } else if (arg == QLatin1String("--bind")) {
            options.BindAddress = value.trimmed();
        } else if (arg == QLatin1String("--port")) {
            if (!numberIn(1, 65535))
                return std::nullopt;
            options.Port = static_cast<uint16_t>(number);
        } else if (arg == QLatin1String("--universe")) {
            if (!numberIn(0, 255))
                return std::nullopt;
            options.Universe = static_cast<uint8_t>(number);
        } else if (arg == QLatin1String("--interval")) {
            if (!numberIn(10, 1000))
                return std::nullopt;
            options.Interval = static_cast<uint16_t>(number);
        } else if (arg == QLatin1String("--screen")) {
            if (!numberIn(0, 63))
                return std::nullopt;
            options.Screen = static_cast<int>(number);
        } else {
            error = QStringLiteral("unknown option %1").arg(arg);
            return std::nullopt;
        }
    }
    if (options.Help)
        return options;
    if (options.ScenarioFile.isEmpty()) {
        error = QStringLiteral("no scenario file given");
        return std::nullopt;
    }
    if (options.Destination.isEmpty()) {
        error = QStringLiteral("no --dest given");
        return std::nullopt;
    }
    return options;
}

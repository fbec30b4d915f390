/*
 * Shows build and memory data on labels, and sets the process's locale and the console's log level
 * on waking. The version string from BuildConfig feeds both the info line and the date. Each text
 * has its own moment: the date is written in Start, the memory figure in every Update, and the
 * info line only when CreateInfoString is called.
 */
#include "framework/components/Diagnostics.h"

#include "framework/shell/BuildConfig.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/TextLabel.h"
#include "platform/window/Desktop.h"

#include <clocale>

namespace tarnwick {

REGISTER_COMPONENT(BuildInfo);
REGISTER_COMPONENT(BuildDate);
REGISTER_COMPONENT(MemCounter);
REGISTER_COMPONENT(NeutralCulture);
REGISTER_COMPONENT(DebugLevel);

namespace {

constexpr std::size_t BytesPerMebibyte = 1 << 20;

std::string RunningLevel()
{
    const Ref<GameController> game = GameController::Find();
    if (!game || !game->Options()) {
        return {};
    }
    const GameOptions& options = *game->Options();
    // Only a seed other than 0 is shown, in brackets after the name.
    return options.LevelSeed != 0 ? fmt::format("{} ({})", options.LevelName, options.LevelSeed) : options.LevelName;
}

std::string FormatRfc1123(DateTime date)
{
    // The names are packed without separators, so month 12 is read from offset 33.
    constexpr std::string_view Months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    return fmt::format("{:.3}, {:02} {} {} {:02}:{:02}:{:02} GMT", EnumName(date.DayOfWeek()), date.Day(),
        Months.substr(static_cast<std::size_t>(date.Month() - 1) * 3, 3), date.Year(), date.Hour(), date.Minute(),
        date.Second());
}

} // namespace

std::string BuildInfo::GetBuildVersion()
{
    return BuildConfig::BuildVersion();
}

void BuildInfo::CreateInfoString(Ref<TextLabel> label)
{
    label->SetText(fmt::format("{} Build v.{}, Commit: {}, Branch: {} {} {}", GetVersionType(), GetBuildVersion(),
        BuildConfig::GitShortCommitHash(), BuildConfig::GitBranch(), Desktop::OperatingSystem(), RunningLevel()));
}

void BuildInfo::Start()
{
    GetComponent<TextLabel>()->SetEnabled(false);
}

void BuildDate::Describe(Fields& fields)
{
    fields.Add("format", m_format);
}

DateTime BuildDate::DateOf(std::string_view version)
{
    std::vector<std::string> parts = Strings::Split(version, '.');
    // Makes exactly four parts of a version of any length, so that both reads below find an
    // element.
    parts.resize(4);
    const double days = Strings::ParseNumber(parts[2]).value_or(0.0);
    const double revision = Strings::ParseNumber(parts[3]).value_or(0.0);
    return DateTime(2000, 1, 1).AddDays(days).AddSeconds(2.0 * revision);
}

void BuildDate::Start()
{
    const DateTime date = DateOf(BuildConfig::BuildVersion());
    GetComponent<TextLabel>()->SetText(m_format == "r" ? FormatRfc1123(date) : date.Format(m_format));
}

void MemCounter::Describe(Fields& fields)
{
    fields.Add("m_memLabel", m_memLabel);
}

void MemCounter::Start()
{
    if (m_memLabel) {
        m_memLabel->SetText("???");
    }
}

void MemCounter::Update()
{
    if (m_memLabel) {
        // A heap of 3,145,728 bytes shows as "MEM: 3".
        m_memLabel->SetText(fmt::format("MEM: {}", Desktop::HeapBytes() / BytesPerMebibyte));
    }
}

void NeutralCulture::Awake()
{
    // In the C locale the decimal separator is a point.
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");
}

void DebugLevel::Awake()
{
    Log::SetConsoleLevel(Log::Level::Error);
}

} // namespace tarnwick

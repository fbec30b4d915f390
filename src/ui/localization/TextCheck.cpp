// The content check that keeps the texts complete.

#include "platform/Engine.h"
#include "platform/content/ContentCheck.h"
#include "platform/text/FontCoverage.h"
#include "ui/localization/Localizer.h"

#include <fstream>
#include <set>

namespace tarnwick {

namespace {

using Identifiers = std::set<std::string, std::less<>>;

// True for text shaped like an identifier: ERROR_1 passes, while A, 1_UP, Error and ERROR_ do not.
bool IsInCapitals(std::string_view text)
{
    constexpr std::string_view Allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    // What ends in an underscore is only the beginning of a key.
    return text.size() > 1 && std::isupper(static_cast<unsigned char>(text.front())) != 0 && !text.ends_with('_')
        && text.find_first_not_of(Allowed) == std::string_view::npos;
}

/// The names in braces.
Identifiers ArgumentsOf(std::string_view text)
{
    Identifiers names;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        // Each name keeps its opening brace but not the closing one: "{count} left" gives
        // "{count". That is enough for comparing sets, in which order and repeats do not count.
        names.emplace(text.substr(open, text.find('}', open) - open));
    }
    return names;
}

// Holds the translations against the English text. A column gets at most one report, for the first
// of the three tests that it fails.
void CheckTranslations(const std::string& where, const Json& translations)
{
    const Identifiers arguments = ArgumentsOf(translations.Get("en", "").AsString());
    for (const Localizer::LocalizationData& locale : Localizer::Instance()->Localizations()) {
        if (locale.column.empty()) {
            continue;
        }
        const std::string text = translations.Get(locale.column, "").AsString();
        if (text.empty()) {
            Log::Error("{} has no text in \"{}\"", where, locale.column);
        } else if (ArgumentsOf(text) != arguments) {
            Log::Error("{} has other arguments in \"{}\" than in English", where, locale.column);
        } else if (!MissingCharacters(text).empty()) {
            Log::Error("{} has characters in \"{}\" that no font can draw", where, locale.column);
        }
    }
}

Identifiers CheckTopics()
{
    Identifiers defined;
    for (const std::string& topic : Resources::List(Localization::TopicFolder)) {
        for (const auto& [identifier, translations] : Resources::LoadRawJson(topic).Members()) {
            if (!defined.insert(identifier).second) {
                Log::Error("{}: {} is defined in another topic too", topic, identifier);
            }
            // An identifier defined twice still has its translations checked in both topics.
            CheckTranslations(topic + ": " + identifier, translations);
        }
    }
    return defined;
}

/// Reports the keys that are used but not known, each once.
class UseCheck {
public:
    explicit UseCheck(Identifiers known)
        : m_known(std::move(known))
        , m_otherNames(FromJson<std::vector<std::string>>(Resources::LoadJson("Settings/NotTextKeys")))
    {
    }

    void Document(const std::string& path, const Json& node, bool isKeyField = false)
    {
        if (node.IsString()) {
            Text(path, node.AsString(), isKeyField);
        } else if (node.IsArray()) {
            std::ranges::for_each(node.Items(), [&](const Json& item) { Document(path, item, isKeyField); });
        } else if (node.IsObject()) {
            for (const auto& [name, member] : node.Members()) {
                // A member is judged by its own name alone, so a "key" object does not pass the
                // mark on to its members, while the items of a "keys" array do get it.
                Document(path, member, Strings::Contains(Strings::ToLower(name), "key"));
            }
        }
    }

    void Source(const std::filesystem::path& file)
    {
        std::ifstream stream(file);
        for (std::string line; std::getline(stream, line);) {
            const std::vector<std::string> pieces = Strings::Split(line, '"');
            // Split at the quotes, the pieces at odd places are the insides of literals: Get("A",
            // "B") has A at 1 and B at 3.
            for (std::size_t i = 1; i < pieces.size(); i += 2) {
                // A one-word key such as OK has no underscore, so a line that contains Localiz
                // vouches for it.
                Text(file.filename(), pieces[i],
                    Strings::Contains(pieces[i], "_") || Strings::Contains(line, "Localiz"));
            }
        }
    }

private:
    void Text(const std::string& where, const std::string& text, bool mayBeIdentifier)
    {
        const std::vector<std::string> path = Strings::Split(text, '/');
        // The key is rebuilt and compared, so ALL_STRINGS/OK/value counts as a full key whatever
        // field it stands in, and the list of other names is not consulted for it.
        const bool isFullKey = path.size() == 3 && text == Localization::KeyOf(path[1]);
        const std::string& identifier = isFullKey ? path[1] : text;
        const bool isKey = isFullKey || (mayBeIdentifier && !IsOtherName(text));
        // The insert has to come last: it succeeds only for an unknown identifier and makes it
        // known, so the next use stays silent.
        if (isKey && IsInCapitals(identifier) && m_known.insert(identifier).second) {
            Log::Error("{}: the text {} is missing (or belongs in Settings/NotTextKeys)", where, identifier);
        }
    }

    bool IsOtherName(std::string_view text) const
    {
        // The listed names are beginnings, so one entry can cover a whole family of names.
        return std::ranges::any_of(m_otherNames, [&](const std::string& start) { return text.starts_with(start); });
    }

    Identifiers m_known;
    std::vector<std::string> m_otherNames;
};

std::set<std::filesystem::path> GameSources()
{
    std::set<std::filesystem::path> files;
    const std::filesystem::path sources = Resources::ContentFolder() / ".." / "src";
    // Where there is no src folder beside the content, the set stays empty and only the documents
    // are checked for uses.
    if (std::filesystem::is_directory(sources)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
            if (entry.is_regular_file() && *entry.path().lexically_relative(sources).begin() != "platform") {
                files.insert(entry.path());
            }
        }
    }
    return files;
}

void CheckTexts()
{
    // The topics go first, since their identifiers decide which uses are known.
    UseCheck uses(CheckTopics());
    for (const std::string& path : Resources::List("")) {
        if (!path.starts_with("Levels/")) {
            uses.Document(path, Resources::LoadJson(path));
        }
    }
    for (const std::filesystem::path& file : GameSources()) {
        uses.Source(file);
    }
}

const ContentCheck checkTexts("texts", CheckTexts);

} // namespace

} // namespace tarnwick

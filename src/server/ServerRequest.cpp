/*
 * Assembles the query parameters and bodies declared in the header, and makes random identifiers.
 * A score submission runs from `Body`, which collects the fields and computes two digests, to
 * `ParamsPost`, which flattens the JSON and encodes it. The digests cover values that also stand
 * in the body, so both must come from the same submission. Identifiers draw on a random source of
 * their own, seeded from the clock.
 */
#include "server/ServerRequest.h"

#include "platform/Engine.h"
#include "platform/storage/Encoding.h"
#include "platform/time/DateTime.h"
#include "server/ServerSettings.h"

#include <fmt/ranges.h>

namespace tarnwick {
namespace {

/// The protocol files every score under this one episode.
constexpr const char* ProtocolEpisode = "2000";
constexpr int BodyIndent = 2;

// Turns the form that `Hash` returns into plain lower-case hexadecimal: "0A-FF" becomes "0aff". A
// SHA-1 digest gives 40 characters.
std::string Digest(std::string_view text)
{
    return Strings::Replace(Strings::ToLower(ServerRequest::SubmitScore::Hash(text)), "-", "");
}

/// Apart from the engine's random numbers, so that making an identifier does not change the play.
struct UuidSource {
    RandomSource random{static_cast<std::uint64_t>(WallClock::UtcNow().Ticks())};
};

EngineLocal<UuidSource> uuidSource;

} // namespace

namespace ServerRequest {

Parameters VersionedRequestBase::ParamsGet() const
{
    Parameters parameters = RequestTypeSpecificParamsGet();
    // Set last, so a "v" among the specific parameters cannot replace the version.
    parameters["v"] = std::to_string(ApiVersion());
    return parameters;
}

Parameters SubmitScore::RequestTypeSpecificParamsGet() const
{
    return {{"tournament", fmt::to_string(m_submission.isTournament)},
        {"leagueRankUp", fmt::to_string(m_submission.leagueRankUp)}, {"useCookies", "false"}};
}

std::string SubmitScore::ParamsPost() const
{
    // Only the line breaks are removed; the spaces of the indentation stay and are encoded too.
    return Encoding::Base64(Strings::Replace(Body().Dump(BodyIndent), "\n", ""));
}

Json SubmitScore::Body() const
{
    const LevelSubmission& result = m_submission;
    Json usedItems = Json::Array();
    for (const std::string& id : result.usedConsumables) {
        usedItems.Push(ItemIdClientToServer(id));
    }

    Json body = Json::Object({{"actualLevel", result.actualLevel}});
    // Blocks, bird scores and collected items are left out when empty or zero, not sent as empty
    // values.
    if (!result.blocks.empty()) {
        body["blocks"] = fmt::to_string(fmt::join(result.blocks, ", "));
    }
    if (!result.birdScores.empty()) {
        body["challengeScore"] = ToJson(result.birdScores);
    }
    if (result.collectedItems > 0) {
        body["collectedItems"] = result.collectedItems;
    }
    body["destructionPercentage"] = 0;
    body["episode"] = ProtocolEpisode;
    body["level"] = result.level;
    // Uses the client's own item names, unlike `usedConsumableItemIds`, which holds the translated
    // ones. For level 5 with boombox and credits, the digested text is "5;;[boombox,
    // credits];;false".
    body["playSessionToken"]
        = Digest(fmt::format("{};;[{}];;false", result.level, fmt::join(result.usedConsumables, ", ")));
    body["points"] = result.points;
    // The order and the separators are part of the signature. Level 7 with 4200 points and 3 stars
    // gives "2000|7|4200|3|0|" followed by the signing secret, which enters the body only through
    // the digest.
    body["security"] = Digest(fmt::format("{}|{}|{}|{}|0|{}", ProtocolEpisode, result.level, result.points,
        result.stars, ServerSettings::Get().RequestSigningSecret));
    body["stars"] = result.stars;
    body["tournamentId"] = result.tournamentId;
    body["oldScore"] = result.oldScore;
    body["usedConsumableItemIds"] = usedItems;
    return body;
}

std::string SubmitScore::Hash(std::string_view text)
{
    const std::string digest = Encoding::Sha1(text);
    // Where `char` is signed, a byte such as 0xFF would be negative; as an unsigned value it
    // prints as "FF".
    const std::vector<unsigned char> bytes(digest.begin(), digest.end());
    return fmt::format("{:02X}", fmt::join(bytes, "-"));
}

std::string SubmitScore::ItemIdClientToServer(const std::string& id)
{
    static const std::map<std::string, std::string> serverNames{{"boombox", "BoomBox"}, {"kingsling", "ExtraSpeed"},
        {"superscope", "SuperScope"}, {"credits", "VirtualCurrency"}, {"slingscope", "LaserSight"},
        {"extrabird", "ExtraBird"}, {"birdquake", "Earthquake"}, {"superseed", "BirdFood"},
        {"pumpkindrop", "ExchangedItem"}};
    const auto found = serverNames.find(id);
    // An item without an entry in the table keeps its own name.
    return found == serverNames.end() ? id : found->second;
}

std::string SubmitScore::GetCookie(const std::vector<std::string>& cookies, const std::string& name)
{
    constexpr std::size_t NameField = 5;
    constexpr std::size_t ValueField = 6;
    std::map<std::string, std::string> values;
    for (const std::string& line : cookies) {
        // Each line needs at least seven fields, or `at` throws. When a cookie name occurs twice,
        // the later line wins.
        const std::vector<std::string> fields = Strings::Split(line, '\t');
        values[fields.at(NameField)] = fields.at(ValueField);
    }
    return values.at(name);
}

} // namespace ServerRequest

std::string NewUuid()
{
    // The digits 4 and 8 mark the identifier as a random one.
    const std::string digits = fmt::format("{:016x}{:016x}", uuidSource->random.Next(), uuidSource->random.Next());
    // Positions 12 and 16 of the 32 digits are skipped, since the fixed 4 and 8 take their places.
    // The groups have 8, 4, 4, 4 and 12 characters.
    return fmt::format("{}-{}-4{}-8{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(13, 3),
        digits.substr(17, 3), digits.substr(20));
}

Json PowerupRequest::Body() const
{
    return Json::Object({{"actualLevel", m_body.actualLevel}, {"episode", m_body.episode}, {"item", m_body.item},
        {"levelId", m_body.levelId}, {"usedItems", ToJson(m_body.usedItems)}, {"nonce", m_body.nonce}});
}

} // namespace tarnwick

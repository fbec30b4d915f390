/*
 * Gives the game its connection methods and connection manager, both from local dummy objects that
 * live together in engine-local storage. The accessors return references into that one object, so
 * its state carries over from call to call. `LoginDetails` keeps a server time along with the
 * moment it arrived.
 */
#include "server/NetworkProvider.h"

#include "platform/Engine.h"
#include "server/local/DummyConnectionMethods.h"

namespace tarnwick {
namespace {

class DummyConnectionManager final : public IConnectionManager {
public:
    std::string GetServerAddress() const override { return "no-server"; }
    std::int64_t GetPlayerUserId() const override { return -1111; }
    std::string GetPlayerName() const override { return "no-name"; }
    std::string GetPlayerId() const override { return "no-id"; }
};

struct DummyNetwork {
    DummyConnectionMethods methods;
    DummyConnectionManager manager;
};

EngineLocal<DummyNetwork> network;

} // namespace

LoginDetails::LoginDetails(std::int64_t userIdentifier, std::string uidText, std::string ridText,
    std::string playerName, std::int64_t serverMilliseconds, int lastClassicUnclaimedTournament)
    : userId(userIdentifier)
    , uid(std::move(uidText))
    , rid(std::move(ridText))
    , name(std::move(playerName))
    , LastClassicUnclaimedTournament(lastClassicUnclaimedTournament)
{
    SetServerDateTime(serverMilliseconds, Time::RealtimeSinceStartup());
}

// Sets the three time fields together, since they describe one moment; 1000 becomes one second
// after the start of 1970. The object itself changes, and the return value is a separate copy.
LoginDetails LoginDetails::SetServerDateTime(std::int64_t newServerTime, double newTimeReceived)
{
    servertime = newServerTime;
    timeReceived = newTimeReceived;
    serverDateTime = DateTime::FromUnixMilliseconds(newServerTime);
    return *this;
}

IConnectionMethods& NetworkProvider::ConnectionMethods()
{
    return network->methods;
}

IConnectionManager& NetworkProvider::ConnectionManager()
{
    return network->manager;
}

// Clears the same object that `ConnectionMethods` hands out, so code that holds the reference sees
// the reset too.
void NetworkProvider::ForgetPlayerState()
{
    network->methods.ClearLocalLevelScores();
    network->methods.ResetGameState();
}

} // namespace tarnwick

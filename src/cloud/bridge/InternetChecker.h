#pragma once

namespace tarnwick {

/// The connectivity flag that the whole game consults. The services are local, so the probe always finds them;
/// the game is offline only when it has been told to be.
class InternetChecker {
public:
    static bool IsInternetReachable();
    static bool RetrieveConnectivity();
    /// Probes now. A steady answer is asked for less and less often by Update.
    static bool CheckInternetConnectivity();
    static void Update();
};

} // namespace tarnwick

/*
 * Runs the network time query against a one-shot UDP server on the loopback address, which checks
 * the request and sends back the bytes a test supplies. A complete answer must give its time, and
 * a broken one must give no value and log an error.
 */
#include "features/events/NTPTimeUtility.h"
#include "support/EngineTest.h"

#include <arpa/inet.h>
#include <thread>
#include <unistd.h>

namespace tarnwick {
namespace {

/// Asks a server on this machine that gives that one answer.
std::optional<std::int64_t> TimeFrom(const std::vector<std::uint8_t>& answer)
{
    const int server = socket(AF_INET, SOCK_DGRAM, 0);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* const name = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(server, name, size), 0);
    getsockname(server, name, &size);
    const std::uint16_t port = ntohs(address.sin_port);

    // The thread joins when the function returns, before the locals it captured by reference are
    // destroyed.
    const std::jthread responder([&] {
        std::array<std::uint8_t, 64> request{};
        EXPECT_EQ(recvfrom(server, request.data(), request.size(), 0, name, &size), 48);
        EXPECT_EQ(request[0], 0x1B);
        sendto(server, answer.data(), answer.size(), 0, name, size);
        close(server);
    });
    return NTPTimeUtility::GetTime("127.0.0.1", port);
}

} // namespace

TEST(NetworkTime, ReadsTheTransmitTimeAndRefusesBrokenAnswers)
{
    std::vector<std::uint8_t> answer(40);
    answer.insert(answer.end(), {0x83, 0xAA, 0x7E, 0x85, 0x80, 0, 0, 0});
    EXPECT_EQ(TimeFrom(answer), 5);

    const Log::Capture log;
    // Now 47 bytes, one too few. The next answer has the full length but holds only zeros.
    answer.pop_back();
    EXPECT_FALSE(TimeFrom(answer));
    EXPECT_FALSE(TimeFrom(std::vector<std::uint8_t>(48)));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Failed to fetch network time: "));
}

} // namespace tarnwick

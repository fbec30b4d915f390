#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// The two network exchanges that the game knows. Both block, so they belong on a worker thread.
namespace tarnwick::Network {

/// Sends one datagram to the first address of `host` and returns the answer. Throws std::runtime_error on any failure.
std::vector<uint8_t> ExchangeDatagram(
    const std::string& host, uint16_t port, std::span<const uint8_t> request, int timeoutMilliseconds);

struct HttpResponse {
    /// 0 when no answer came; `text` then says why.
    long status = 0;
    std::string text;

    bool Succeeded() const { return status >= 200 && status < 300; }
};

/// Each header is a line of the form "Name: value".
HttpResponse Post(const std::string& url, const std::vector<std::string>& headers, const std::string& body);

} // namespace tarnwick::Network

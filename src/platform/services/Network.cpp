#include "platform/services/Network.h"

#include <curl/curl.h>

#include <memory>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace tarnwick::Network {
namespace {

constexpr size_t LargestDatagram = 1024;
constexpr long HttpTimeoutSeconds = 30;

template <class Result>
Result Checked(Result result, const char* step)
{
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), step);
    }
    return result;
}

struct Socket {
    int descriptor;

    ~Socket() { close(descriptor); }
};

std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> Resolve(const std::string& host, uint16_t port)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* addresses = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &addresses)) {
        throw std::runtime_error(gai_strerror(error));
    }
    return {addresses, freeaddrinfo};
}

size_t AppendToText(char* data, size_t size, size_t count, void* text)
{
    static_cast<std::string*>(text)->append(data, size * count);
    return size * count;
}

} // namespace

std::vector<uint8_t> ExchangeDatagram(
    const std::string& host, uint16_t port, std::span<const uint8_t> request, int timeoutMilliseconds)
{
    const auto address = Resolve(host, port);
    const Socket peer{Checked(socket(address->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP), "socket")};
    Checked(connect(peer.descriptor, address->ai_addr, address->ai_addrlen), "connect");
    Checked(send(peer.descriptor, request.data(), request.size(), 0), "send");

    pollfd readable{peer.descriptor, POLLIN, 0};
    if (Checked(poll(&readable, 1, timeoutMilliseconds), "poll") == 0) {
        throw std::system_error(std::make_error_code(std::errc::timed_out));
    }

    std::vector<uint8_t> answer(LargestDatagram);
    const ssize_t size = Checked(recv(peer.descriptor, answer.data(), answer.size(), MSG_DONTWAIT), "receive");
    answer.resize(static_cast<size_t>(size));
    return answer;
}

HttpResponse Post(const std::string& url, const std::vector<std::string>& headers, const std::string& body)
{
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    if (!transfer) {
        return {0, "no HTTP client"};
    }
    curl_slist* headerList = nullptr;
    for (const std::string& header : headers) {
        headerList = curl_slist_append(headerList, header.c_str());
    }

    HttpResponse response;
    curl_easy_setopt(transfer.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(transfer.get(), CURLOPT_HTTPHEADER, headerList);
    curl_easy_setopt(transfer.get(), CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT, HttpTimeoutSeconds);
    curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, AppendToText);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &response.text);
    const CURLcode result = curl_easy_perform(transfer.get());
    curl_slist_free_all(headerList);

    if (result != CURLE_OK) {
        return {0, curl_easy_strerror(result)};
    }
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

} // namespace tarnwick::Network

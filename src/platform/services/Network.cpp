/*
 * Sends one UDP datagram and waits for one answer, or posts a body over HTTP through libcurl. The
 * two report trouble differently: ExchangeDatagram throws from the step that failed, while Post
 * puts the reason into a response of status 0. Client() looks up the libcurl functions once, and
 * later posts share them.
 */
#include "platform/services/Network.h"

#include "platform/core/SharedLibrary.h"

#include <curl/curl.h>

#include <memory>
#include <netdb.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace tarnwick::Network {
namespace {

constexpr size_t LargestDatagram = 1024;
constexpr long HttpTimeoutSeconds = 30;

// Throws on a negative result only, so that the zero by which poll reports a timeout reaches the
// caller. It reads errno, so nothing may run between the system call and this check.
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
    // The hints name no address family, so the list may hold IPv4 and IPv6 addresses alike.
    addrinfo hints{};
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* addresses = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &addresses)) {
        throw std::runtime_error(gai_strerror(error));
    }
    return {addresses, freeaddrinfo};
}

/// The HTTP client's functions, from its library, which is loaded with the dozens that it needs at the first post,
/// not at the start. The names differ from the library's, whose headers make some of them macros.
#define TARNWICK_CURL_FUNCTION(member, name)                                                                           \
    decltype(&::name) member = reinterpret_cast<decltype(&::name)>(library.Find(#name));

struct HttpClient {
    // Declared first, because the initialisers of the pointers below call Find on it, and members
    // are initialised in the order of declaration.
    SharedLibrary library{"libcurl.so.4"};
    TARNWICK_CURL_FUNCTION(start, curl_easy_init)
    TARNWICK_CURL_FUNCTION(cleanUp, curl_easy_cleanup)
    TARNWICK_CURL_FUNCTION(setOption, curl_easy_setopt)
    TARNWICK_CURL_FUNCTION(perform, curl_easy_perform)
    TARNWICK_CURL_FUNCTION(getInfo, curl_easy_getinfo)
    TARNWICK_CURL_FUNCTION(describe, curl_easy_strerror)
    TARNWICK_CURL_FUNCTION(append, curl_slist_append)
    TARNWICK_CURL_FUNCTION(freeList, curl_slist_free_all)
};

#undef TARNWICK_CURL_FUNCTION

/// Loads the client the first time it is called, from any thread; null when it cannot be loaded.
const HttpClient* Client()
{
    // A failed load is kept as null and not tried again. If the exception left the initialiser,
    // the static would stay uninitialised and the next call would load again.
    static const std::unique_ptr<const HttpClient> client = []() -> std::unique_ptr<const HttpClient> {
        try {
            return std::make_unique<const HttpClient>();
        } catch (const std::runtime_error&) {
            return nullptr;
        }
    }();
    return client.get();
}

// libcurl may call this several times for one answer, and takes a return other than size * count
// as a failed write that ends the transfer.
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
    // This sends nothing; it fixes the peer, so that datagrams from other addresses are not
    // received.
    Checked(connect(peer.descriptor, address->ai_addr, address->ai_addrlen), "connect");
    Checked(send(peer.descriptor, request.data(), request.size(), 0), "send");

    pollfd readable{peer.descriptor, POLLIN, 0};
    if (Checked(poll(&readable, 1, timeoutMilliseconds), "poll") == 0) {
        throw std::system_error(std::make_error_code(std::errc::timed_out));
    }

    std::vector<uint8_t> answer(LargestDatagram);
    // The socket may have nothing to read even after poll reported it, and MSG_DONTWAIT then makes
    // this fail instead of waiting past the timeout. An answer of 48 bytes shrinks the buffer to
    // 48; of one of 1500, the first 1024 are kept.
    const ssize_t size = Checked(recv(peer.descriptor, answer.data(), answer.size(), MSG_DONTWAIT), "receive");
    answer.resize(static_cast<size_t>(size));
    return answer;
}

HttpResponse Post(const std::string& url, const std::vector<std::string>& headers, const std::string& body)
{
    const HttpClient* client = Client();
    if (client == nullptr) {
        return {0, "no HTTP client"};
    }
    const std::unique_ptr<CURL, decltype(&::curl_easy_cleanup)> transfer(client->start(), client->cleanUp);
    if (!transfer) {
        return {0, "no HTTP client"};
    }
    curl_slist* headerList = nullptr;
    for (const std::string& header : headers) {
        headerList = client->append(headerList, header.c_str());
    }

    HttpResponse response;
    client->setOption(transfer.get(), CURLOPT_URL, url.c_str());
    client->setOption(transfer.get(), CURLOPT_PROTOCOLS_STR, "https,http");
    client->setOption(transfer.get(), CURLOPT_HTTPHEADER, headerList);
    client->setOption(transfer.get(), CURLOPT_POSTFIELDS, body.c_str());
    client->setOption(transfer.get(), CURLOPT_TIMEOUT, HttpTimeoutSeconds);
    client->setOption(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    client->setOption(transfer.get(), CURLOPT_WRITEFUNCTION, AppendToText);
    client->setOption(transfer.get(), CURLOPT_WRITEDATA, &response.text);
    const CURLcode result = client->perform(transfer.get());
    // libcurl reads the list in place during the transfer, so it can be freed only after perform.
    client->freeList(headerList);

    // An answer of 404 still counts as CURLE_OK and returns its status and text; a transfer that
    // breaks off midway loses the text received so far.
    if (result != CURLE_OK) {
        return {0, client->describe(result)};
    }
    client->getInfo(transfer.get(), CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

} // namespace tarnwick::Network

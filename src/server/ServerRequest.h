/*
 * Describes each request as an object that yields its query parameters and its post body on
 * demand. `RequestBase` supplies empty defaults, `VersionedRequestBase` adds the protocol version
 * to the query, and `RequestVersion` fixes that version at compile time. A concrete request then
 * overrides only its specific parameters or its body. Nothing here sends a request.
 */
#pragma once

#include "platform/core/Json.h"
#include "platform/core/OrderedMap.h"
#include "server/records/LevelSubmission.h"

namespace tarnwick {

/// The requests of the protocol of a remote game server. The local server needs none of them sent.
namespace ServerRequest {

using Parameters = OrderedMap<std::string, std::string>;

class RequestBase {
public:
    virtual ~RequestBase() = default;

    virtual Parameters ParamsGet() const { return {}; }
    // Calls the virtual `Body`, so a request that overrides only `Body` already posts its own
    // content as JSON.
    virtual std::string ParamsPost() const { return Body().Dump(); }

protected:
    virtual Json Body() const { return Json::Object(); }
};

// Derived requests should add parameters through `RequestTypeSpecificParamsGet`. Overriding
// `ParamsGet` instead would lose the "v" entry unless the override adds it again.
class VersionedRequestBase : public RequestBase {
public:
    Parameters ParamsGet() const override;
    virtual int ApiVersion() const = 0;
    virtual Parameters RequestTypeSpecificParamsGet() const { return {}; }
};

// A request based on `RequestVersion<3>` sends "3" as its "v" parameter.
template <int Version>
class RequestVersion : public VersionedRequestBase {
public:
    int ApiVersion() const override { return Version; }
};

using RequestVersion0 = RequestVersion<0>;
using RequestVersion1 = RequestVersion<1>;
using RequestVersion2 = RequestVersion<2>;
using RequestVersion3 = RequestVersion<3>;

// The public fields are read when the body is built, so they must be filled in before `ParamsPost`
// is called.
class PostLoginGuest final : public RequestVersion0 {
public:
    std::string ClientType;
    std::string ClientVersion;

protected:
    Json Body() const override { return Json::Object({{"ct", ClientType}, {"ver", ClientVersion}}); }
};

class GetClientConfig final : public RequestVersion1 {
public:
    explicit GetClientConfig(std::string clientType)
        : m_clientType(std::move(clientType))
    {
    }

private:
    std::string m_clientType;
};

// Passes the guest token in the query, where `PostMerge` puts it in the body under the same key.
class GetMerge final : public RequestVersion0 {
public:
    Parameters RequestTypeSpecificParamsGet() const override { return {{"guestToken", GuestAccessToken}}; }

    std::string GuestAccessToken;
};

class PostMerge final : public RequestVersion3 {
public:
    std::string GuestAccessToken;

protected:
    Json Body() const override { return Json::Object({{"guestToken", GuestAccessToken}}); }
};

class SubmitScore final : public RequestVersion1 {
public:
    using LevelSubmission = tarnwick::LevelSubmission;

    // Keeps its own copy of the submission, so later changes to the caller's object do not reach
    // the digests or the body.
    explicit SubmitScore(LevelSubmission submission)
        : m_submission(std::move(submission))
    {
    }

    Parameters RequestTypeSpecificParamsGet() const override;
    /// The signed body, in Base64.
    std::string ParamsPost() const override;

    /// SHA-1, as upper-case hexadecimal pairs joined by "-".
    static std::string Hash(std::string_view text);
    static std::string ItemIdClientToServer(const std::string& id);
    /// Reads the lines of a tab-separated cookie file. Throws when the cookie is not there.
    static std::string GetCookie(const std::vector<std::string>& cookies, const std::string& name);

protected:
    Json Body() const override;

private:
    LevelSubmission m_submission;
};

} // namespace ServerRequest

/// A random identifier of 36 characters, in lower-case hexadecimal with hyphens.
std::string NewUuid();

// Inherits `ParamsPost` unchanged, so its body goes out as plain JSON and not in Base64 as with
// `SubmitScore`.
class PowerupRequest final : public ServerRequest::RequestVersion1 {
public:
    struct RequestBody {
        std::string actualLevel;
        std::string episode;
        /// The power-up's inventory name.
        std::string item;
        std::string levelId;
        std::vector<std::string> usedItems;
        // Made anew for each body that is built without a nonce of its own, while a copy keeps the
        // nonce it was copied with. Asking one request for its post body twice therefore gives the
        // same nonce both times.
        std::string nonce = NewUuid();
    };

    explicit PowerupRequest(RequestBody body)
        : m_body(std::move(body))
    {
    }

    // `ParamsGet` adds the version to this, so the full query holds "useCookies" as "false" and
    // "v" as "1".
    ServerRequest::Parameters RequestTypeSpecificParamsGet() const override { return {{"useCookies", "false"}}; }

protected:
    Json Body() const override;

private:
    RequestBody m_body;
};

} // namespace tarnwick

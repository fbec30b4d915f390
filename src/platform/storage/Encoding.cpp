/*
 * Hashes and encodes byte strings with GLib, and packs and unpacks gzip with zlib. Gzip and Gunzip
 * share Pump, which drives either deflate or inflate over one input held whole in memory. Both
 * free the zlib stream first and then turn a false from Pump into an exception.
 */
#include "platform/storage/Encoding.h"

#define ZLIB_CONST
#include <glib.h>
#include <zlib.h>

#include <array>
#include <stdexcept>

namespace tarnwick::Encoding {
namespace {

/// The largest window, plus 16 to ask for a gzip wrapper.
constexpr int GzipWindowBits = MAX_WBITS + 16;

const unsigned char* Unsigned(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

/// Feeds all of `input` through a prepared stream and tells whether the stream came to its end.
bool Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string_view input, std::string& output)
{
    stream.next_in = Unsigned(input);
    stream.avail_in = static_cast<uInt>(input.size());
    std::array<unsigned char, 16384> buffer;
    int result = Z_OK;
    // Z_OK means there is more to do. Input that stops short makes zlib report Z_BUF_ERROR for
    // want of progress, which ends the loop with false.
    while (result == Z_OK) {
        stream.next_out = buffer.data();
        stream.avail_out = buffer.size();
        result = step(&stream, flush);
        // Only the filled part counts: with 384 bytes left free, 16000 are appended.
        output.append(buffer.begin(), buffer.end() - stream.avail_out);
    }
    return result == Z_STREAM_END;
}

} // namespace

std::string Sha1(std::string_view bytes)
{
    std::array<guint8, 20> digest;
    // Passes the room in the buffer in and receives the digest's length.
    gsize size = digest.size();
    GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA1);
    g_checksum_update(checksum, Unsigned(bytes), static_cast<gssize>(bytes.size()));
    g_checksum_get_digest(checksum, digest.data(), &size);
    g_checksum_free(checksum);
    return {digest.begin(), digest.end()};
}

std::string Base64(std::string_view bytes)
{
    gchar* encoded = g_base64_encode(Unsigned(bytes), bytes.size());
    std::string text = encoded;
    g_free(encoded);
    return text;
}

std::string FromBase64(std::string text)
{
    gsize size = 0;
    // GLib rejects text shorter than two characters and leaves `size` alone, so such text gives an
    // empty result.
    if (text.size() > 1) {
        g_base64_decode_inplace(text.data(), &size);
    }
    text.resize(size);
    return text;
}

std::string Md5Hex(std::string_view bytes)
{
    gchar* digits = g_compute_checksum_for_data(G_CHECKSUM_MD5, Unsigned(bytes), bytes.size());
    std::string text = digits;
    g_free(digits);
    return text;
}

std::string Gzip(std::string_view bytes)
{
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    std::string compressed;
    // Z_FINISH says that no more input follows, so deflate writes the trailer and reports the end
    // that Pump looks for.
    const bool complete = Pump(stream, deflate, Z_FINISH, bytes, compressed);
    deflateEnd(&stream);
    if (!complete) {
        throw std::runtime_error("compression failed");
    }
    return compressed;
}

void Gunzip(std::string_view compressed, std::string& output)
{
    z_stream stream{};
    inflateInit2(&stream, GzipWindowBits);
    const bool complete = Pump(stream, inflate, Z_NO_FLUSH, compressed, output);
    inflateEnd(&stream);
    if (!complete) {
        throw std::runtime_error("the compressed data is damaged");
    }
}

} // namespace tarnwick::Encoding

#include "platform/render/BakedArt.h"

#include <charconv>
#include <fmt/core.h>
#include <fstream>
#include <iomanip>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <unistd.h>
#include <zlib.h>

namespace tarnwick::BakedArt {

namespace {

constexpr int LargestRaster = 8192;

[[noreturn]] void FailToRead(const std::filesystem::path& file)
{
    throw std::runtime_error(fmt::format("{}: the baked picture data is missing or damaged", file.string()));
}

/// Another baker may share the folder, so a file appears whole or not at all.
void ReplaceFile(const std::filesystem::path& file, const std::string& bytes)
{
    const std::size_t thread = std::hash<std::thread::id>()(std::this_thread::get_id());
    const std::string draft = fmt::format("{}.{}.{}", file.string(), getpid(), thread);
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    out.close();
    if (!out)
        throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
    std::filesystem::rename(draft, file);
}

/// Lists the columns of an index line once, for reading and for writing.
template <class Sprite, class Visit>
void VisitColumns(Sprite& sprite, Visit visit)
{
    auto& metrics = sprite.metrics;
    auto& frame = sprite.frame;
    visit(sprite.rasterFile, sprite.page, sprite.pageX, sprite.pageY);
    visit(metrics.width, metrics.height, metrics.pivotX, metrics.pivotY, metrics.pixelsPerUnit);
    visit(metrics.border[0], metrics.border[1], metrics.border[2], metrics.border[3], metrics.tileX, metrics.tileY);
    visit(frame.canvasWidth, frame.canvasHeight, frame.left, frame.top, frame.width, frame.height);
}

bool LiesOnItsPage(const BakedSprite& sprite, const std::vector<BakedPage>& pages)
{
    if (sprite.page < 0 || sprite.page >= std::ssize(pages) || sprite.pageX < Gutter || sprite.pageY < Gutter)
        return false;
    const BakedPage& page = pages[sprite.page];
    return sprite.pageX + sprite.frame.width + Gutter <= page.width
        && sprite.pageY + sprite.frame.height + Gutter <= page.height;
}

/// Reads what `WriteIndex` writes, as a stream would, without the stream's cost for each number: the index of every
/// sprite is read at every start.
class IndexReader {
public:
    explicit IndexReader(std::string_view text)
        : m_rest(text)
    {
    }

    explicit operator bool() const { return m_isGood; }

    template <class Number>
    IndexReader& operator>>(Number& number)
    {
        SkipSpace();
        if constexpr (std::is_floating_point_v<Number>) {
            if (ReadWholeNumber(number)) {
                return *this;
            }
        }
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), number);
        m_isGood = m_isGood && error == std::errc() && end != m_rest.data();
        m_rest.remove_prefix(static_cast<std::size_t>(end - m_rest.data()));
        return *this;
    }

    IndexReader& operator>>(bool& value)
    {
        int number = 0;
        *this >> number;
        m_isGood = m_isGood && (number == 0 || number == 1);
        value = number != 0;
        return *this;
    }

    /// Unquoted, as `std::quoted` writes it: a backslash takes the next character as it is.
    IndexReader& operator>>(std::string& text)
    {
        SkipSpace();
        const std::size_t end = std::min(m_rest.find_first_of(" \t\r\n"), m_rest.size());
        text.assign(m_rest.substr(0, end));
        m_isGood = m_isGood && end > 0;
        m_rest.remove_prefix(end);
        return *this;
    }

    void ReadQuoted(std::string& text)
    {
        SkipSpace();
        if (m_rest.empty() || m_rest.front() != '"') {
            *this >> text;
            return;
        }
        // Most names hold no backslash, and are taken whole.
        const std::size_t close = m_rest.find('"', 1);
        if (close != std::string_view::npos && m_rest.substr(1, close - 1).find('\\') == std::string_view::npos) {
            text.assign(m_rest.substr(1, close - 1));
            m_rest.remove_prefix(close + 1);
            return;
        }
        text.clear();
        std::size_t at = 1;
        for (; at < m_rest.size() && m_rest[at] != '"'; ++at) {
            if (m_rest[at] == '\\' && at + 1 < m_rest.size()) {
                ++at;
            }
            text += m_rest[at];
        }
        m_isGood = m_isGood && at < m_rest.size();
        m_rest.remove_prefix(std::min(at + 1, m_rest.size()));
    }

private:
    /// Most measures are whole, which `from_chars` reads as that number exactly, but far more slowly.
    template <class Number>
    bool ReadWholeNumber(Number& number)
    {
        constexpr std::size_t MostDigits = 6;
        const bool negative = !m_rest.empty() && m_rest.front() == '-';
        std::size_t at = negative ? 1 : 0;
        int whole = 0;
        for (; at < m_rest.size() && at - negative < MostDigits && m_rest[at] >= '0' && m_rest[at] <= '9'; ++at) {
            whole = whole * 10 + (m_rest[at] - '0');
        }
        const bool ended = at == m_rest.size() || IsSpace(m_rest[at]);
        if (at == static_cast<std::size_t>(negative) || !ended) {
            return false;
        }
        number = negative ? -static_cast<Number>(whole) : static_cast<Number>(whole);
        m_rest.remove_prefix(at);
        return true;
    }

    void SkipSpace()
    {
        std::size_t first = 0;
        while (first < m_rest.size() && IsSpace(m_rest[first])) {
            ++first;
        }
        m_rest.remove_prefix(first);
    }

    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

    std::string_view m_rest;
    bool m_isGood = true;
};

RasterFrame ReadFrame(std::istream& in, const std::filesystem::path& file)
{
    RasterFrame frame;
    in.read(reinterpret_cast<char*>(&frame), sizeof frame);
    if (!in || frame.width < 1 || frame.height < 1 || frame.width > LargestRaster || frame.height > LargestRaster)
        FailToRead(file);
    return frame;
}

} // namespace

ArtIndex ReadIndex(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    if (missing)
        FailToRead(file);
    std::string text(size, '\0');
    if (!stream.read(text.data(), std::ssize(text)))
        FailToRead(file);
    IndexReader in(text);
    std::size_t pageCount = 0;
    std::size_t spriteCount = 0;
    in >> pageCount >> spriteCount;

    ArtIndex index;
    // Reserved only as far as the file could hold them, whatever its counts say.
    index.pages.reserve(std::min(pageCount, text.size()));
    index.sprites.reserve(std::min(spriteCount, text.size() / 2));
    while (in && index.pages.size() < pageCount) {
        BakedPage& page = index.pages.emplace_back();
        in >> page.width >> page.height;
    }
    while (in && index.sprites.size() < spriteCount) {
        BakedSprite& sprite = index.sprites.emplace_back();
        in.ReadQuoted(sprite.name);
        VisitColumns(sprite, [&](auto&... columns) { (in >> ... >> columns); });
        if (!LiesOnItsPage(sprite, index.pages))
            FailToRead(file);
    }
    if (!in)
        FailToRead(file);
    return index;
}

void WriteIndex(const std::filesystem::path& file, const ArtIndex& index)
{
    std::ostringstream out;
    out << index.pages.size() << ' ' << index.sprites.size() << '\n';
    for (const BakedPage& page : index.pages)
        out << page.width << ' ' << page.height << '\n';
    for (const BakedSprite& sprite : index.sprites) {
        out << std::quoted(sprite.name);
        VisitColumns(sprite, [&](const auto&... columns) { ((out << ' ' << columns), ...); });
        out << '\n';
    }
    ReplaceFile(file, out.str());
}

RasterFrame ReadRasterFrame(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return ReadFrame(in, file);
}

Raster ReadRaster(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const RasterFrame frame = ReadFrame(in, file);
    std::vector<Bytef> packed(std::filesystem::file_size(file) - sizeof frame);
    in.read(reinterpret_cast<char*>(packed.data()), std::ssize(packed));

    Raster raster{frame, Bitmap(frame.width, frame.height)};
    uLongf size = raster.pixels.ByteCount();
    const int status = uncompress(reinterpret_cast<Bytef*>(raster.pixels.Data()), &size, packed.data(), packed.size());
    if (status != Z_OK || size != raster.pixels.ByteCount())
        FailToRead(file);
    return raster;
}

void ReadRasterRows(const std::filesystem::path& file, const std::function<void(const RasterFrame&)>& check,
    const std::function<Pixel*(int row)>& rowAt)
{
    std::ifstream in(file, std::ios::binary);
    const RasterFrame frame = ReadFrame(in, file);
    check(frame);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        FailToRead(file);
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ending(&stream, inflateEnd);
    std::array<char, 1 << 16> packed{};
    // Fills `stream.avail_out` bytes, or finds the end of the stream; a stream that runs dry first is damaged, and so
    // is one that ends early.
    const auto unpack = [&] {
        while (stream.avail_out > 0) {
            if (stream.avail_in == 0) {
                in.read(packed.data(), std::ssize(packed));
                stream.next_in = reinterpret_cast<Bytef*>(packed.data());
                stream.avail_in = static_cast<uInt>(in.gcount());
            }
            const int status = inflate(&stream, Z_NO_FLUSH);
            if (status == Z_STREAM_END)
                return true;
            if (status != Z_OK)
                FailToRead(file);
        }
        return false;
    };
    const uInt rowBytes = static_cast<uInt>(frame.width) * sizeof(Pixel);
    bool ended = false;
    for (int row = 0; row < frame.height; ++row) {
        stream.next_out = reinterpret_cast<Bytef*>(rowAt(row));
        stream.avail_out = rowBytes;
        ended = unpack();
        if (stream.avail_out > 0 || (ended && row + 1 < frame.height))
            FailToRead(file);
    }
    // As many pixels as the frame holds, and no more.
    Bytef beyond = 0;
    stream.next_out = &beyond;
    stream.avail_out = 1;
    if (!ended && (!unpack() || stream.avail_out == 0))
        FailToRead(file);
}

void WriteRaster(const std::filesystem::path& file, const Raster& raster)
{
    uLongf size = compressBound(raster.pixels.ByteCount());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raster.pixels.Data()),
        raster.pixels.ByteCount(), Z_BEST_SPEED);
    packed.resize(size);
    ReplaceFile(file, std::string(reinterpret_cast<const char*>(&raster.frame), sizeof raster.frame) + packed);
}

} // namespace tarnwick::BakedArt

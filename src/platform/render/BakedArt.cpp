/*
 * Stores baked art on disk as one binary index and one compressed raster per sprite, and reads
 * both back. The index passes through a writer and a reader that share a single column list, which
 * keeps their field order the same. A raster is the raw bytes of its frame followed by one zlib
 * stream, unpacked either whole or row by row. Both kinds of file are written as a draft and then
 * renamed, and data that fails a reader's checks ends in an exception naming the file.
 */
#include "platform/render/BakedArt.h"

#include "platform/content/BakedNumbers.h"

#include <bit>
#include <fmt/core.h>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <thread>
#include <unistd.h>
#include <zlib.h>

namespace tarnwick::BakedArt {

namespace {

// Limits each side of a frame, so a damaged header asks for at most 8192 x 8192 pixels of 4 bytes,
// 256 MiB.
constexpr int LargestRaster = 8192;

[[noreturn]] void FailToRead(const std::filesystem::path& file)
{
    throw std::runtime_error(fmt::format("{}: the baked picture data is missing or damaged", file.string()));
}

/// Another baker may share the folder, so a file appears whole or not at all.
void ReplaceFile(const std::filesystem::path& file, const std::string& bytes)
{
    // The process number and the thread's hash keep the drafts of bakers at work on the same file
    // apart.
    const std::size_t thread = std::hash<std::thread::id>()(std::this_thread::get_id());
    const std::string draft = fmt::format("{}.{}.{}", file.string(), getpid(), thread);
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes the buffer, so a full disk shows in the stream's state before the draft
    // replaces the old file.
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
    // This order is the file format. Changing it, or a column's type, makes existing indexes
    // unreadable, so `IndexMagic` has to change with it. The name is not listed, as both callers
    // handle it first.
    visit(sprite.rasterFile, sprite.page, sprite.pageX, sprite.pageY);
    visit(metrics.width, metrics.height, metrics.pivotX, metrics.pivotY, metrics.pixelsPerUnit);
    visit(metrics.border[0], metrics.border[1], metrics.border[2], metrics.border[3], metrics.tileX, metrics.tileY);
    visit(frame.canvasWidth, frame.canvasHeight, frame.left, frame.top, frame.width, frame.height);
}

bool LiesOnItsPage(const BakedSprite& sprite, const std::vector<BakedPage>& pages)
{
    // The page number is checked first because it subscripts `pages` below. With a gutter of 4, a
    // sprite 56 wide at `pageX` 4 just fits a page 64 wide.
    if (sprite.page < 0 || sprite.page >= std::ssize(pages) || sprite.pageX < Gutter || sprite.pageY < Gutter)
        return false;
    const BakedPage& page = pages[sprite.page];
    return sprite.pageX + sprite.frame.width + Gutter <= page.width
        && sprite.pageY + sprite.frame.height + Gutter <= page.height;
}

constexpr std::string_view IndexMagic = "tarnwick art index 1\n";

/// Writes an index's numbers and names in a form that is read without parsing text: the index of every sprite is read
/// at every start. Whole numbers are variable-length (small ones take a byte), measures their four bytes.
class IndexWriter {
public:
    void operator()(int value)
    {
        // Zigzag, so that small negative numbers stay short.
        const auto bits = static_cast<std::uint32_t>(value);
        // 0, -1, 1 and -2 become 0, 1, 2 and 3. For -1 the shifted bits are 0xfffffffe, and
        // inverting them gives 1.
        Number((bits << 1) ^ (value < 0 ? ~std::uint32_t{0} : 0));
    }
    void operator()(float value)
    {
        // The lowest byte goes first whatever the machine's byte order: 1.0f is 0x3f800000 and is
        // written as 00 00 80 3f.
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (int byte = 0; byte < 4; ++byte)
            out.push_back(static_cast<char>((bits >> (8 * byte)) & 0xff));
    }
    void operator()(bool value) { out.push_back(value ? '\1' : '\0'); }
    void operator()(const std::string& text)
    {
        Number(text.size());
        out.append(text);
    }
    // Counts are written by name, since a `size_t` would be ambiguous between the int, float and
    // bool overloads.
    void Number(std::uint64_t value) { BakedNumbers::Append(out, value); }

    std::string out;
};

/// Reads what `IndexWriter` wrote. Past the end, or on a malformed value, it turns bad and reads zeros.
class IndexReader {
public:
    explicit IndexReader(std::string_view bytes)
        : m_rest(bytes)
    {
    }

    explicit operator bool() const { return m_isGood; }

    void operator()(int& value)
    {
        const std::uint64_t zigzag = Number();
        m_isGood = m_isGood && zigzag <= std::numeric_limits<std::uint32_t>::max();
        const auto bits = static_cast<std::uint32_t>(zigzag);
        // Undoes the zigzag: for 3, the shift gives 1 and the low bit gives a mask of all ones,
        // which together make -2.
        value = static_cast<int>((bits >> 1) ^ (~(bits & 1) + 1));
    }
    void operator()(float& value)
    {
        std::uint32_t bits = 0;
        for (int byte = 0; byte < 4; ++byte)
            bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(Byte())) << (8 * byte);
        value = std::bit_cast<float>(bits);
    }
    void operator()(bool& value)
    {
        const char byte = Byte();
        m_isGood = m_isGood && (byte == 0 || byte == 1);
        value = byte == 1;
    }
    void operator()(std::string& text)
    {
        // `Count` never exceeds what is left, so the prefix can be removed without another check.
        // A bad count gives an empty text.
        const std::size_t size = Count();
        text.assign(m_rest.substr(0, size));
        m_rest.remove_prefix(size);
    }
    /// A count of things that each take at least a byte, so that a damaged count asks for no more than the file holds.
    std::size_t Count()
    {
        const std::uint64_t count = Number();
        if (count > m_rest.size()) {
            m_isGood = false;
            return 0;
        }
        return static_cast<std::size_t>(count);
    }
    bool Take(std::string_view expected)
    {
        m_isGood = m_isGood && m_rest.starts_with(expected);
        // On a mismatch nothing is removed, because removing more than the view holds is
        // undefined.
        m_rest.remove_prefix(m_isGood ? expected.size() : 0);
        return m_isGood;
    }
    bool AtEnd() const { return m_rest.empty(); }

private:
    std::uint64_t Number()
    {
        // The bytes are drawn through `Byte`, so running past the end marks the reader bad even if
        // a number comes back.
        const std::optional<std::uint64_t> value = BakedNumbers::Read([this] { return Byte(); });
        m_isGood = m_isGood && value.has_value();
        return value.value_or(0);
    }
    char Byte()
    {
        if (m_rest.empty()) {
            m_isGood = false;
            return 0;
        }
        const char byte = m_rest.front();
        m_rest.remove_prefix(1);
        return byte;
    }

    // Only a view, which shrinks from the front; the bytes must outlive the reader.
    std::string_view m_rest;
    // Once false it stays false, so a caller can read many values and check once afterwards.
    bool m_isGood = true;
};

// Leaves the stream at the first compressed byte. The struct is read as raw memory, so its field
// order and sizes are part of the file format. A file that did not open fails the same check as a
// short one.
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
    // The result can be ignored: a wrong start leaves the reader bad, which skips the sprite loop
    // and throws at the end.
    in.Take(IndexMagic);
    const std::size_t pageCount = in.Count();
    ArtIndex index;
    // The pages must be complete before the sprites, whose positions are checked against them.
    index.pages.resize(pageCount);
    for (BakedPage& page : index.pages) {
        in(page.width);
        in(page.height);
    }
    // Each sprite takes more than a byte, so a damaged count reserves no more than the file holds.
    const std::size_t spriteCount = in.Count();
    index.sprites.reserve(spriteCount);
    while (in && index.sprites.size() < spriteCount) {
        BakedSprite& sprite = index.sprites.emplace_back();
        in(sprite.name);
        VisitColumns(sprite, [&](auto&... columns) { (in(columns), ...); });
        if (!LiesOnItsPage(sprite, index.pages))
            FailToRead(file);
    }
    // Bytes left over after the last sprite count as damage too.
    if (!in || !in.AtEnd())
        FailToRead(file);
    return index;
}

// Must mirror `ReadIndex` step by step. Each sprite has to lie on its page with its gutter, or the
// reader refuses the file.
void WriteIndex(const std::filesystem::path& file, const ArtIndex& index)
{
    IndexWriter out;
    out.out.append(IndexMagic);
    out.Number(index.pages.size());
    for (const BakedPage& page : index.pages) {
        out(page.width);
        out(page.height);
    }
    out.Number(index.sprites.size());
    for (const BakedSprite& sprite : index.sprites) {
        out(sprite.name);
        VisitColumns(sprite, [&](const auto&... columns) { (out(columns), ...); });
    }
    ReplaceFile(file, out.out);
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
    // The frame was read in full, so the file is at least that long and the subtraction does not
    // wrap.
    std::vector<Bytef> packed(std::filesystem::file_size(file) - sizeof frame);
    in.read(reinterpret_cast<char*>(packed.data()), std::ssize(packed));

    Raster raster{frame, Bitmap(frame.width, frame.height)};
    // Goes in as the room available and comes out as the bytes unpacked, so a stream that is too
    // short is noticed even when zlib reports success.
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
    // Runs before any row is asked for, so the caller can refuse the frame or prepare its target.
    check(frame);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        FailToRead(file);
    // Frees the inflater's memory on every way out, including a throw from `rowAt`.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ending(&stream, inflateEnd);
    std::array<char, 1 << 16> packed{};
    // Fills `stream.avail_out` bytes, or finds the end of the stream; a stream that runs dry first is damaged, and so
    // is one that ends early.
    const auto unpack = [&] {
        while (stream.avail_out > 0) {
            if (stream.avail_in == 0) {
                in.read(packed.data(), std::ssize(packed));
                stream.next_in = reinterpret_cast<Bytef*>(packed.data());
                // At the end of the file this is 0, and once `inflate` can make no progress it
                // returns an error, which ends the loop.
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
        // Only the output is set anew for each row; unread input carries over, as compressed data
        // does not break at rows.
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
    // The last row can be full before zlib has reported the end. One spare byte lets it finish and
    // verify its checksum; if that byte gets filled, the stream holds too much.
    if (!ended && (!unpack() || stream.avail_out == 0))
        FailToRead(file);
}

void WriteRaster(const std::filesystem::path& file, const Raster& raster)
{
    // The worst case for this many bytes, cut to the true size after packing.
    uLongf size = compressBound(raster.pixels.ByteCount());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raster.pixels.Data()),
        raster.pixels.ByteCount(), Z_BEST_SPEED);
    packed.resize(size);
    ReplaceFile(file, std::string(reinterpret_cast<const char*>(&raster.frame), sizeof raster.frame) + packed);
}

} // namespace tarnwick::BakedArt

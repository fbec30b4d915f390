/*
 * Makes textures and keeps track of what has changed in them. Each texture has a number that tells
 * it from the others and a version that rises with every change, so that a copy made at an older
 * version can be told to be stale. Replacing the picture forgets the row edits, while editing in
 * place notes the rows touched, up to a fixed count.
 */
#include "platform/render/Texture.h"

#include "platform/render/Sprite.h"

namespace tarnwick {

namespace {

std::uint64_t lastTextureId = 0;
/// Enough for a frame's new glyphs; a copy older than the edits kept gets the whole picture again.
constexpr std::size_t RowEditsKept = 32;

} // namespace

Asset<Texture> Texture::Load(std::string_view spriteName)
{
    return Sprite::Load(spriteName)->AsTexture();
}

// The size of 1 by 1 only stands in until `SetPixels` gives the texture the bitmap's own.
Asset<Texture> Texture::FromBitmap(Bitmap pixels, TextureWrap wrap)
{
    const auto texture = std::make_shared<Texture>(Vec2i(1));
    texture->SetPixels(std::move(pixels));
    texture->m_wrapX = wrap;
    texture->m_wrapY = wrap;
    return texture;
}

Asset<Texture> Texture::Lazy(Vec2i size, std::function<Bitmap()> load, TextureWrap wrapX, TextureWrap wrapY,
    std::function<void(const Bands&)> loadInBands)
{
    const auto texture = std::make_shared<Texture>(size);
    texture->m_load = std::move(load);
    texture->m_loadInBands = std::move(loadInBands);
    texture->m_wrapX = wrapX;
    texture->m_wrapY = wrapY;
    return texture;
}

// With 10 as the last number and a count of 3 this returns 11, and the next texture made gets 14.
std::uint64_t Texture::ReserveIds(std::uint64_t count)
{
    const std::uint64_t first = lastTextureId + 1;
    lastTextureId += count;
    return first;
}

Asset<Texture> Texture::Lazy(
    std::uint64_t id, Vec2i size, std::function<Bitmap()> load, TextureWrap wrapX, TextureWrap wrapY)
{
    // `std::make_shared` cannot reach the private constructor.
    const std::shared_ptr<Texture> texture(new Texture(size, id));
    texture->m_load = std::move(load);
    texture->m_wrapX = wrapX;
    texture->m_wrapY = wrapY;
    return texture;
}

const Asset<Texture>& Texture::White()
{
    static const Asset<Texture> white = FromBitmap(Bitmap(1, 1, {255, 255, 255, 255}));
    return white;
}

Texture::Texture(Vec2i size)
    : Texture(size, ++lastTextureId)
{
}

// A width or height below 1 becomes 1, so no texture is empty.
Texture::Texture(Vec2i size, std::uint64_t id)
    : m_size(glm::max(size, 1))
    , m_id(id)
{
}

void Texture::SetPixels(Bitmap pixels)
{
    // The size must be read before the bitmap is moved from.
    Reset({pixels.Width(), pixels.Height()});
    m_pixels = std::move(pixels);
}

Bitmap& Texture::EditPixels()
{
    return EditPixels(0, m_size.y);
}

Bitmap& Texture::EditPixels(int firstRow, int rowCount)
{
    if (m_pixels.Empty()) {
        m_pixels = Bitmap(m_size.x, m_size.y);
    }
    ++m_version;
    if (m_rowEdits.size() == RowEditsKept) {
        m_rowEdits.erase(m_rowEdits.begin());
    }
    // The end row is exclusive: in a picture 10 rows high, first row -2 and count 5 are kept as 0
    // to 3.
    m_rowEdits.push_back({m_version, std::clamp(firstRow, 0, m_size.y), std::clamp(firstRow + rowCount, 0, m_size.y)});
    return m_pixels;
}

void Texture::Reset(Vec2i size)
{
    m_size = glm::max(size, 1);
    m_pixels = {};
    ++m_version;
    m_rowEdits.clear();
}

RenderTextureRef RenderTexture::Create(int width, int height)
{
    return std::make_shared<RenderTexture>(Vec2i(width, height));
}

void RenderTexture::SetSize(int width, int height)
{
    // An unchanged size keeps the picture and its version.
    if (Vec2i(width, height) != Size()) {
        Reset({width, height});
    }
}

} // namespace tarnwick

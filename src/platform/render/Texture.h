#pragma once

#include "platform/content/Resources.h"
#include "platform/core/Math.h"
#include "platform/render/Bitmap.h"

namespace tarnwick {

enum class TextureWrap { Clamp, Repeat };

/// A picture that can be drawn. Its coordinates run from (0, 0) at the bottom left to (1, 1). Always held by a shared
/// pointer; the graphics card gets its copy when it is first drawn.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// The whole canvas of the sprite of that name as a texture of its own. It repeats along the sprite's tiling axes,
    /// or along both when the sprite is no tile.
    static Asset<Texture> Load(std::string_view spriteName);
    static Asset<Texture> FromBitmap(Bitmap pixels, TextureWrap wrap = TextureWrap::Clamp);
    /// Takes a picture band by band: the band's first row, counted from the top, and its rows, the picture's width.
    using Bands = std::function<void(int top, const Bitmap& rows)>;

    /// A texture whose pixels are fetched when they are needed, and may be forgotten while it is not drawn. One that
    /// can also hand its picture over in bands of an even number of rows, each starting on an even row, is put
    /// together that way, so that the whole picture is never held beside the graphics card's copy.
    static Asset<Texture> Lazy(Vec2i size, std::function<Bitmap()> load, TextureWrap wrapX, TextureWrap wrapY,
        std::function<void(const Bands&)> loadInBands = {});
    static const Asset<Texture>& White();

    explicit Texture(Vec2i size);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    int Width() const { return m_size.x; }
    int Height() const { return m_size.y; }
    Vec2i Size() const { return m_size; }

    /// Replaces the picture; the texture takes its size.
    void SetPixels(Bitmap pixels);
    /// The pixels in memory, for changing them in place.
    Bitmap& EditPixels();
    /// The same for changing only those rows, counted from the top; the graphics card's copy then gets only them.
    Bitmap& EditPixels(int firstRow, int rowCount);

protected:
    /// Drops the picture, leaving a transparent one of that size.
    void Reset(Vec2i size);

private:
    friend class TextureCache;
    friend class SpriteAtlases;

    /// Sets aside `count` numbers for textures made later, so that they are numbered as though made now.
    static std::uint64_t ReserveIds(std::uint64_t count);
    /// A lazy texture under a number set aside.
    static Asset<Texture> Lazy(
        std::uint64_t id, Vec2i size, std::function<Bitmap()> load, TextureWrap wrapX, TextureWrap wrapY);
    Texture(Vec2i size, std::uint64_t id);

    /// Rows from `firstRow` up to `endRow` changed, making that version.
    struct RowEdit {
        std::uint32_t version;
        int firstRow;
        int endRow;
    };

    Vec2i m_size;
    Bitmap m_pixels;
    std::function<Bitmap()> m_load;
    std::function<void(const Bands&)> m_loadInBands;
    TextureWrap m_wrapX = TextureWrap::Clamp;
    TextureWrap m_wrapY = TextureWrap::Clamp;
    std::uint64_t m_id;
    std::uint32_t m_version = 1;
    /// The latest edits of rows, oldest first, since the picture was last replaced.
    std::vector<RowEdit> m_rowEdits;
};

/// A texture that a camera or a video player draws into.
class RenderTexture final : public Texture {
public:
    static std::shared_ptr<RenderTexture> Create(int width, int height);

    using Texture::Texture;

    /// Clears it.
    void SetSize(int width, int height);
    /// Clears it and gives up its memory until it is next used.
    void Release() { Reset(Size()); }
};

using RenderTextureRef = std::shared_ptr<RenderTexture>;

} // namespace tarnwick

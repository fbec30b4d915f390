#pragma once

#include "platform/render/Texture.h"
#include "platform/render/gl/Gl.h"

#include <map>
#include <optional>

namespace tarnwick {

/// The graphics card's copies of textures, and the framebuffers of those that are drawn into.
class TextureCache {
public:
    TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// A preparation of this level keeps every level in memory, for a first draw at any size.
    static constexpr int EveryLevel = -1;
    /// Starts putting together, on another thread, the pixels and mipmaps of a texture that is loaded when it is first
    /// drawn, so that its upload only hands them to the driver; where the current context can share its objects with
    /// a loader's, that thread hands them to the driver too. What is not drawn within ten seconds is let go.
    /// Given a `firstLevel`, it is put together as a first draw from that mipmap level would put it together, and only
    /// that is kept, where a loader can only the driver's copy; a first draw that wants a finer level puts it together
    /// itself. Such preparations wait their turn while those not yet drawn hold more than their budget, are let go
    /// when not drawn within ten seconds of being asked for, and skip a texture that the driver holds already.
    static void Prepare(const Texture& texture, int firstLevel = EveryLevel);
    /// A texture being prepared from a level finer than that one, or waiting to be, is put together from that level
    /// instead, as when what it is drawn beside has given up its finer level since it was asked for: the finer one
    /// would hold more than its first draw now wants. It is let go when it would have been. Nothing is done for any
    /// other texture.
    static void PrepareCoarser(const Texture& texture, int firstLevel);
    /// Whether a texture is being prepared from a level, or waits to be, and is not yet drawn.
    static bool IsPreparedFromALevel(const Texture& texture);
    /// The mipmap level from which the driver holds a texture, or none while it holds none.
    static std::optional<int> FirstLevelHeld(const Texture& texture);
    /// Makes the loader's context from the current one, if it is not made yet, so that the first page prepared does not
    /// wait for it.
    static void OpenLoader();
    /// Lets go of what was prepared, and of the loader's context; call it before the current context goes.
    static void ReleasePrepared();

    /// Binds it to the active unit, uploading it first if need be. A texture with mipmaps may leave out those finer
    /// than `finestLevel`, which saves their memory, and gets them again when a later call asks for them.
    void Bind(const Texture& texture, int finestLevel = 0);
    static bool HasMipmaps(const Texture& texture) { return static_cast<bool>(texture.m_load); }
    /// The finest mipmap level that the driver samples where a texture covers that many texels per pixel.
    int FinestLevelSampled(float texelsPerPixel) const;
    /// The framebuffer that draws into a texture, made without a stencil: few pictures draw through masks.
    GLuint FramebufferOf(const Texture& texture);
    /// Gives the framebuffer of a texture, bound, a stencil if it has none yet, to be cleared before it is used.
    void AddStencil(const Texture& texture);
    /// Frees the copies of textures that are gone, and of those that can be loaded again and have long been idle, or
    /// have been idle a while when the copies hold more than their budget.
    void EndFrame();
    /// The bytes that the copies may hold before idle ones make way; 160 MB unless set.
    static void SetBudget(std::size_t bytes);

    /// The levels of a texture as they are uploaded: rows from the bottom, the full size first.
    using Levels = std::vector<Bitmap>;
    /// Every level of a texture that is loaded when it is first drawn; those finer than `firstLevel` are empty where it
    /// can be put together band by band without them.
    static Levels LoadLevels(const Texture& texture, int firstLevel = 0);

private:
    struct Copy {
        std::weak_ptr<const Texture> source;
        GLuint name = 0;
        GLuint framebuffer = 0;
        GLuint stencil = 0;
        std::uint32_t version = 0;
        /// The frame in which it was last bound, counted on across engines.
        int lastDrawn = 0;
        /// The picture in which it was last bound.
        int lastPicture = 0;
        /// The mipmap level that the copy starts from.
        int firstLevel = 0;
        /// The frame in which a draw last sampled that level, counted on across engines.
        int lastDrawnAtFirstLevel = 0;
        /// What its levels hold.
        std::size_t bytes = 0;
        bool canReload = false;
    };

    static bool IsPrepared(const Texture& texture);
    /// Starts the preparations from a level that wait, in the order asked for, while those not yet drawn leave room.
    static void PrepareWaiting();
    static void PrepareFrom(const Texture& texture, int firstLevel, int asked);
    Copy& BoundCopyOf(const Texture& texture, int finestLevel = 0);
    /// A scene seldom draws what the one before it drew, and textures are large (in software, in the game's own
    /// memory), so a new scene first lets go of those that the last one no longer drew.
    void ForgetEarlierScene();
    /// A page that was drawn large for a while, as when the camera came close, gives up its finest level once no draw
    /// has sampled that for a few seconds, or half a second once nothing has drawn from it at all, keeping the coarser
    /// ones; it is uploaded again if it is drawn large again.
    void ShedUnsampledLevels();
    /// Makes the copy start from the next coarser level, from the levels that it holds.
    void ShedFirstLevel(const Texture& texture, Copy& copy) const;
    /// The same where a loader can put the coarser levels together on other threads: asks for them, or, once they are
    /// there and the copy is `due` to give up its first level, makes it start from them. False until then.
    bool Coarsen(const Texture& texture, Copy& copy, bool due) const;
    /// Lets the copies that have been idle longest go, while they and what is `coming` hold more than their budget.
    void KeepToBudget(std::size_t coming = 0);
    /// The engine's frames since it was last drawn.
    static int IdleFrames(const Copy& copy);
    /// Gives the copy its pixels, from that level where it can; sets the level that it starts from.
    void Upload(const Texture& texture, int firstLevel, Copy& copy) const;
    /// Gives a copy of that version the rows edited since, if the texture still knows them all.
    static bool UploadEditedRows(const Texture& texture, std::uint32_t copyVersion);
    static Levels LoadWholeLevels(const std::function<Bitmap()>& load, Vec2i size);
    /// Every level, those finer than `firstLevel` left empty, put together band by band without the whole full-size
    /// picture; none if the bands do not halve evenly or leave rows out.
    static Levels LoadCoarseLevels(
        const std::function<void(const Texture::Bands&)>& loadInBands, Vec2i size, int firstLevel);
    /// Every level from that one of a texture that loads so, put together band by band where it can be.
    static Levels LoadLevels(const std::function<Bitmap()>& load,
        const std::function<void(const Texture::Bands&)>& loadInBands, Vec2i size, int firstLevel);
    /// Where a copy that is drawn needs a finer level than it holds, and the texture can be loaded again: starts
    /// putting the finer copy together on other threads while the coarser one goes on being drawn, and swaps it in
    /// once it is there, or, on virtual time, in the next frame, so that pictures do not depend on how quickly the
    /// threads work. False where it must be uploaded here and now.
    bool Refine(const Texture& texture, int firstLevel, Copy& copy);
    void FreeCopiesWhere(const std::function<bool(const Copy&)>& unwanted);
    static void FreeFramebuffer(Copy& copy);
    static void Free(Copy& copy);

    std::map<std::uint64_t, Copy> m_copies;
    /// The pictures drawn so far.
    int m_pictures = 0;
    GLint m_mipmapFilter;
    std::string m_scene;
};

} // namespace tarnwick

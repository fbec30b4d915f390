#include "sweep/Layouts.h"

#include "model/level/LevelSerialization.h"
#include "platform/Engine.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <span>

namespace tarnwick {
namespace {

// Two levels are near-copies when enough of their blocks stand alike: most of the larger level's, and nearly all of the
// smaller one's, or a whole structure of a dozen blocks. So a level that is another with a few blocks more or less
// is caught, and so is one that takes over another's structure and adds a hut beside it.
/// Of the larger level's blocks.
constexpr float LargerShare = 0.6f;
/// Of the smaller level's blocks.
constexpr float SmallerShare = 0.8f;
constexpr int WholeStructure = 12;
/// Fewer blocks than this alike is no layout.
constexpr int LeastAlike = 5;
/// How far two blocks may lie apart and still stand alike, in world units.
constexpr float Nearby = 0.6f;

struct Piece {
    /// What stands there, as an index into the kinds of the levels compared.
    int kind = 0;
    Vec2 position;
};

/// A building block's definition names its material, then one of the shapes that every material comes in: blocks of
/// one shape and size stand alike whether they are wood, stone, coated or burning. Pigs of any kind stand for one
/// another too, since a copy may swap a small pig for a larger one.
class Kinds {
public:
    Kinds()
    {
        for (const Json& row : Resources::LoadRawJson(ShapesTable).Items()) {
            m_shapes.push_back(row.At("shape").AsString());
        }
        // The longest first, so that a shape is never taken for a shorter one that ends it.
        std::ranges::sort(m_shapes, std::greater<>(), &std::string::size);
    }

    int Of(const WorldBlock& block)
    {
        std::string kind = NameOf(block.definition);
        if (std::abs(block.scaleX) != 1.0f || std::abs(block.scaleY) != 1.0f) {
            kind += fmt::format(" at {:.1f} x {:.1f}", std::abs(block.scaleX), std::abs(block.scaleY));
        }
        return m_indices.try_emplace(kind, static_cast<int>(m_indices.size())).first->second;
    }

private:
    static constexpr std::string_view ShapesTable = "Tables/BlockShapes";

    std::string NameOf(const std::string& definition) const
    {
        if (Strings::Contains(definition, "Piglette")) {
            return "Piglette";
        }
        for (const std::string& shape : m_shapes) {
            if (definition.size() > shape.size() && definition.ends_with(shape)
                && IsMaterialName(std::string_view(definition).substr(0, definition.size() - shape.size()))) {
                return "shape " + shape;
            }
        }
        return definition;
    }

    /// One capitalised word, such as "Wood", "Glass" or "Armored".
    static bool IsMaterialName(std::string_view name)
    {
        const auto isLower = [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; };
        return std::isupper(static_cast<unsigned char>(name.front())) != 0
            && std::all_of(name.begin() + 1, name.end(), isLower);
    }

    std::vector<std::string> m_shapes;
    std::map<std::string, int> m_indices;
};

bool ByKind(const Piece& first, const Piece& second)
{
    return first.kind < second.kind;
}

/// What a level is built of, ground and the birds left out, its pieces ordered by kind.
struct Layout {
    std::string level;
    std::vector<Piece> pieces;
    /// The same, mirrored about x = 0.
    std::vector<Piece> mirrored;
    /// How many of each kind.
    std::map<int, int> counts;
};

Layout LayoutOf(const std::string& level, Kinds& kinds)
{
    Layout layout{level};
    for (const auto& [key, block] : LevelSerialization::LoadLevel(Resources::LoadText(level).value()).world) {
        if (!Strings::Contains(block.definition, "Terrain") && !LevelData::IsControllable(key)) {
            layout.pieces.push_back({kinds.Of(block), {block.x, block.y}});
            ++layout.counts[layout.pieces.back().kind];
        }
    }
    std::ranges::stable_sort(layout.pieces, ByKind);
    layout.mirrored = layout.pieces;
    for (Piece& piece : layout.mirrored) {
        piece.position.x = -piece.position.x;
    }
    return layout;
}

int Size(const Layout& layout)
{
    return static_cast<int>(layout.pieces.size());
}

int CountOf(const Layout& layout, int kind)
{
    const auto count = layout.counts.find(kind);
    return count == layout.counts.end() ? 0 : count->second;
}

/// How many blocks the two could have alike at best, wherever they stand.
int AlikeAtMost(const Layout& first, const Layout& second)
{
    int alike = 0;
    for (const auto& [kind, count] : first.counts) {
        alike += std::min(count, CountOf(second, kind));
    }
    return alike;
}

/// The pieces of `pieces`, which are ordered by kind, that are of that kind.
std::span<const Piece> OfKind(const std::vector<Piece>& pieces, int kind)
{
    const auto [begin, end] = std::equal_range(pieces.begin(), pieces.end(), Piece{kind, {}}, ByKind);
    return {begin, end};
}

/// The blocks of `first`, moved by `shift`, that have a block of `second` of their kind nearby, each used once; stops
/// early once fewer than `needed` can be had.
int AlikeWith(const Layout& first, const std::vector<Piece>& second, Vec2 shift, int needed)
{
    std::vector<bool> used(second.size());
    int alike = 0;
    int left = Size(first);
    for (const Piece& piece : first.pieces) {
        --left;
        const std::span<const Piece> candidates = OfKind(second, piece.kind);
        const std::size_t offset = static_cast<std::size_t>(candidates.data() - second.data());
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (!used[offset + i] && Distance(piece.position + shift, candidates[i].position) <= Nearby) {
                used[offset + i] = true;
                ++alike;
                break;
            }
        }
        if (alike + left < needed) {
            break;
        }
    }
    return alike;
}

/// How many blocks alike, when `needed` blocks of the first stand alike in the second, over the shifts that lay one of
/// the first's blocks on one of its kind. Such a copy shares one of any `size - needed + 1` blocks, so only those are
/// tried as anchors, the ones whose kind the second has fewest of; 0 when there are fewer.
int AlikeAtBest(const Layout& first, const Layout& second, const std::vector<Piece>& placed, int needed)
{
    std::vector<const Piece*> anchors;
    for (const Piece& piece : first.pieces) {
        anchors.push_back(&piece);
    }
    std::ranges::stable_sort(anchors, std::less<>(), [&](const Piece* piece) { return CountOf(second, piece->kind); });
    anchors.resize(std::min(anchors.size(), static_cast<std::size_t>(std::max(Size(first) - needed + 1, 0))));
    for (const Piece* anchor : anchors) {
        for (const Piece& target : OfKind(placed, anchor->kind)) {
            const int alike = AlikeWith(first, placed, target.position - anchor->position, needed);
            if (alike >= needed) {
                return alike;
            }
        }
    }
    return 0;
}

std::optional<NearCopy> CompareLayouts(const Layout& first, const Layout& second)
{
    const int larger = std::max(Size(first), Size(second));
    const int smaller = std::min(Size(first), Size(second));
    const auto share
        = [](float share, int count) { return static_cast<int>(std::ceil(share * static_cast<float>(count))); };
    const int needed
        = std::max({LeastAlike, share(LargerShare, larger), std::min(share(SmallerShare, smaller), WholeStructure)});
    if (AlikeAtMost(first, second) < needed) {
        return std::nullopt;
    }
    for (const bool mirrored : {false, true}) {
        const int alike = AlikeAtBest(first, second, mirrored ? second.mirrored : second.pieces, needed);
        if (alike >= needed) {
            return NearCopy{first.level, second.level, alike, Size(first), Size(second), mirrored};
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<NearCopy> FindNearCopies(const std::vector<std::string>& levels)
{
    Kinds kinds;
    std::vector<Layout> layouts;
    for (const std::string& level : levels) {
        try {
            layouts.push_back(LayoutOf(level, kinds));
        } catch (const std::exception& error) {
            Log::Error("{}: {}", level, error.what());
        }
    }
    std::vector<NearCopy> copies;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        for (std::size_t j = i + 1; j < layouts.size(); ++j) {
            if (std::optional<NearCopy> copy = CompareLayouts(layouts[i], layouts[j])) {
                copies.push_back(*copy);
            }
        }
    }
    return copies;
}

} // namespace tarnwick

#include "sweep/Layouts.h"

#include "model/level/LevelSerialization.h"
#include "platform/Engine.h"

#include <map>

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
    std::string definition;
    Vec2 position;
};

/// Pigs of any kind stand for one another: a copy may swap a small pig for a larger one.
std::string KindOf(const std::string& definition)
{
    return Strings::Contains(definition, "Piglette") ? "Piglette" : definition;
}

/// What a level is built of, ground and the birds left out.
struct Layout {
    std::string level;
    std::vector<Piece> pieces;
    /// How many of each definition.
    std::map<std::string, int> counts;
};

Layout LayoutOf(const std::string& level)
{
    Layout layout{level};
    for (const auto& [key, block] : LevelSerialization::LoadLevel(Resources::LoadText(level).value()).world) {
        if (!Strings::Contains(block.definition, "Terrain")) {
            layout.pieces.push_back({KindOf(block.definition), {block.x, block.y}});
            ++layout.counts[layout.pieces.back().definition];
        }
    }
    return layout;
}

int Size(const Layout& layout)
{
    return static_cast<int>(layout.pieces.size());
}

/// How many blocks the two could have alike at best, wherever they stand.
int AlikeAtMost(const Layout& first, const Layout& second)
{
    int alike = 0;
    for (const auto& [definition, count] : first.counts) {
        const auto other = second.counts.find(definition);
        alike += other == second.counts.end() ? 0 : std::min(count, other->second);
    }
    return alike;
}

/// The blocks of `first`, moved by `shift`, that have a block of `second` of their kind nearby, each used once.
int AlikeWith(const Layout& first, const std::vector<Piece>& second, Vec2 shift)
{
    std::vector<bool> used(second.size());
    int alike = 0;
    for (const Piece& piece : first.pieces) {
        for (std::size_t i = 0; i < second.size(); ++i) {
            if (!used[i] && second[i].definition == piece.definition
                && Distance(piece.position + shift, second[i].position) <= Nearby) {
                used[i] = true;
                ++alike;
                break;
            }
        }
    }
    return alike;
}

/// How many blocks alike, when `needed` blocks of the first stand alike in the second, over the shifts that lay one of
/// the first's blocks on one of its kind. Such a copy shares one of any `size - needed + 1` blocks, so only those are
/// tried as anchors; 0 when there are fewer.
int AlikeAtBest(const Layout& first, const std::vector<Piece>& second, int needed)
{
    const std::size_t anchors = static_cast<std::size_t>(std::max(Size(first) - needed + 1, 0));
    for (std::size_t a = 0; a < anchors && a < first.pieces.size(); ++a) {
        const Piece& anchor = first.pieces[a];
        for (const Piece& target : second) {
            if (target.definition != anchor.definition) {
                continue;
            }
            const int alike = AlikeWith(first, second, target.position - anchor.position);
            if (alike >= needed) {
                return alike;
            }
        }
    }
    return 0;
}

std::vector<Piece> Mirrored(std::vector<Piece> pieces)
{
    for (Piece& piece : pieces) {
        piece.position.x = -piece.position.x;
    }
    return pieces;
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
        const int alike = AlikeAtBest(first, mirrored ? Mirrored(second.pieces) : second.pieces, needed);
        if (alike >= needed) {
            return NearCopy{first.level, second.level, alike, Size(first), Size(second), mirrored};
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<NearCopy> FindNearCopies(const std::vector<std::string>& levels)
{
    std::vector<Layout> layouts;
    for (const std::string& level : levels) {
        try {
            layouts.push_back(LayoutOf(level));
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

/*
 * Looks up, stores and erases documents by name in a plain list; a replaced document keeps its
 * place in it.
 */
#include "cloud/bridge/SavedGame.h"

#include <algorithm>

namespace tarnwick {

const SavedGame* FindGame(const SavedGames& games, std::string_view name)
{
    const auto found = std::ranges::find(games, name, &SavedGame::name);
    return found == games.end() ? nullptr : &*found;
}

void PutGame(SavedGames& games, SavedGame game)
{
    const auto found = std::ranges::find(games, game.name, &SavedGame::name);
    if (found == games.end()) {
        games.push_back(std::move(game));
    } else {
        *found = std::move(game);
    }
}

void EraseGame(SavedGames& games, std::string_view name)
{
    // Removes each document of that name, and does nothing when there is none.
    std::erase_if(games, [name](const SavedGame& game) { return game.name == name; });
}

} // namespace tarnwick

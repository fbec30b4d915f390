/*
 * Keeps one random source, made on the first call.
 */
#include "view/scenery/SceneryRandom.h"

#include "platform/core/EngineLocal.h"

namespace tarnwick {

RandomSource& SceneryRandom()
{
    static EngineLocal<RandomSource> source;
    return *source;
}

} // namespace tarnwick

/*
 * Puts the process's number and time formats in the C locale on waking.
 */
#include "framework/components/NeutralCulture.h"

#include "platform/Engine.h"

#include <clocale>

namespace tarnwick {

REGISTER_COMPONENT(NeutralCulture);

void NeutralCulture::Awake()
{
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");
}

} // namespace tarnwick

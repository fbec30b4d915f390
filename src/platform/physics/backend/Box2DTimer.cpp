// The solver times every part of every step for a profile of the world, reading the clock at each island: some
// hundreds of readings a step, and a twentieth of a busy level's time. Nothing here reads that profile, so these
// definitions take the place of the library's own timer, whose calls come through the dynamic linker, and read no
// clock. The world's profile reads zero.

#include <box2d/b2_timer.h>

b2Timer::b2Timer() = default;

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const
{
    return 0.0f;
}

/*
 * On enabling, stops the wrapper's ambience first, then posts m_ambience as an ordinary event on
 * this object instead of through PlayAmbience.
 */
#include "audio/WrappedAmbienceSource.h"

#include "audio/AudioWrapper.h"
#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(WrappedAmbienceSource);

void WrappedAmbienceSource::Describe(Fields& fields)
{
    fields.Add("m_ambience", m_ambience);
}

void WrappedAmbienceSource::OnEnable()
{
    AudioWrapper::Instance()->StopAmbience();
    AudioWrapper::Instance()->PostEvent(m_ambience, GetGameObject());
}

} // namespace tarnwick

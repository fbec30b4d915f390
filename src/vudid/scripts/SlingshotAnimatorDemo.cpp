/*
 * Moves the pouch towards the mouse or back to its rest position, then bends the bones by how far
 * it has gone. Awake records the rest position and the bones' rest poses, from which the later
 * steps measure. Update reads the button, derives the pouch's velocity from its last two
 * positions, moves it and redraws the bands; LateUpdate bends the bones afterwards.
 */
#include "vudid/scripts/SlingshotAnimatorDemo.h"

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"

namespace tarnwick {

namespace {

// Keeps the spring's pull above zero, so that a frequency of 0 or less still brings the pouch
// home.
constexpr float LeastFrequency = 0.01f;

// The exponential makes the eased share independent of the frame rate: at rate 35, one step of
// 0.02 s covers 1 - e^-0.7, about half the way, and two steps of 0.01 s towards the same target
// end at the same point.
Vec2 EaseTowards(Vec2 position, Vec2 target, float rate, float seconds)
{
    return Lerp(position, target, 1.0f - std::exp(-seconds * rate));
}

} // namespace

REGISTER_COMPONENT(SlingshotAnimatorDemo);

void SlingshotAnimatorDemo::Describe(Fields& fields)
{
    fields.Add("_pouch", _pouch);
    fields.Add("_bones", _bones);
    fields.Add("_lineBack", _lineBack);
    fields.Add("_lineFront", _lineFront);
    fields.Add("_lineBackAnchor", _lineBackAnchor);
    fields.Add("_lineFrontAnchor", _lineFrontAnchor);
    fields.Add("cam", cam);
    fields.Add("_rotationStartDistance", _rotationStartDistance);
    fields.Add("_maxDisplacement", _maxDisplacement);
    fields.Add("_dragFollowSpeed", _dragFollowSpeed);
    fields.Add("_useSpringReturn", _useSpringReturn);
    fields.Add("_returnLerpSpeed", _returnLerpSpeed);
    fields.Add("_returnFrequency", _returnFrequency);
    fields.Add("_returnDamping", _returnDamping);
}

bool SlingshotAnimatorDemo::HasCompleteSettings() const
{
    if (!_pouch) {
        Log::Error("SlingshotAnimation: Assign _pouch.");
        return false;
    }
    if (_bones.empty() || !_bones.front().bone) {
        Log::Error("SlingshotAnimation: _bones[0] must be the bottom/root bone.");
        return false;
    }
    return BoneLimit::AreAllAssigned(_bones);
}

void SlingshotAnimatorDemo::Awake()
{
    if (!cam) {
        cam = Camera::Main();
    }
    // Disabling the component keeps Update and LateUpdate from running without a pouch or with an
    // unassigned bone.
    if (!HasCompleteSettings()) {
        SetEnabled(false);
        return;
    }
    m_pouchBody = _pouch->GetComponent<Rigidbody2D>();
    m_restPosition = _pouch->Position2D();
    m_previousPosition = m_restPosition;
    for (BoneLimit& bone : _bones) {
        bone.RecordRest(m_restPosition);
    }
    for (const Ref<LineRenderer>& band : {_lineBack, _lineFront}) {
        if (band) {
            band->SetEnabled(true);
        }
    }
}

void SlingshotAnimatorDemo::Update()
{
    const ButtonState button = Input::Get(MouseButton::Left);
    // Stays ahead of the check for elapsed time, so that a press or release during a frame of zero
    // length still counts. A release wins over a press in the same frame.
    m_dragging = (m_dragging || button.pressed) && !button.released;
    const float seconds = Time::DeltaTime();
    if (seconds <= 0.0f) {
        return;
    }
    const Vec2 position = _pouch->Position2D();
    const Vec2 velocity = (position - m_previousPosition) / seconds;
    // Also updated during a drag, so the spring starts with the speed the pouch had when it was
    // let go.
    m_previousPosition = position;

    const Vec2 next = m_dragging ? FollowMouse(position, seconds) : SpringBack(position, velocity, seconds);
    if (m_pouchBody) {
        m_pouchBody->MovePosition(next);
    } else {
        _pouch->SetPosition(next);
    }
    DrawBand(_lineBack, _lineBackAnchor);
    DrawBand(_lineFront, _lineFrontAnchor);
}

Vec2 SlingshotAnimatorDemo::FollowMouse(Vec2 position, float seconds) const
{
    Vec2 offset = (cam ? cam->ScreenToWorldPoint(Input::MousePosition()) : position) - m_restPosition;
    if (_maxDisplacement > 0.0f) {
        offset = ClampLength(offset, _maxDisplacement);
    }
    return EaseTowards(position, m_restPosition + offset, _dragFollowSpeed, seconds);
}

Vec2 SlingshotAnimatorDemo::SpringBack(Vec2 position, Vec2 velocity, float seconds) const
{
    if (!_useSpringReturn) {
        return EaseTowards(position, m_restPosition, _returnLerpSpeed, seconds);
    }
    // At 4 Hz omega is about 25.1, so a resting pouch 1 unit away is pulled back at about 632
    // units per second squared; a step of 0.01 s then moves it by about 0.063.
    const float omega = 2.0f * Pi * std::max(_returnFrequency, LeastFrequency);
    const Vec2 pull = (m_restPosition - position) * omega * omega;
    const Vec2 drag = velocity * 2.0f * std::max(_returnDamping, 0.0f) * omega;
    // The new velocity, not the old one, moves the pouch, which keeps the oscillation from gaining
    // energy at ordinary step lengths.
    return position + (velocity + (pull - drag) * seconds) * seconds;
}

void SlingshotAnimatorDemo::DrawBand(Ref<LineRenderer> band, Ref<Transform> anchor) const
{
    if (band && anchor) {
        band->SetPositions(std::array{anchor->Position2D(), _pouch->Position2D()});
    }
}

void SlingshotAnimatorDemo::LateUpdate()
{
    const Vec2 pouch = _pouch->Position2D();
    const float share = BoneLimit::BendShare(Distance(m_restPosition, pouch), _rotationStartDistance, _maxDisplacement);
    for (const BoneLimit& bone : _bones) {
        bone.BendTowards(pouch, share);
    }
}

} // namespace tarnwick

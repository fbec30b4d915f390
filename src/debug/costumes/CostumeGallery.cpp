#include "debug/costumes/CostumeGallery.h"

#include "features/carnival/BirdSkinSpriteLoop.h"
#include "features/carnival/PigSkinSpriteLoop.h"
#include "features/carnival/SkinUIDataSO.h"
#include "features/carnival/SkinUtil.h"
#include "features/carnival/SkinsController.h"
#include "model/blocks/BlockDefinition.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "vudid/birds/BirdAnimator.h"
#include "vudid/birds/BirdType.h"

namespace tarnwick {

REGISTER_COMPONENT(CostumeGallery);

namespace {

/// A copy of a bird's or a pig's template, held still: its body never moves outside a level, and its own look goes
/// through the poses that the loop gives it.
Ref<GameObject> StandIn(const std::string& templatePath, const Ref<Transform>& world)
{
    const Ref<GameObject> figure = Instantiate(LoadTemplate(templatePath), world);
    figure->GetTransform()->SetLocalPosition(Vec3(0.0f));
    // Its body and its ability belong to a level; off, they never start. The definition stays, for the loops.
    for (const Ref<Component>& component : figure->GetComponents<Component>()) {
        if (!component.As<Transform>() && !component.As<BlockDefinition>()) {
            component->SetEnabled(false);
        }
    }
    return figure;
}

/// A bird's animator that wears the costume's sprite for each of its poses, and its own where the costume has none.
void Dress(const Ref<GameObject>& figure, const Asset<SkinUIData>& costume)
{
    const Ref<BlockDefinition> definition = figure->GetComponent<BlockDefinition>();
    const Ref<Transform> view = figure->GetTransform()->Find("View");
    if (!definition || !view) {
        return;
    }
    const Ref<BirdAnimator> animator = view->GetGameObject()->AddComponent<BirdAnimator>();
    animator->SetSpriteRenderer(figure->GetComponentInChildren<SpriteRenderer>());
    for (const AdditionalSprite& pose : definition->AdditionalSprites()) {
        const Asset<Sprite> dressed = SkinUtil::MaybeGetSprite(costume, pose.key);
        animator->Sprites().push_back({BlockDefinition::ToBirdSprite(pose.key), dressed ? dressed : pose.sprite});
    }
    // In flight the animator leaves the pose to whoever sets it; on the ground it would idle and hop.
    animator->SwitchState(BirdAnimator::State::FlightSpecial);
}

} // namespace

void CostumeGallery::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_grid", m_grid);
    fields.Add("m_cell", m_cell);
    fields.Add("m_birds", m_birds);
    fields.Add("m_pigs", m_pigs);
}

void CostumeGallery::OnStart()
{
    Popup::OnStart();
    const Ref<SkinsController> skins = SkinsController::Find();
    for (const std::string& bird : m_birds) {
        const Ref<BlockDefinition> definition = LoadTemplate(bird)->GetComponent<BlockDefinition>();
        const std::optional<BirdType> type = definition ? FindBirdType(definition->Data().blockId) : std::nullopt;
        if (!type || !skins) {
            continue;
        }
        for (const Asset<SkinUIData>& costume : skins->BirdSkins()) {
            if (costume->birdID == *type) {
                AddCostume(bird, costume);
            }
        }
    }
    for (const std::string& pig : m_pigs) {
        AddPig(pig);
    }
}

Ref<Transform> CostumeGallery::AddCell(const std::string& name)
{
    const Ref<GameObject> cell = Instantiate(m_cell, m_grid);
    cell->SetName(name);
    cell->SetActive(true);
    if (const Ref<Transform> label = cell->GetTransform()->Find("Name")) {
        label->GetGameObject()->GetComponent<TextLabel>()->SetText(name);
    }
    return cell->GetTransform()->Find("World");
}

void CostumeGallery::AddCostume(const std::string& birdTemplate, const Asset<SkinUIData>& costume)
{
    const Ref<GameObject> figure = StandIn(birdTemplate, AddCell(costume->skinID));
    Dress(figure, costume);
    figure->AddComponent<BirdSkinSpriteLoop>();
}

void CostumeGallery::AddPig(const std::string& pigTemplate)
{
    const Ref<GameObject> figure = StandIn(pigTemplate, AddCell(pigTemplate.substr(pigTemplate.rfind('/') + 1)));
    figure->AddComponent<PigSkinSpriteLoop>();
}

} // namespace tarnwick

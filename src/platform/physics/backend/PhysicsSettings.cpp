/*
 * Loads the settings that the physical worlds share and keeps the layer matrix. The matrix starts
 * with all layers colliding, and the document's ignored layers are taken out of it.
 * SetLayersCollide moves matrixRevision on, by which a world notices that it must refilter.
 */
#include "platform/physics/backend/PhysicsSettings.h"

#include "platform/Engine.h"

namespace tarnwick {

namespace {

constexpr std::string_view SettingsPath = "Settings/Physics";

EngineLocal<PhysicsSettings> current;

} // namespace

PhysicsSettings::PhysicsSettings()
{
    matrix.fill(LayerMask::All());
    Json document = Resources::LoadJson(SettingsPath);
    const Json ignored = document.Get("ignoredLayers");
    document.Erase("ignoredLayers");
    ReadAt(SettingsPath, [&] {
        ReadContext context;
        FieldsOf(*this).Read(document, context);
        for (const auto& [name, others] : ignored.Members()) {
            const int layer = Layers::NameToLayer(name);
            if (layer < 0) {
                throw ContentError(fmt::format("unknown layer \"{}\"", name));
            }
            const LayerMask mask = LayerMask::FromJson(others);
            for (int other = 0; other < Layers::Count; ++other) {
                // Ignoring is one-sided to write and mutual in effect: once layer 3 has ignored 5,
                // the entry of 5 need not name 3, because the matrix no longer contains the pair.
                SetLayersCollide(layer, other, matrix[layer].Contains(other) && !mask.Contains(other));
            }
        }
    });
}

PhysicsSettings& PhysicsSettings::Current()
{
    return *current;
}

void PhysicsSettings::Describe(Fields& fields)
{
    fields.Add("gravity", gravity);
    fields.Add("contactOffset", contactOffset);
    fields.Add("velocityIterations", velocityIterations);
    fields.Add("positionIterations", positionIterations);
    fields.Add("defaultMaterial", defaultMaterial);
}

void PhysicsSettings::SetLayersCollide(int layerA, int layerB, bool collide)
{
    // Both directions are written, so the matrix stays symmetric; a layer out of range throws.
    for (const auto& [layer, other] : {std::pair(layerA, layerB), std::pair(layerB, layerA)}) {
        LayerMask& mask = matrix.at(static_cast<std::size_t>(layer));
        mask = collide ? mask | LayerMask::OfLayer(other) : mask & ~LayerMask::OfLayer(other);
    }
    ++matrixRevision;
}

} // namespace tarnwick

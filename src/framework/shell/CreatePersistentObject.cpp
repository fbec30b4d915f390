/*
 * Instantiates templates from a list and then from a folder, keeps the instances across scenes,
 * and remembers the names so that later components create no second one.
 */
#include "framework/shell/CreatePersistentObject.h"

#include "platform/Engine.h"

#include <set>

namespace tarnwick {

REGISTER_COMPONENT(CreatePersistentObject);

namespace {

constexpr auto SpawnerTemplate = "Startup/PersistentObjects";

EngineLocal<std::set<std::string>> createdTemplates;

void CreateOnce(const std::string& path)
{
    const Ref<GameObject> source = FindTemplate(path);
    // The order matters: a missing template is never recorded, so a later call can still create
    // it. The template's name is the key, so two paths to equally named templates give one object.
    if (!source || !createdTemplates->insert(source->Name()).second) {
        return;
    }
    const Ref<GameObject> instance = Instantiate(source, Pose(Vec3()));
    instance->GetTransform()->SetLocalScale(1.0f);
    DontDestroyOnLoad(instance);
}

} // namespace

void CreatePersistentObject::Describe(Fields& fields)
{
    fields.Add("m_templates", m_templates);
    fields.Add("m_folder", m_folder);
}

void CreatePersistentObject::Awake()
{
    std::ranges::for_each(m_templates, CreateOnce);
    if (!m_folder.empty()) {
        std::ranges::for_each(Resources::List(m_folder), CreateOnce);
    }
}

void CreatePersistentManagers()
{
    // The spawner does its work in `Awake`, during `Instantiate`, so it can go at once; what it
    // created stays.
    DestroyImmediate(Instantiate(LoadTemplate(SpawnerTemplate)));
}

} // namespace tarnwick

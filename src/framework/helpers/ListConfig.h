/*
 * Keeps a configured list of object kinds and hands out ready-made objects of each kind. Awake
 * registers the configuration, CreatePools then fills the pools from the entries, and GetFromPool
 * hands out objects, adding more when a pool runs out. There is no call to give an object back:
 * the caller deactivates it, and a later search finds it. The static operations work on the
 * registered configuration, so they need its Awake to have run.
 */
#pragma once

#include "platform/Engine.h"

namespace tarnwick {

/// A component that returns to its first state when its pooled object is handed out again.
class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void Reset() = 0;
};

// ListConfig reads these four members from its TK, so an item type of another make must have them
// too.
template <class T>
struct ListItem {
    void Describe(Fields& fields)
    {
        fields.Add("id", id);
        fields.Add("name", name);
        fields.Add("poolSize", poolSize);
        fields.Add("resourcePath", resourcePath);
    }

    T id{};
    std::string name;
    int poolSize = 0;
    std::string resourcePath;
};

/// A list of kinds of objects with a pool for each. An object is free again as soon as it is inactive.
/// The first configuration of a type is the one that the static operations use.
template <class TK, class T>
class ListConfig : public Component {
public:
    // A pool of 3 whose objects are all in use grows to 8 on the next request.
    static constexpr int PoolGrowth = 5;

    void Describe(Fields& fields) override
    {
        fields.Add("entries", entries);
        fields.Add("defaultId", defaultId);
        fields.Add("preventPoolIncrease", preventPoolIncrease);
        fields.Add("useDummyTemplate", useDummyTemplate);
    }

    // The reference is empty when nothing is registered, so callers have to test it.
    static Ref<ListConfig> GetInstance()
    {
        if (!*s_instance) {
            Log::Error("No config added to the scene!");
        }
        return *s_instance;
    }

    /// For the given ids, or for all. Only the first call does anything.
    static void CreatePools(const std::optional<std::vector<T>>& ids = {})
    {
        const Ref<ListConfig> config = GetInstance();
        // The container marks that pools were made.
        if (!config || config->m_container) {
            return;
        }
        config->m_container = GameObject::Create("PoolContainer_" + TypeName<T>(), config->GetTransform());
        config->m_pool.emplace();
        for (const TK& item : config->entries) {
            // An item with a pool size below 1 gets no pool here, and GetFromPool then refuses its
            // id instead of growing one.
            if (item.poolSize < 1 || (ids && std::ranges::count(*ids, item.id) == 0)) {
                continue;
            }
            // Without this check, two items with one id would mix their objects in the same pool.
            if (config->m_pool->contains(item.id)) {
                throw ContentError("Two pooled items have the id " + TextOf(item.id));
            }
            config->Grow(item, item.poolSize);
        }
    }

    static Ref<GameObject> GetFromPool(const T& id)
    {
        const Ref<ListConfig> config = GetInstance();
        if (!config || !config->m_pool || !config->m_pool->contains(id)) {
            Log::Info("Failed to get {} from pool. No objects were pooled for this id.", TextOf(id));
            return nullptr;
        }
        if (const Ref<GameObject> free = config->HandOut(id)) {
            return free;
        }
        if (config->preventPoolIncrease) {
            Log::Info("Pool was empty, increasing pool prevented.");
            return nullptr;
        }
        config->IncreasePool(id);
        // This can still be null, when the item has no template and dummies are not allowed.
        return config->HandOut(id);
    }

    void IncreasePool(const T& id)
    {
        // An unknown id is logged by GetSpecs and leaves the pools as they are.
        if (const TK* item = GetSpecs(id); item != nullptr && m_pool) {
            Grow(*item, PoolGrowth);
            Log::Info("Increased {} pool size to {}. Consider increasing default pool size for this type.", TextOf(id),
                m_pool->at(id).size());
        }
    }

    /// Destroys every pooled object, handed out or not.
    static void ClearPools()
    {
        const Ref<ListConfig> config = GetInstance();
        if (!config || !config->m_pool) {
            Log::Warning("Clearing pool that was already null, intentional?");
            return;
        }
        for (const auto& entry : *config->m_pool) {
            for (const Ref<GameObject>& pooled : entry.second) {
                Destroy(pooled);
            }
        }
        // An empty m_pool makes later requests return null instead of searching destroyed objects.
        config->m_pool.reset();
    }

    // The span looks into `entries` itself, so adding, removing or sorting entries makes it stale.
    static std::span<const TK> GetSpecsList()
    {
        const Ref<ListConfig> config = GetInstance();
        return config ? std::span<const TK>(config->entries) : std::span<const TK>();
    }

    /// -1 for an unknown id.
    static int GetIndex(const T& id)
    {
        const std::span<const TK> items = GetSpecsList();
        const auto found = std::ranges::find(items, id, &TK::id);
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }

    static const TK* GetSpecs(const T& id)
    {
        const int index = GetIndex(id);
        if (index < 0) {
            Log::Error("No entries found for {}", TextOf(id));
            return nullptr;
        }
        // The pointer leads into the configuration's own list and is not the caller's to delete.
        return &GetSpecsList()[static_cast<std::size_t>(index)];
    }

    static T GetIdByName(std::string_view name)
    {
        const Ref<ListConfig> config = GetInstance();
        if (!config) {
            return T{};
        }
        // The name must match in case too. An unknown name gives defaultId, while a missing
        // configuration gives T's default value.
        const auto found = std::ranges::find(config->entries, name, &TK::name);
        return found == config->entries.end() ? config->defaultId : found->id;
    }

    /// Alphabetical, whatever the case.
    static int SortByName(const TK& a, const TK& b)
    {
        // Negative when a comes first, zero for equal names, positive otherwise: "apple" comes
        // before "Banana", although plain byte order puts capitals first.
        return Strings::ToLower(a.name).compare(Strings::ToLower(b.name));
    }
    void SortSpecsArray()
    {
        // Items whose names differ only in case keep their order. Sorting changes the indices that
        // GetIndex returns, and a pointer from GetSpecs may then show another item.
        std::ranges::stable_sort(entries, [](const TK& a, const TK& b) { return SortByName(a, b) < 0; });
    }

    static Ref<GameObject> LoadTemplate(const TK& item)
    {
        return item.resourcePath.empty() ? nullptr : FindTemplate(item.resourcePath);
    }

    /// Makes one inactive object.
    static Ref<GameObject> PoolSceneObject(
        Ref<Transform> container, Ref<GameObject> source, bool allowDummy, const TK& item)
    {
        // A missing template is an error only when dummies are not allowed; otherwise an empty
        // object takes its place.
        if (!source && !allowDummy) {
            Log::Error("No template was found for {} at path {}", item.name, item.resourcePath);
            return nullptr;
        }
        const Ref<GameObject> made
            = source ? Instantiate(source, container) : GameObject::Create("Empty_" + item.name, container);
        // Being inactive is what marks the object as free for HandOut.
        made->SetActive(false);
        return made;
    }

    std::vector<TK> entries;
    T defaultId{};
    bool preventPoolIncrease = false;
    bool useDummyTemplate = false;

protected:
    void Awake() override
    {
        // A later configuration of the same type removes its whole object, so the registered one
        // keeps its pools.
        if (*s_instance) {
            Destroy(GetGameObject());
        } else {
            *s_instance = this;
            DontDestroyOnLoad(this);
        }
    }

private:
    static std::string TextOf(const T& id)
    {
        if constexpr (std::is_enum_v<T>) {
            return EnumName(id);
        } else {
            return fmt::to_string(id);
        }
    }

    void Grow(const TK& item, int count)
    {
        // The template is looked up once and serves all the copies.
        const Ref<GameObject> source = LoadTemplate(item);
        for (int made = 0; made < count; ++made) {
            // The result may be null and is stored all the same, so it counts towards the pool's
            // size; HandOut passes over it.
            const Ref<GameObject> pooled = PoolSceneObject(m_container->GetTransform(), source, useDummyTemplate, item);
            (*m_pool)[item.id].push_back(pooled);
        }
    }

    // Takes the first free object in the order of making, or null when all are in use. The id must
    // already have a pool, as `at` throws otherwise.
    Ref<GameObject> HandOut(const T& id)
    {
        for (Ref<GameObject> pooled : m_pool->at(id)) {
            if (pooled && !pooled->ActiveSelf()) {
                // The parts are reset while the object is still inactive, so it becomes active in
                // its first state.
                for (const Ref<IResetable>& part : pooled->GetComponents<IResetable>()) {
                    part->Reset();
                }
                pooled->SetActive(true);
                return pooled;
            }
        }
        return nullptr;
    }

    static inline EngineLocal<Ref<ListConfig>> s_instance;
    Ref<GameObject> m_container;
    // Empty until CreatePools and again after ClearPools, which differs from a pool that exists
    // but has no free object.
    std::optional<OrderedMap<T, std::vector<Ref<GameObject>>>> m_pool;
};

} // namespace tarnwick

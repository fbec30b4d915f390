#pragma once

#include "platform/content/Fields.h"
#include "platform/storage/Encoding.h"
#include "platform/storage/KeyValueStore.h"

/// Keeps a value of any field type in the key-value store, as Base64 text.
namespace tarnwick::PrefsSerialization {

template <class T>
void Save(const std::string& key, const T& item)
{
    KeyValueStore::SetString(key, Encoding::Base64(ToJson(item).Dump()));
}

/// The default value for a missing key; throws for a damaged value or one of another type.
template <class T>
T Load(const std::string& key)
{
    if (!KeyValueStore::HasKey(key)) {
        return T{};
    }
    return FromJson<T>(Json::Parse(Encoding::FromBase64(KeyValueStore::GetString(key))));
}

} // namespace tarnwick::PrefsSerialization

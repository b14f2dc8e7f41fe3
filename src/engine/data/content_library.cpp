/*
 * Turns expanded JSON into live assets, templates and scenes, and keeps the first two for reuse.
 * `Expansion` resolves parameters and uses, then the types or an `Assembly` read the result.
 * Assets and templates are listed before their fields are read, so that content which refers back
 * to itself finds the entry instead of loading without end.
 */
#include "engine/data/content_library.h"

#include <fmt/core.h>

#include "engine/data/content_files.h"
#include "engine/data/content_tables.h"
#include "engine/data/expansion.h"
#include "engine/data/type.h"

namespace engine {

ContentLibrary& ContentLibrary::Shared() {
    static PerRun<ContentLibrary> library;
    return *library;
}

std::shared_ptr<const void> ContentLibrary::Asset(const Json& pathOrRecord, const TypeInfo& type) {
    const bool hasFile = pathOrRecord.IsString();
    // The type's name is part of the key for a record written in place, so the same text read as
    // two types makes two assets.
    const std::string key = hasFile ? pathOrRecord.AsString() : std::string(type.Name()) + pathOrRecord.Dump();
    const auto known = assets.find(key);
    const LoadedAsset& asset = known != assets.end() ? known->second : LoadAsset(key, pathOrRecord, type);

    // A known asset may have been loaded as another type, so the cast runs on each request. The
    // part can lie at another address than the record, which is why paths are noted per part.
    const void* part = asset.type->Upcast(asset.record.get(), type);
    if (!part) pathOrRecord.Fail(fmt::format("expected a {}, but {} is a {}", type.Name(), key, asset.type->Name()));
    if (hasFile) assetPaths.try_emplace(part, key);
    // Points at the part but shares ownership of the whole record.
    return {asset.record, part};
}

ContentLibrary::LoadedAsset& ContentLibrary::LoadAsset(const std::string& key, const Json& pathOrRecord,
                                                       const TypeInfo& base) {
    const Json record = Expansion().Asset(pathOrRecord);
    const TypeInfo& type = detail::KindOf(record, base);
    // Listed before it is read: a resource's record names its item's template, which names the record.
    LoadedAsset& asset = assets[key] = {&type, {type.New(), [&type](void* made) { type.Delete(made); }}};
    try {
        Assembly links;
        Reader reader{&links};
        type.Read(record, asset.record.get(), reader);
    } catch (...) {
        // Without this, the next request would find a half-read record and take it for a loaded
        // one.
        assets.erase(key);
        throw;
    }
    return asset;
}

std::string ContentLibrary::PathOf(const void* asset) const {
    const auto path = assetPaths.find(asset);
    return path == assetPaths.end() ? "" : path->second;
}

SceneObject& ContentLibrary::Template(const Json& path) {
    if (const auto known = templates.find(path.AsString()); known != templates.end()) return *known->second;

    const Json expanded = Expansion().Template(path);
    Assembly assembly;
    SceneObject& root = assembly.Add(expanded, templateScene);
    // Must come after `Add`, which makes the object, and before `Finish`, whose fields may name
    // this same template.
    templates[path.AsString()] = root;
    try {
        Finish(assembly);
    } catch (...) {
        templates.erase(path.AsString());
        throw;
    }
    return root;
}

void ContentLibrary::BuildScene(Scene& scene) {
    const Json objects = Expansion().Scene(ContentFiles::Shared().Get(scene.Name()));
    Assembly assembly;
    // All objects exist before `Finish` reads a field, so a field can refer to an object further
    // down the list. Nothing is kept: each call expands the scene again.
    for (const Json& object : objects.Items()) assembly.Add(object, scene);
    Finish(assembly);
}

void ContentLibrary::Finish(Assembly& assembly) const {
    assembly.ReadFields();
    // Not reached when reading throws, so the hook sees only parts whose fields were read.
    if (inspect) inspect(assembly.Parts());
}

const Json* ContentLibrary::FindColor(std::string_view name) {
    ContentFiles& files = ContentFiles::Shared();
    // `Get` fails on a missing file, hence the question first; without a palette no colour is
    // found.
    return files.Exists(Palette::File) ? files.Get(Palette::File)["colors"].Find(name) : nullptr;
}

bool ContentLibrary::HasLayer(std::string_view name) {
    ContentFiles& files = ContentFiles::Shared();
    // The default layer's name is known even when there is no layer file.
    return name == Layer().Name() ||
           (files.Exists(LayerTable::File) && files.Get(LayerTable::File)["layers"].Find(name));
}

}  // namespace engine

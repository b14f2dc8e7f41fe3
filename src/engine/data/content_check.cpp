/*
 * Goes through the whole content and gathers each failure as a line of text, instead of stopping
 * at the first. The shipping roots are loaded first, and the component types inspected up to then
 * count as placed; the other scenes and assets follow, then the templates that nothing has read.
 * The library's `inspect` hook queues the components of each scene or template that it finishes,
 * and `Inspect` empties that queue and runs the types' checks. The order matters, because what has
 * been read decides which templates are still to be loaded alone.
 */
#include <set>

#include <fmt/core.h>

#include "engine/data/content.h"
#include "engine/data/content_files.h"
#include "engine/data/content_library.h"

namespace engine::Content {
namespace {

class Checker {
public:
    Checker() {
        // The hook holds `this`, so a checker cannot be copied and takes the hook out again when
        // it dies.
        library.inspect = [this](const std::vector<Assembly::Part>& parts) {
            for (const auto& [component, fields] : parts) toInspect.push_back({*component, fields->origin});
        };
    }
    Checker(const Checker&) = delete;
    ~Checker() { library.inspect = {}; }

    Report Run(const Shipping& shipping) {
        for (const std::string& root : shipping.roots) Try([&] { CheckRoot(root); });
        // Only now: a type's check may name a template that nothing else does.
        while (!toInspect.empty()) Inspect();
        // Components inspected from here on are still checked, but no longer make their type count
        // as placed.
        counting = false;

        // Templates come last, and only those that nothing has used: the others may point outside themselves.
        std::vector<std::string> templates;
        for (const std::string& path : files.AllPaths()) {
            if (std::ranges::count(shipping.roots, path) > 0) continue;
            Try([&] {
                // Parsed from the raw text and not through `Get`, which would mark the file as
                // read and so hide a template that nothing uses.
                const Json document = Json::ParseContent(files.ReadText(path + ".jsonc").value_or(""),
                                                         *fileNames.insert(path + ".jsonc").first);
                if (document.Find("objects")) {
                    CheckScene(path);
                } else if (document.Find("$type")) {
                    CheckAssets(path);
                } else {
                    templates.push_back(path);
                }
            });
        }
        CheckUnusedTemplates(templates);
        Inspect();

        const auto isUnmet = [&](std::string_view name) {
            return std::ranges::any_of(shipping.unmet, [&](const auto& unmet) { return unmet.first == name; });
        };
        for (const auto& [name, reason] : shipping.unmet) {
            if (!TypeRegistry::Shared().Find(name))
                Add(fmt::format("\"{}\" is listed as unmet, but there is no such type", name));
        }
        for (const TypeInfo* type : TypeRegistry::Shared().All()) {
            if (type->IsComponent() && !type->IsAbstract() && !type->IsAddedByCode() && !placed.contains(type) &&
                !isUnmet(type->Name())) {
                report.unplaced.emplace_back(type->Name());
            }
        }
        return report;
    }

private:
    struct Placed {
        Ref<Component> component;
        Json::Origin origin;
    };

    void Add(std::string error) {
        // Several files may run into the same broken one and give the same line each time, so a
        // line is kept once.
        if (std::ranges::count(report.errors, error) == 0) report.errors.push_back(std::move(error));
    }

    template <class Step>
    void Try(Step step) {
        try {
            step();
        } catch (const std::exception& error) {
            Add(error.what());
        }
    }

    void CheckRoot(const std::string& path) {
        if (files.Get(path).Find("objects")) return CheckScene(path);
        library.Template(path);
        Inspect();
    }

    void CheckScene(const std::string& path) {
        Scene scene(path);
        library.BuildScene(scene);
        // Has to happen before `scene` goes at the end of this function, as the queue only refers
        // to its components.
        Inspect();
    }

    void CheckAssets(const std::string& path) {
        const Json& file = files.Get(path);
        if (!file.Find("$entries")) return CheckAsset(path, file["$type"]);
        for (const auto& [name, entry] : file["$entries"].Members()) {
            // An entry is addressed as "file#name", and takes the file's type when it names none
            // itself. Each has its own `Try`, so one bad entry does not hide the next.
            Try([&] { CheckAsset(path + "#" + name, entry.Find("$type") ? entry["$type"] : file["$type"]); });
        }
    }

    void CheckAsset(const std::string& path, const Json& typeName) {
        const TypeInfo* type = TypeRegistry::Shared().Find(typeName.AsString());
        if (!type) typeName.Fail(fmt::format("there is no type \"{}\"", typeName.AsString()));
        for (const std::string& problem : type->Problems(library.Asset(path, *type).get()))
            Add(fmt::format("{}: {}", path, problem));
    }

    /// The outermost come first, so that the templates they use are not built alone.
    void CheckUnusedTemplates(std::vector<std::string> templates) {
        std::erase_if(templates, [this](const std::string& path) { return files.WasRead(path); });
        // Over a copy, as the partition moves the paths about while it asks.
        const auto isUsedByAnother = [this, all = templates](const std::string& path) {
            return std::ranges::any_of(all, [&](const std::string& other) {
                // Finds the quoted path anywhere in the raw text, which is enough to choose an
                // order.
                return other != path && files.ReadText(other + ".jsonc")->find('"' + path + '"') != std::string::npos;
            });
        };
        std::vector<std::string> ordered = templates;
        // If "a" names "b" and nothing names "a", then "a" is loaded first and reads "b" on the
        // way, so the loop below skips "b". Templates that name each other all land in the back
        // part and are still tried.
        std::ranges::stable_partition(ordered, std::not_fn(isUsedByAnother));
        for (const std::string& path : ordered) {
            if (!files.WasRead(path)) Try([&] { library.Template(path); });
        }
    }

    /// Not as each is built: a template may be finished before an asset that it names.
    void Inspect() {
        // Taking the whole list first lets a check load a template, whose components the hook then
        // appends, without disturbing this loop.
        for (const auto& [component, origin] : std::exchange(toInspect, {})) {
            if (!component) continue;
            const TypeInfo& type = component->GetType();
            if (counting) placed.insert(&type);
            const std::string place = fmt::format("{}:{}: {} on {}", origin.file ? *origin.file : "", origin.line,
                                                  type.Name(), component->Object().Path());
            // A check that throws costs only its own component; the rest of the list is still
            // inspected.
            try {
                // The cast to `const void*` gives the address of the complete object, which is
                // what the concrete `type` describes, and not that of its `Component` base.
                for (const std::string& problem : type.Problems(dynamic_cast<const void*>(component.Get())))
                    Add(place + ": " + problem);
            } catch (const std::exception& error) {
                Add(place + ": " + error.what());
            }
        }
    }

    ContentFiles& files = ContentFiles::Shared();
    ContentLibrary& library = ContentLibrary::Shared();
    std::set<std::string> fileNames;
    std::vector<Placed> toInspect;
    std::set<const TypeInfo*> placed;  ///< By the roots.
    bool counting = true;
    Report report;
};

}  // namespace

Report Check(const Shipping& shipping) {
    return Checker().Run(shipping);
}

}  // namespace engine::Content

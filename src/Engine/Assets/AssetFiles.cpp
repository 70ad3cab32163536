#include "Engine/Assets/AssetFiles.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Files.h"

#include <algorithm>
#include <functional>
#include <ranges>

namespace Engine {
namespace {

std::string Inside(const std::string& field, const std::string& step) {
    return field.empty() || step.starts_with('[') ? field + step : field + "." + step;
}

/// The members of `changes` laid over those of `base`, at `field` of both. Where the changes write an object over a
/// value of another kind, the base is refused there, naming that field: what the changes take out or merge with would
/// be missing, and the mistake would show in the document that extends the base.
void LayOver(Json& base, const Json& changes, const std::string& field,
             const std::function<void(const std::string& field)>& refuseBase) {
    if (changes.IsObject() && !base.IsObject() && !base.IsNull()) {
        refuseBase(field);
    }
    if (!base.IsObject() || !changes.IsObject()) {
        base = changes;
        return;
    }
    for (std::size_t i = 0; i < changes.Keys().size(); ++i) {
        const std::string& key = changes.Keys()[i];
        const Json& change = changes.Items()[i];
        if (change.IsNull()) {
            base.Remove(key);
        } else if (Json* member = base.Find(key)) {
            LayOver(*member, change, Inside(field, key), refuseBase);
        } else {
            base.Set(key, change);
        }
    }
}

/// The fields below `field` whose values the object that extends the base takes from it unchanged: the base's members
/// that the changes leave alone, and within the objects that merge, theirs.
void CollectInherited(const Json& base, const Json& changes, const std::string& field,
                      std::vector<std::string>& inherited) {
    for (std::size_t i = 0; i < base.Keys().size(); ++i) {
        const Json& under = base.Items()[i];
        const Json* change = changes.Find(base.Keys()[i]);
        const std::string member = Inside(field, base.Keys()[i]);
        if (!change) {
            inherited.push_back(member);
        } else if (change->IsObject() && under.IsObject()) {
            CollectInherited(under, *change, member, inherited);
        }
    }
}

bool IsWithin(const std::string& field, const std::string& outer) {
    return field.starts_with(outer) &&
           (field.size() == outer.size() || field[outer.size()] == '.' || field[outer.size()] == '[');
}

bool IsSharedValue(const std::string& text) {
    return text.size() > 1 && text[0] == '$' && std::isupper(static_cast<unsigned char>(text[1])) &&
           text.find('.') != std::string::npos;
}

/// How many values there are in this one, itself included, but no more than `most`: counting goes no further than
/// the limit, so that counting many copies takes no longer than the limit allows.
std::size_t CountValues(const Json& value, std::size_t most) {
    std::size_t count = 1;
    for (auto item = value.Items().begin(); item != value.Items().end() && count < most; ++item) {
        count += CountValues(*item, most - count);
    }
    return std::min(count, most);
}

} // namespace

void AssetFiles::RequireInside(std::string_view name) {
    bool inside = !name.empty() && name.find('\0') == std::string_view::npos;
    for (const auto part : std::views::split(name, '/')) {
        inside = inside && !part.empty() && !std::ranges::equal(part, std::string_view(".."));
    }
    if (!inside) {
        throw DataException("{} leads out of the asset folder", Json(std::string(name)).ToString());
    }
}

std::optional<std::filesystem::path> AssetFiles::Locate(const std::string& name) {
    RequireInside(name);
    for (const std::filesystem::path& folder : _folders) {
        if (std::error_code ignored; std::filesystem::is_regular_file(folder / name, ignored)) {
            _used.insert(name);
            return folder / name;
        }
    }
    return std::nullopt;
}

Json AssetFiles::ReadDocument(const std::string& path, SharedValueOrigins& origins) {
    std::size_t values = 0;
    return ReadDocument(path, origins, values);
}

Json AssetFiles::ReadDocument(const std::string& path, SharedValueOrigins& origins, std::size_t& values) {
    RequireInside(path);
    const std::string name = path + ".json";
    const auto file = Locate(name);
    if (!file) {
        throw DataException("there is no asset \"{}\"", path);
    }
    Json document;
    try {
        document = Json::Parse(Files::ReadRegular(*file, MOST_DOCUMENT_BYTES));
    } catch (const Exception& error) {
        throw DataException("{}: {}", name, error.what());
    }
    Expansion expansion{.file = name, .origins = origins};
    expansion.Take(CountValues(document, expansion.room + 1), "");
    Expand(document, "", expansion);
    values = MOST_DOCUMENT_VALUES - expansion.room;
    return document;
}

void AssetFiles::Expansion::Take(std::size_t values, const std::string& field) {
    if (values > room) {
        const std::string where = field.empty() ? file : file + ": " + field;
        throw DataException("{}: the document holds more than {} values, counting every copy of a shared value and of "
                            "what it extends: share less, or share it in fewer places",
                            where, MOST_DOCUMENT_VALUES);
    }
    room -= values;
}

const AssetFiles::Shared& AssetFiles::SharedDocument(const std::string& path, const std::string& askedFrom) {
    if (const auto found = _sharedDocuments.find(path); found != _sharedDocuments.end()) {
        return found->second;
    }
    if (_beingRead.contains(path)) {
        throw DataException("{}: \"{}\" leads back to itself", askedFrom, path);
    }
    // Those being read, and the one that the chain started from.
    if (_beingRead.size() + 1 == MOST_DOCUMENTS_IN_CHAIN) {
        throw DataException("{}: \"{}\" makes a chain of extends and shared values longer than {} documents: let a "
                            "document extend or share from one nearer the start",
                            askedFrom, path, MOST_DOCUMENTS_IN_CHAIN);
    }
    _beingRead.insert(path);
    try {
        Shared shared;
        shared.document = ReadDocument(path, shared.origins, shared.values);
        _beingRead.erase(path);
        return _sharedDocuments[path] = std::move(shared);
    } catch (const DataException& error) {
        _beingRead.erase(path);
        throw DataException("{}: {}", askedFrom, error.what());
    }
}

void AssetFiles::Expand(Json& value, const std::string& field, Expansion& expansion) {
    if (const std::string& text = value.Text(); IsSharedValue(text)) {
        const std::size_t dot = text.find('.');
        const std::string path = text.substr(1, dot - 1);
        const std::string member = text.substr(dot + 1);
        const Shared& source = SharedDocument(path, expansion.file + ": " + field);
        const Json* shared = source.document.Find(member);
        if (!shared) {
            throw DataException("{}: {}: there is no shared value {}", expansion.file, field, text);
        }
        // The text that it takes the place of was counted already.
        expansion.Take(CountValues(*shared, expansion.room + 2) - 1, field);
        value = *shared;
        // A shared value that stands for another, or that its document took from one that it extends, is named by the
        // document where it is written down; so is each part of it that came from elsewhere.
        expansion.origins[field] = OriginOf(source.origins, member).value_or(fmt::format("{}.json: {}", path, member));
        for (const auto& [inSource, origin] : source.origins) {
            if (inSource != member && IsWithin(inSource, member)) {
                expansion.origins[field + inSource.substr(member.size())] = origin;
            }
        }
        return;
    }
    for (std::size_t i = 0; i < value.Items().size(); ++i) {
        if (Json& item = value.Item(i); item.IsText() || !item.Items().empty()) {
            Expand(item, Inside(field, value.IsObject() ? value.Keys()[i] : fmt::format("[{}]", i)), expansion);
        }
    }
    if (value.Find("extends")) {
        Extend(value, field, expansion);
    }
}

void AssetFiles::Extend(Json& value, const std::string& field, Expansion& expansion) {
    const std::string basePath = value.Find("extends")->Text();
    const Shared& base = SharedDocument(basePath, expansion.file + ": " + Inside(field, "extends"));
    expansion.Take(base.values, field);
    value.Remove("extends");
    // A value that the object takes from the base is named by the document that wrote it: the base, or the one that
    // the base had it from. What the object writes, or merges with, is its own.
    std::vector<std::string> inherited;
    CollectInherited(base.document, value, "", inherited);
    for (const std::string& inBase : inherited) {
        expansion.origins[Inside(field, inBase)] =
            OriginOf(base.origins, inBase).value_or(fmt::format("{}.json: {}", basePath, inBase));
    }
    for (const auto& [inBase, origin] : base.origins) {
        if (std::ranges::any_of(inherited, [&](const std::string& outer) { return IsWithin(inBase, outer); })) {
            expansion.origins[Inside(field, inBase)] = origin;
        }
    }
    Json merged = base.document;
    LayOver(merged, value, "", [&](const std::string& inBase) {
        throw DataException("{}: {}: {}: expected an object", expansion.file, Inside(field, inBase),
                            OriginOf(base.origins, inBase).value_or(fmt::format("{}.json: {}", basePath, inBase)));
    });
    value = std::move(merged);
}

} // namespace Engine

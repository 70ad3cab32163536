#pragma once

#include "Engine/Assets/DataReader.h"

namespace Trelvik::SaveProgress {

/// Turns records into text and back.
class IStringSerializer {
public:
    virtual ~IStringSerializer() = default;

    virtual std::string Serialize(const Engine::AnyObject& data) const = 0;

    /// Throws `DataException` for a text that is no such record.
    virtual Engine::AnyObject Deserialize(std::string_view text, const Engine::Type& type) const = 0;
    template <class T>
    std::shared_ptr<T> Deserialize(std::string_view text) const {
        return Deserialize(text, Engine::TypeOf<T>()).template As<T>();
    }
};

/// The form of the save files: one JSON object of the record's fields, in the order described. On reading, names
/// match in any case, absent members keep their defaults and unknown ones are ignored.
class JsonSerializer final : public IStringSerializer {
public:
    explicit JsonSerializer(Engine::Json::Layout layout = Engine::Json::Layout::Indented,
                            std::unique_ptr<Engine::IReferences> references = nullptr)
        : _layout(layout), _references(std::move(references)) {}

    using IStringSerializer::Deserialize;
    std::string Serialize(const Engine::AnyObject& data) const override;
    Engine::AnyObject Deserialize(std::string_view text, const Engine::Type& type) const override;
    /// Also gives the places of the members that the record does not know, such as "ActorInfos[2].Levle".
    Engine::AnyObject Deserialize(std::string_view text, const Engine::Type& type,
                                  std::vector<std::string>& unknownNames) const;

private:
    Engine::Json::Layout _layout;
    std::unique_ptr<Engine::IReferences> _references;
};

} // namespace Trelvik::SaveProgress

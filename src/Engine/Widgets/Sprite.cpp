#include "Engine/Widgets/Sprite.h"

#include "Engine/Assets/AssetFiles.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Files.h"

#include <cmath>

namespace Engine {

REGISTER_TYPE(Sprite, Asset);

void Sprite::Describe(Fields<Sprite>& fields) {
    fields.FileFormat(".svg", &Sprite::ReadFile);
    fields.FileFormat(".png", &Sprite::ReadFile);
}

const Atlas::Entry& Sprite::Rasterised(Atlas& atlas, Vec2 pixels) const {
    const Vec2 wanted = pixels / Size();
    const float largest = (Atlas::LARGEST_SIDE - 1) / std::max(Size().x, Size().y);
    const float width =
        std::min({std::round(std::max(wanted.x, wanted.y) * Size().x), largest * Size().x, _picture.MostColumns()});
    const int columns = static_cast<int>(std::max(1.0f, width));
    return atlas.GetOnAnyThread({Atlas::Key::Kind::Sprite, GetInstanceID(), 0, columns},
                                [picture = &_picture, columns] { return picture->Rasterise(columns); });
}

void Sprite::ReadFile(const std::string& file) {
    _picture = Picture(Files::ReadRegular(file, MOST_MEDIA_BYTES));
}

} // namespace Engine

/*
 * Loads a picture file and finds its place in the atlas at the resolution a caller asks for.
 * Rasterised turns a size in pixels into a number of columns, which goes into the atlas key along
 * with the instance's id. The rasterising work and the drawing code share one Fault: the work
 * fills it in, and HasFailed reads and logs it.
 */
#include "Engine/Widgets/Sprite.h"

#include "Engine/Assets/AssetFiles.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

#include <cmath>

namespace Engine {

REGISTER_TYPE(Sprite, Asset);

void Sprite::Describe(Fields<Sprite>& fields) {
    fields.FileFormat(".svg", &Sprite::ReadFile);
    fields.FileFormat(".png", &Sprite::ReadFile);
}

const Atlas::Entry* Sprite::Rasterised(Atlas& atlas, Vec2 pixels) const {
    if (HasFailed()) {
        return nullptr;
    }
    const Vec2 wanted = pixels / Size();
    const float largest = (Atlas::LARGEST_SIDE - 1) / std::max(Size().x, Size().y);
    // The larger of the two scales decides, so that neither side gets too few pixels. A 100 by 50
    // picture shown at 300 by 100 has the scales 3 and 2, and so gets 300 columns and 150 rows,
    // unless a limit is lower.
    const float width =
        std::min({std::round(std::max(wanted.x, wanted.y) * Size().x), largest * Size().x, _picture.MostColumns()});
    const int columns = static_cast<int>(std::max(1.0f, width));
    // A picture that fails once fails at every size, and the atlas keeps the empty bitmap, so it is not tried again.
    const auto rows = static_cast<std::size_t>(std::ceil(static_cast<float>(columns) * Size().y / Size().x));
    const Atlas::Entry& entry =
        atlas.GetOnAnyThread({Atlas::Key::Kind::Sprite, GetInstanceID(), 0, columns}, std::size_t(columns) * rows,
                             [picture = &_picture, fault = _fault, columns] {
                                 try {
                                     return picture->Rasterise(columns);
                                 } catch (const std::exception& error) {
                                     // The flag is set while the lock is held, so whoever sees it
                                     // and then takes the lock finds the reason complete.
                                     const std::scoped_lock lock(fault->mutex);
                                     fault->reason = error.what();
                                     fault->hasFailed = true;
                                     return Bitmap{};
                                 }
                             });
    // Asked again, since the picture may have failed after the check at the top.
    return HasFailed() || entry.size == IntVec2(0) ? nullptr : &entry;
}

bool Sprite::HasFailed() const {
    if (!_fault->hasFailed) {
        return false;
    }
    const std::scoped_lock lock(_fault->mutex);
    if (!std::exchange(_fault->isTold, true)) {
        Log::Error("The picture {} cannot be decoded, and is drawn as nothing: {}", _file, _fault->reason);
    }
    return true;
}

void Sprite::ReadFile(const std::string& file) {
    _file = file;
    _picture = Picture(Files::ReadRegular(file, MOST_MEDIA_BYTES));
}

} // namespace Engine

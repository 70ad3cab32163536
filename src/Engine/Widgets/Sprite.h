#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Widgets/Painting/Atlas.h"
#include "Engine/Widgets/Painting/Picture.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace Engine {

/// The picture that the desktop shows for the game's window. The start reads it as it reads every sprite.
inline constexpr const char* WINDOW_ICON = "Icon.svg";

/// An SVG or PNG file. An SVG is stretched in nine slices if its root says `data-border="left top right bottom"`,
/// or gives one number for all four. With `data-detail="2"` it is rasterised at no more than twice its stated size,
/// which is enough for gradients and glows however large they are shown.
class Sprite final : public Asset {
public:
    static void Describe(Fields<Sprite>& fields);

    Vec2 Size() const { return _picture.Size(); }
    Insets Border() const { return _picture.Border(); }

    /// Its place in the atlas, with enough pixels for being shown that large. Null while the atlas has no pixels of
    /// it yet, and once the picture has failed to decode, which one error tells; it is drawn as nothing then.
    const Atlas::Entry* Rasterised(Atlas& atlas, Vec2 pixels) const;

private:
    /// Why the picture could not be rasterised, written by whichever thread tried. The flag alone is read on every
    /// frame, without taking the lock.
    struct Fault {
        std::atomic<bool> hasFailed = false;
        std::mutex mutex;
        std::string reason;
        bool isTold = false;
    };

    void ReadFile(const std::string& file);
    /// Tells the fault the first time.
    bool HasFailed() const;

    Picture _picture;
    std::string _file;
    std::shared_ptr<Fault> _fault = std::make_shared<Fault>();
};

} // namespace Engine

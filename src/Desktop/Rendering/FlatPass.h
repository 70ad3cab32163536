#pragma once

#include "Desktop/Rendering/GlObjects.h"
#include "Engine/Rendering/FlatList.h"

namespace Desktop {

/// Blends flat lists over what has been drawn. A batch without a texture shows its plain vertex colours.
class FlatPass {
public:
    FlatPass();

    void Draw(const Engine::FlatList& list, const Engine::Mat4& toClipSpace);

private:
    class TextureCopy {
    public:
        explicit TextureCopy(const Engine::Texture& texture);

        /// Fetches the pixels first if they have changed.
        void Bind(const Engine::Texture& texture);

    private:
        GlTexture _name;
        std::optional<std::uint32_t> _revision;
    };

    GlProgram _program;
    GlGeometry _geometry;
    GlCopies<Engine::Texture, TextureCopy> _textures;
    std::shared_ptr<const Engine::Texture> _white;
};

} // namespace Desktop

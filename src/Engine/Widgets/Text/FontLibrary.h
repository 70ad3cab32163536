#pragma once

#include "Engine/Widgets/Text/Typeface.h"

#include <map>
#include <string>

namespace Engine {

/// The installed fonts, each opened when it is first needed.
class FontLibrary {
public:
    static constexpr std::string_view MAIN_FACE = "Dosis-ExtraBold.otf";

    /// Throws `DataException` if no font file has this name.
    const Typeface& Get(std::string_view fileName);

    /// The preferred face if it has the character, else one made for the character's script. When there is none
    /// either, the preferred face shows its sign for a missing character.
    const Typeface& FaceFor(char32_t character, const Typeface& preferred);

private:
    const Typeface* Find(std::string_view fileName);

    /// Remembers the missing files too.
    std::map<std::string, std::unique_ptr<Typeface>, std::less<>> _faces;
};

} // namespace Engine

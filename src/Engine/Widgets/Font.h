#pragma once

#include "Engine/Assets/Asset.h"

namespace Engine {

/// Names an installed font for a text to prefer: {"class": "Font", "file": "NotoSansThai-Bold.ttf"}.
class Font final : public Asset {
public:
    static void Describe(Fields<Font>& fields);

    const std::string& File() const { return file; }

private:
    void Check();

    std::string file;
};

} // namespace Engine

/*
 * A font asset has its file looked up in the run's FontLibrary as soon as its fields are read.
 */
#include "Engine/Widgets/Font.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/RunState.h"
#include "Engine/Widgets/Text/FontLibrary.h"

namespace Engine {

REGISTER_TYPE(Font, Asset);

void Font::Describe(Fields<Font>& fields) {
    fields.Add("file", &Font::file);
    fields.AfterRead(&Font::Check);
}

void Font::Check() {
    RunState<FontLibrary>().Get(file);
}

} // namespace Engine

/*
 * Turns an edit request into a newly built editor by looking up its type and label in a constant
 * table. Each row carries a function that builds one kind of editor; the template `editor`
 * supplies nearly all of them, and a tool that needs more setup has a function of its own. The
 * table is searched from the top and the first match wins, so the order of rows is part of the
 * logic.
 */
#include "app/editors/EditorFactory.h"

#include "app/editors/adjustments/AutoCorrectEditor.h"
#include "app/editors/adjustments/BrightnessEditor.h"
#include "app/editors/adjustments/ColorChannelsEditor.h"
#include "app/editors/adjustments/ColorEditor.h"
#include "app/editors/adjustments/SharpnessEditor.h"
#include "app/editors/borders/AdvancedBorderEditor.h"
#include "app/editors/borders/BasicBorderEditor.h"
#include "app/editors/borders/BgFillEditor.h"
#include "app/editors/drawing/DrawingEditor.h"
#include "app/editors/filters/BasicFilterEditor.h"
#include "app/editors/filters/NoiseFilterEditor.h"
#include "app/editors/filters/TextureFilterEditor.h"
#include "app/editors/geometry/CropEditor.h"
#include "app/editors/geometry/RotateEditor.h"
#include "app/editors/geometry/StraightenEditor.h"
#include "app/editors/layers/ImageLayerEditor.h"
#include "app/editors/layers/MemeEditor.h"
#include "app/editors/layers/SpeechLayerEditor.h"
#include "app/editors/layers/TextLayerEditor.h"
#include "app/editors/lenses/FishEyeEditor.h"
#include "app/editors/lenses/FocusEditor.h"
#include "app/editors/lenses/TiltShiftEditor.h"
#include "app/editors/retouch/BlemishEditor.h"
#include "app/editors/retouch/RedEyeEditor.h"
#include "app/editors/retouch/TeethWhiteningEditor.h"
#include "app/menus/BasicToolsMenuTypes.h"
#include "app/menus/ExtrasMenuTypes.h"
#include "lib/image/ImageBorders.h"
#include "lib/image/ImageFilters.h"

namespace brimlux::app {
namespace {

using Request = StartEditEvent;

/// Builds an editor from the edit screen and the given fields of the request:
/// `editor<SpeechLayerEditor, &Request::image>`.
template <class Editor, auto... fields>
Ref<AbstractEditor> editor(EditView& editView, [[maybe_unused]] const Request& request) {
    // Each pointer to member becomes one constructor argument: `&Request::image` passes
    // `request.image` after the edit screen. With no fields the pack is empty and `request` goes
    // unused, hence the attribute above.
    return make<Editor>(editView, request.*fields...);
}

// Stickers use the same class, but an added picture also needs a fixed `Controls` value and a
// locked ratio. The template can pass on only fields of the request, so this row has its own
// function.
Ref<AbstractEditor> addedPictureEditor(EditView& editView, const Request& request) {
    auto editor = make<ImageLayerEditor>(editView, request.image, ImageLayerEditor::Controls::Blend);
    editor->setLockRatio(true);
    return editor;
}

// Holds nothing but plain values and pointers, which lets the whole table be a compile-time
// constant.
struct EditorRow {
    Request::Type type;
    /// Null serves every label of the type that no earlier row names.
    const char* label;
    // One signature for all editors: whatever class is built, it is returned as its base, so the
    // lookup needs no knowledge of the type.
    Ref<AbstractEditor> (*create)(EditView&, const Request&);
};

// Within a type, the row with the null label has to come last, since it accepts everything that
// reaches it. A filter request labelled `ImageFilters::NOISE` stops at its own row, while a filter
// that has no row falls through to `BasicFilterEditor`, which learns from `editType` which one is
// meant. A new named filter or border therefore belongs above the null row of its type.
constexpr std::initializer_list<EditorRow> EDITORS{
    {Request::EXTRAS, ExtrasMenuTypes::ADD_IMAGE, addedPictureEditor},
    {Request::EXTRAS, ExtrasMenuTypes::STICKERS, editor<ImageLayerEditor, &Request::image>},
    {Request::EXTRAS, ExtrasMenuTypes::TEXT, editor<TextLayerEditor>},
    {Request::EXTRAS, ExtrasMenuTypes::MEME, editor<MemeEditor>},
    {Request::EXTRAS, ExtrasMenuTypes::SPEECH_BUBBLES, editor<SpeechLayerEditor, &Request::image>},
    {Request::BASIC, BasicToolsMenuTypes::BRIGHTNESS, editor<BrightnessEditor>},
    {Request::BASIC, BasicToolsMenuTypes::AUTOFIX, editor<AutoCorrectEditor>},
    {Request::BASIC, BasicToolsMenuTypes::COLOR, editor<ColorEditor>},
    {Request::BASIC, BasicToolsMenuTypes::SHARPNESS, editor<SharpnessEditor>},
    {Request::EXTRAS, ExtrasMenuTypes::COLOR_CHANNELS, editor<ColorChannelsEditor>},
    {Request::BASIC, BasicToolsMenuTypes::FOCUS, editor<FocusEditor>},
    {Request::BASIC, BasicToolsMenuTypes::TILT_SHIFT, editor<TiltShiftEditor>},
    {Request::BASIC, BasicToolsMenuTypes::FISH_EYE, editor<FishEyeEditor>},
    {Request::FILTER, ImageFilters::TEXTURE.latin1(), editor<TextureFilterEditor>},
    {Request::FILTER, ImageFilters::NOISE.latin1(), editor<NoiseFilterEditor>},
    {Request::FILTER, nullptr, editor<BasicFilterEditor, &Request::editType>},
    {Request::BORDER, ImageBorders::PATTERNS.latin1(), editor<AdvancedBorderEditor>},
    {Request::BORDER, nullptr, editor<BasicBorderEditor, &Request::editType>},
    {Request::EXTRAS, ExtrasMenuTypes::BG_FILL, editor<BgFillEditor>},
    {Request::BASIC, BasicToolsMenuTypes::CROP, editor<CropEditor>},
    {Request::BASIC, BasicToolsMenuTypes::STRAIGHTEN, editor<StraightenEditor>},
    {Request::BASIC, BasicToolsMenuTypes::ROTATE, editor<RotateEditor>},
    {Request::BASIC, BasicToolsMenuTypes::FIX_TEETH, editor<TeethWhiteningEditor>},
    {Request::BASIC, BasicToolsMenuTypes::FIX_BLEMISH, editor<BlemishEditor>},
    {Request::BASIC, BasicToolsMenuTypes::FIX_REDEYE, editor<RedEyeEditor>},
    {Request::EXTRAS, ExtrasMenuTypes::DRAWING, editor<DrawingEditor>},
};

}

Ref<AbstractEditor> createEditor(EditView& editView, const StartEditEvent& request) {
    for (const auto& [type, label, create] : EDITORS) {
        // The null test comes first, so a null label is never compared.
        if (type == request.type() && (!label || request.editType == label))
            return create(editView, request);
    }
    // Reached by an unknown label of `EXTRAS` or `BASIC`, which have no null row. `FILTER` and
    // `BORDER` requests always find an editor.
    return nullptr;
}

}

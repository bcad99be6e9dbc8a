#include "app/editors/EditorFactory.h"

#include "app/editors/adjustments/BrightnessEditor.h"
#include "app/menus/BasicToolsMenuTypes.h"

namespace brimlux::app {
namespace {

using Request = StartEditEvent;

/// Builds an editor from the edit screen and the given fields of the request:
/// `editor<SpeechLayerEditor, &Request::image>`.
template <class Editor, auto... fields>
Ref<AbstractEditor> editor(EditView& editView, [[maybe_unused]] const Request& request) {
    return make<Editor>(editView, request.*fields...);
}

struct EditorRow {
    Request::Type type;
    /// Null serves every label of the type that no earlier row names.
    const char* label;
    Ref<AbstractEditor> (*create)(EditView&, const Request&);
};

constexpr std::initializer_list<EditorRow> EDITORS{
    {Request::BASIC, BasicToolsMenuTypes::BRIGHTNESS, editor<BrightnessEditor>},
};

}

Ref<AbstractEditor> createEditor(EditView& editView, const StartEditEvent& request) {
    for (const auto& [type, label, create] : EDITORS) {
        if (type == request.type() && (!label || request.editType == label))
            return create(editView, request);
    }
    return nullptr;
}

}

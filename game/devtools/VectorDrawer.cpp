/*
 * Reads the whole vector as a JSON array, offers each component as text, and hands the full array
 * to the editor's Store for each component changed to a finite number.
 */
#include "game/devtools/VectorDrawer.h"

#include <charconv>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "game/devtools/ConfigObject.h"
#include "game/devtools/RuntimeConfigEditor.h"

namespace Velmora {

bool VectorDrawer::IsSupporting(const engine::FieldInfo& field) const {
    return field.kind == engine::FieldKind::Vector && (field.typeName == "vector2" || field.typeName == "vector3");
}

void VectorDrawer::Draw(RuntimeConfigEditor& editor, const engine::FieldInfo& field, ConfigObject& obj) {
    static const char* const names[] = {"x", "y", "z"};
    nlohmann::json vector = obj.Read(field);
    const std::size_t size = field.typeName == "vector2" ? 2 : 3;
    if (!vector.is_array() || vector.size() != size) return;
    editor.Ui().Label(field.name);
    for (std::size_t i = 0; i < size; ++i) {
        editor.Ui().Label(names[i], 20);
        // Formatting as float gives the shortest text that reads back as the same float: 0.1f
        // widened to double shows as 0.1, not 0.10000000149011612.
        std::string text = fmt::format("{}", static_cast<float>(vector[i].get<double>()));
        if (!editor.Ui().TextField(field.name + "." + names[i], text)) continue;
        double value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character it cannot use, so the end test refuses "1.5x";
        // it also accepts "inf" and "nan", which isfinite refuses.
        if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
            editor.ShowProblem(fmt::format("{}.{}: expected a number, got '{}'", field.name, names[i], text));
            continue;
        }
        vector[i] = value;
        editor.Store(field, obj, vector);
    }
}

} // namespace Velmora

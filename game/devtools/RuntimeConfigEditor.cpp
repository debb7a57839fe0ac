/*
 * Draws an immediate-mode editor over the configuration assets and writes accepted edits back
 * through ConfigObject. Init wraps the assets as roots and adds an overlay panel, whose callback
 * enters Draw while the editor is showing. The selection is a path: its first entry is a root
 * asset, its last the object whose fields are drawn, and drawers deepen it through Select. Edits
 * pass through Store, and a refusal ends in ShowProblem, which sets the tip drawn after the
 * contents.
 */
#include "game/devtools/RuntimeConfigEditor.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/console/DevConsole.h"
#include "engine/core/Engine.h"
#include "engine/devui/DevOverlay.h"
#include "engine/log/Log.h"
#include "game/devtools/BoolDrawer.h"
#include "game/devtools/EnumDrawer.h"
#include "game/devtools/PrimitiveDrawer.h"
#include "game/devtools/SerializableObjectDrawer.h"
#include "game/devtools/VectorDrawer.h"

namespace Velmora {
namespace {

// A field's value as the text a developer edits: texts bare, numbers as short as they read back.
std::string AsText(const nlohmann::json& value) {
    // A string is returned without the JSON quotes that dump would add.
    if (value.is_string()) return value.get<std::string>();
    // Narrowing to float drops the digits a double adds: 0.1f held as 0.10000000149011612 shows as
    // 0.1.
    if (value.is_number_float()) return fmt::format("{}", static_cast<float>(value.get<double>()));
    return value.dump();
}

} // namespace

RuntimeConfigEditor::RuntimeConfigEditor() {
    // DrawField takes the first drawer that supports a field, so this order decides whenever two
    // of them would accept the same one.
    _drawers.push_back(std::make_unique<BoolDrawer>());
    _drawers.push_back(std::make_unique<PrimitiveDrawer>());
    _drawers.push_back(std::make_unique<SerializableObjectDrawer>());
    _drawers.push_back(std::make_unique<VectorDrawer>());
    _drawers.push_back(std::make_unique<EnumDrawer>());
}

RuntimeConfigEditor::~RuntimeConfigEditor() = default;

void RuntimeConfigEditor::Init(GameConfiguration& configuration, engine::TypeRegistry& types,
                               engine::AssetDatabase& assets, engine::Time& time) {
    _types = &types;
    _time = &time;
    _configFies.clear();
    // An asset whose type is not registered yields null and gets no root button.
    for (const auto& config : configuration.configs)
        if (auto object = ConfigObject::OfAsset(config, types, assets)) _configFies.push_back(std::move(object));
    _commands.emplace(GetEngine().GetModule<engine::DevConsole>());
    _commands->Add("ShowConfigEditor", *this, &RuntimeConfigEditor::Show, {}, "shows the configuration editor (the game freezes)");
    auto& overlay = GetEngine().GetModule<engine::DevOverlay>();
    // A repeated Init replaces the earlier panel instead of adding a second one; id 0 stands for
    // no panel.
    if (_panel) overlay.RemovePanel(_panel);
    _panel = overlay.AddPanel("Configuration", [this] { return _isDisplaying; }, [this](engine::IDevUi& ui) { Draw(ui); });
}

// The panel's callbacks capture this object, so the panel has to go when the editor is detached.
// Time is restored if the editor was still open, since the game would otherwise stay frozen with
// no Close button left.
void RuntimeConfigEditor::OnDetached() {
    _commands.reset();
    if (_panel) GetEngine().GetModule<engine::DevOverlay>().RemovePanel(_panel);
    _panel = 0;
    if (_isDisplaying && _time) _time->SetTimeScale(1);
}

void RuntimeConfigEditor::Show() {
    _isDisplaying = true;
    _time->SetTimeScale(0);
}

void RuntimeConfigEditor::Hide() {
    _isDisplaying = false;
    _time->SetTimeScale(1);
}

float RuntimeConfigEditor::ScaleFactor() {
    const engine::Vector2 screen = GetEngine().Config().screenSize;
    // The larger ratio wins: a 1000 x 2000 screen gives max(2, 4) = 4.
    return std::max(screen.x / 500, screen.y / 500);
}

void RuntimeConfigEditor::Draw(engine::IDevUi& ui) {
    // The UI pointer is valid just for this call; drawers reach it through Ui(), which must not be
    // used outside a draw.
    _ui = &ui;
    DrawContents();
    DrawTip();
    _ui = nullptr;
}

void RuntimeConfigEditor::DrawContents() {
    DrawClose();
    // Close may have been pressed a moment ago, in which case the rest of the contents is skipped
    // in this same frame.
    if (!_isDisplaying) return;
    DrawBreadCrubms();
    // The fields scroll; where the developer left them is kept across frames and selections.
    _ui->BeginScroll("fields", _scrollPositon.y);
    DrawSelectedObject();
    _ui->EndScroll();
}

void RuntimeConfigEditor::DrawClose() {
    if (_ui->Button("Close")) Hide();
}

void RuntimeConfigEditor::DrawBreadCrubms() {
    if (_path.size() > 1) DrawPath();
    else DrawRootButtons();
}

void RuntimeConfigEditor::DrawRootButtons() {
    _ui->BeginRow();
    for (const auto& config : _configFies) DrawConfigButton(config);
    _ui->EndRow();
}

void RuntimeConfigEditor::DrawConfigButton(const std::shared_ptr<ConfigObject>& config) {
    if (_ui->Button(config->RootAsset().AssetName(), !IsSelected(*config))) {
        // Choosing a root starts a new path, so the path holds one entry and the root buttons stay
        // visible.
        _path.clear();
        Select(config, config->RootAsset().AssetName());
    }
}

void RuntimeConfigEditor::DrawPath() {
    _ui->BeginGroup("group");
    // Reached with at least two entries, so the pop leaves the root in place. The labels and
    // fields drawn next already show the parent.
    if (_ui->Button("Back")) _path.pop_back();
    _ui->BeginRow();
    for (const Selection& selection : _path) _ui->Label(selection.name + " > ");
    _ui->EndRow();
    _ui->EndGroup();
}

bool RuntimeConfigEditor::IsSelected(const ConfigObject& object) const {
    return !_path.empty() && _path.back().value->Is(object);
}

void RuntimeConfigEditor::Select(std::shared_ptr<ConfigObject> obj, std::string name) {
    _path.push_back({std::move(name), std::move(obj)});
}

void RuntimeConfigEditor::DrawSelectedObject() {
    if (_path.empty()) return;
    // Held: a drawer may change the path while the object draws.
    std::shared_ptr<ConfigObject> current = _path.back().value;
    DrawObject(*current);
}

void RuntimeConfigEditor::DrawObject(ConfigObject& object) {
    _ui->BeginGroup("group");
    for (const engine::FieldInfo& field : object.Type().fields) DrawField(field, object);
    _ui->EndGroup();
}

void RuntimeConfigEditor::DrawField(const engine::FieldInfo& field, ConfigObject& obj) {
    _ui->BeginRow();
    auto drawer = std::find_if(_drawers.begin(), _drawers.end(), [&](const auto& d) { return d->IsSupporting(field); });
    if (drawer != _drawers.end()) {
        (*drawer)->Draw(*this, field, obj);
        DrawTipButton(field);
    } else {
        FieldNotSupported(field);
    }
    _ui->EndRow();
}

void RuntimeConfigEditor::DrawTipButton(const engine::FieldInfo& field) {
    // The descriptors carry no tooltip text; a field's limits are its tip.
    if (!field.limits.Any()) return;
    std::string limits;
    // A minimum of 0, exclusive, with an inclusive maximum of 10 reads "above 0, at most 10";
    // without a minimum the leading comma is left out.
    if (field.limits.min) limits += fmt::format("{} {}", field.limits.minExclusive ? "above" : "at least", *field.limits.min);
    if (field.limits.max)
        limits += fmt::format("{}{} {}", limits.empty() ? "" : ", ",
                              field.limits.maxExclusive ? "below" : "at most", *field.limits.max);
    if (field.limits.nonEmpty) limits += limits.empty() ? "not empty" : ", not empty";
    if (_ui->Button("?")) AddTip(Tooltip(field.name + "\n" + limits, _time->RealtimeSinceStartup()));
}

void RuntimeConfigEditor::FieldNotSupported(const engine::FieldInfo& field) {
    _ui->Label(field.name);
    _ui->Label("Type not supported");
}

void RuntimeConfigEditor::DrawPrimitiveInputField(const engine::FieldInfo& field, ConfigObject& obj) {
    const nlohmann::json value = obj.Read(field);
    std::string text = AsText(value);
    const std::string before = text;
    // Cleared or unchanged text stores nothing, so a number can be deleted and retyped without an
    // error in between.
    if (!_ui->TextField(field.name, text) || text.empty() || text == before) return;
    nlohmann::json typed;
    if (field.kind == engine::FieldKind::String) {
        typed = text;
    } else {
        // Parsing without exceptions turns malformed text such as "12abc" into a discarded value,
        // which fails the number test below.
        typed = nlohmann::json::parse(text, nullptr, false);
        // A Float field takes "3" as well as "3.5"; an Integer field refuses "3.5" and also "1e3",
        // which JSON reads as a float.
        const bool number = typed.is_number() && (field.kind == engine::FieldKind::Float || !typed.is_number_float());
        if (!number) {
            ShowProblem(fmt::format("{}: expected {}, got '{}'", field.name,
                                    field.kind == engine::FieldKind::Integer ? "an integer" : "a number", text));
            return;
        }
    }
    Store(field, obj, typed);
}

bool RuntimeConfigEditor::Store(const engine::FieldInfo& field, ConfigObject& obj, const nlohmann::json& value) {
    std::string problem = obj.Write(field, value);
    if (problem.empty()) return true;
    ShowProblem(problem);
    return false;
}

void RuntimeConfigEditor::ShowProblem(const std::string& problem) {
    // The first path entry names the root asset, so the log tells which asset a nested record
    // belongs to.
    const std::string where = _path.empty() ? std::string("configuration") : _path.front().name;
    engine::Log::Error("Configuration editor: {}: {}", where, problem);
    AddTip(Tooltip(problem, _time->RealtimeSinceStartup()));
}

void RuntimeConfigEditor::DrawTip() {
    if (!_tip) return;
    // Tips expire by real time because the scaled clock stands still while the editor is open. One
    // made at 10 s is drawn until just before 13 s.
    if (!_tip->IsActive(_time->RealtimeSinceStartup())) {
        _tip.reset();
        return;
    }
    _ui->BeginGroup("tooltip");
    _ui->Label(_tip->_text);
    _ui->EndGroup();
}

} // namespace Velmora

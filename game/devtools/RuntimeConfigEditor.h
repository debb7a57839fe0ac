#pragma once
// Browses and edits the active configuration assets while the game runs. Each frame it shows, the
// developer overlay (a panel of engine::DevOverlay) calls Draw with its immediate-mode UI:
//
//   [Close]
//   [BallConfig] [MovementConfig] ...        a button per root asset (the current one disabled), or,
//   [Back]  MovementConfig > curve >          deeper than one level, the path back to the root
//   playerSpeed [300        ] [?]            the selected object's fields in registration order, each
//   ...                                      by the first drawer that supports its type
//
// Show() (also the "ShowConfigEditor" command) freezes the game (time scale 0) until "Close". An
// edited value goes through the field's descriptor, as a data file would: a value outside the field's
// limits or of the wrong type changes nothing and becomes the tip line (and an error in the log).
// Drawers, in order: BoolDrawer, PrimitiveDrawer, SerializableObjectDrawer, VectorDrawer, EnumDrawer.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/console/ConsoleCommandSet.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/TypeRegistry.h"
#include "engine/devui/IDevUi.h"
#include "engine/di/Container.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Time.h"
#include "game/devtools/ConfigObject.h"
#include "game/devtools/ITypeDrawer.h"
#include "game/devtools/Tooltip.h"
#include "game/services/abtest/GameConfiguration.h"

namespace Velmora {

class RuntimeConfigEditor final : public engine::Behaviour, public engine::di::Injectable<RuntimeConfigEditor> {
public:
    struct Selection {
        std::string name;
        std::shared_ptr<ConfigObject> value;
    };

    int fontSize = 20;

    RuntimeConfigEditor();
    ~RuntimeConfigEditor() override;

    // The roots are the configuration assets of the active game configuration, in its order.
    void Init(GameConfiguration& configuration, engine::TypeRegistry& types, engine::AssetDatabase& assets,
              engine::Time& time);

    void Show();
    void Hide();
    bool IsDisplaying() const { return _isDisplaying; }
    // max(width / 500, height / 500) of the screen.
    float ScaleFactor();

    // One frame of the editor: its contents, then the tip.
    void Draw(engine::IDevUi& ui);
    void DrawContents();
    void DrawClose();
    void DrawBreadCrubms();
    void DrawRootButtons();
    void DrawPath();
    void DrawConfigButton(const std::shared_ptr<ConfigObject>& config);
    bool IsSelected(const ConfigObject& object) const;
    void Select(std::shared_ptr<ConfigObject> obj, std::string name);
    void DrawSelectedObject();
    void DrawObject(ConfigObject& object);
    void DrawField(const engine::FieldInfo& field, ConfigObject& obj);
    void DrawTipButton(const engine::FieldInfo& field);
    void FieldNotSupported(const engine::FieldInfo& field);
    void DrawPrimitiveInputField(const engine::FieldInfo& field, ConfigObject& obj);
    void DrawTip();
    void AddTip(Tooltip tip) { _tip = std::move(tip); }

    // For the drawers: the UI of the frame being drawn, storing a value (a refused value becomes the
    // tip), and the registry.
    engine::IDevUi& Ui() { return *_ui; }
    bool Store(const engine::FieldInfo& field, ConfigObject& obj, const nlohmann::json& value);
    void ShowProblem(const std::string& problem);
    engine::TypeRegistry& Types() { return *_types; }

    const std::vector<std::shared_ptr<ConfigObject>>& Roots() const { return _configFies; }
    const std::vector<Selection>& Path() const { return _path; }
    const std::optional<Tooltip>& Tip() const { return _tip; }
    engine::Vector2& ScrollPosition() { return _scrollPositon; }

protected:
    void OnDetached() override;

private:
    std::vector<std::shared_ptr<ConfigObject>> _configFies;
    std::vector<std::unique_ptr<ITypeDrawer>> _drawers;
    bool _isDisplaying = false;
    std::vector<Selection> _path;
    std::optional<Tooltip> _tip;
    engine::Vector2 _scrollPositon{0, 0};
    engine::TypeRegistry* _types = nullptr;
    engine::Time* _time = nullptr;
    engine::IDevUi* _ui = nullptr;
    std::optional<engine::ConsoleCommandSet> _commands;
    int _panel = 0; // in the developer overlay
};

} // namespace Velmora

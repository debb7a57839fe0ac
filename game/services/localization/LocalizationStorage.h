#pragma once
// The translation table: a configuration asset (data/assets/localization/Localization.json) written by
// the l10nimport tool from the spreadsheet export data/localization/export_Localization.csv. Edit the
// spreadsheet and re-import; never edit the table by hand.

#include <vector>

#include "engine/data/Asset.h"
#include "game/services/localization/LocalizationElement.h"

namespace Velmora {

class LocalizationStorage final : public engine::Asset {
public:
    // In table order; when a code appears twice the first record is the one used.
    std::vector<LocalizationElement> localizations;
};

} // namespace Velmora

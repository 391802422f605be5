/*
 * Saves a model to its file when a change event brings a version above the last one seen, a mark
 * that Start() first sets from the files.
 */
#include "models/CachedRulesAndTexts.h"

#include <utility>

#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"

namespace vorlApp::models {

void CachedRulesAndTexts::Start()
{
    _conChanged = Constants::Changed.Add([this] { OnConstantsChanged(); });
    _i18nChanged = Localization::Changed.Add([this] { OnLocalizationChanged(); });

    auto i18n = Localization::TryReadFromFile();
    auto con = Constants::TryReadFromFile();
    // Taken before the pointers are moved away and before Apply can announce: a file of version 7
    // then compares 7 < 7 and is not rewritten.
    _prevI18nVersion = i18n->version;
    _prevConVersion = con->version;
    Models::Apply({.i18n = std::move(i18n), .con = std::move(con)}, Models::ApplyOrder::Answer);
}

void CachedRulesAndTexts::OnConstantsChanged()
{
    auto con = Models::con();
    if (!con)
        return;
    if (_prevConVersion < con->version)
        con->SaveToFile();
    // Follows a drop too: after a reset from 7 to 0, version 1 is saved.
    _prevConVersion = con->version;
}

void CachedRulesAndTexts::OnLocalizationChanged()
{
    auto i18n = Models::i18n();
    if (!i18n)
        return;
    if (_prevI18nVersion < i18n->version)
        i18n->SaveToFile();
    _prevI18nVersion = i18n->version;
}

} // namespace vorlApp::models

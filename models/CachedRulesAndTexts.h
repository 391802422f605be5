#pragma once

#include "models/ChangeSubscription.h"

namespace vorlApp::models {

// Keeps the rules catalogue and the texts in their files between runs. Start() reads both files
// and offers what they hold to the hub; from then on a catalogue or a table is written back only
// when it arrives with a higher version than the last one seen, so the one just read, or one that
// arrives again with an equal or lower version, costs no write. The application holds one for the
// whole run; it must not move once started.
class CachedRulesAndTexts {
public:
    CachedRulesAndTexts() = default;
    CachedRulesAndTexts(const CachedRulesAndTexts&) = delete;
    CachedRulesAndTexts& operator=(const CachedRulesAndTexts&) = delete;

    // Subscribes to both models' changes, reads the texts and then the catalogue from their files
    // (missing or unreadable ones give empty models, which the hub ignores), offers both to the
    // hub, texts first, and announces what it took.
    void Start();

    void OnConstantsChanged();
    void OnLocalizationChanged();

private:
    int _prevI18nVersion = -1;
    int _prevConVersion = -1;
    ChangeSubscription _conChanged;
    ChangeSubscription _i18nChanged;
};

} // namespace vorlApp::models

/*
 * Fills one row from its rank number and recolours it on demand; Init ends in the normal colours,
 * so a highlight has to be set after it.
 */
#include "social/rank/RankItem.h"

#include "base/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "social/group/GroupTexts.h"

namespace vorlApp::social {

void RankItem::Init(int rank)
{
    _rank = rank;
    if (engine::Text* text = rankNumber.Get())
        text->SetText(GroupTexts::Number(rank));
    // A missing catalogue or a sprite lookup that throws costs the row its new icon, while the
    // name and the colours still follow.
    if (engine::Image* icon = rankIcon.Get()) {
        try {
            if (auto catalogue = models::Constants::instance())
                icon->SetSprite(catalogue->GetRankSprite(rank));
        } catch (const std::exception& e) {
            core::Debug::LogException(e, "rank overview's picture");
        }
    }
    if (engine::Text* text = rankName.Get())
        text->SetText(models::Localization::Get("rank_" + std::to_string(rank)));
    SetNormal();
}

void RankItem::SetNormal()
{
    // Rank 1 gives 1 % 2 = 1 and so DARK, rank 2 gives 0 and so LIGHT.
    Apply(_rank % 2 == 1 ? DARK : LIGHT);
}

void RankItem::SetCurrent()
{
    Apply(CURRENT);
}

void RankItem::Apply(const Colors& colors)
{
    if (engine::Image* image = bgImage.Get())
        image->SetColor(colors.background);
    if (engine::Text* text = rankNumber.Get())
        text->SetColor(colors.number);
    if (engine::Text* text = rankName.Get())
        text->SetColor(colors.text);
}

} // namespace vorlApp::social

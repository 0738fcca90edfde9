/*
 * Pulls the source's string into its own text each frame; if the source or either Text is missing,
 * the text stays as it was.
 */
#include "game/rounds/CopyText.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"

namespace bk {

void CopyText::update() {
    if (!CpyText) return;
    auto* from = CpyText->getComponent<Text>();
    auto* text = gameObject().getComponent<Text>();
    if (from && text) text->text = from->text;
}

void CopyText::inspect(Inspector& in) {
    in.field("CpyText", CpyText);
}

}  // namespace bk

/*
 * Calls the table's moveShown() and then ends without playing a timeline.
 */
#include "game/view/animation/RoundSkipAnimation.h"

#include "game/view/TableView.h"

namespace poker {

void RoundSkipAnimation::execute() {
  table().moveShown();
  end();
}

}  // namespace poker

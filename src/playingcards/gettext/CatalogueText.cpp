/*
 * Keeps a view into the catalogue, so the generation is compared first: after a change the old
 * view may dangle.
 */
#include "playingcards/gettext/CatalogueText.h"

#include "playingcards/gettext/GetText.h"

namespace poker {

std::string_view CatalogueText::text() const {
  const GetText& catalogue = GetText::i();
  if (mGeneration != catalogue.generation()) {
    mText = catalogue.text(mId);
    mGeneration = catalogue.generation();
  }
  return mText;
}

}  // namespace poker

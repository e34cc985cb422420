/*
 * Turns a seat's move, shown hand or win into one translated line. Each sentence's Japanese text
 * is its own catalogue id; text() looks it up, in the second person when `you` is set, and
 * formatText fills in the name and figures. Nothing is kept between calls.
 */
#include "playingcards/history/ActionWords.h"

#include <optional>
#include <string_view>

#include "Translate.h"
#include "playingcards/util/Common.h"

namespace poker {

namespace {

// The catalogue's text of id in the context "you", else its plain text.
std::string_view text(std::string_view id, bool you, std::optional<std::int64_t> count = std::nullopt) {
  const auto plain = [&] { return count ? cataloguePluralText(id, *count) : catalogueText(id); };
  if (!you) return plain();
  std::string key = "you";
  // gettext's separator between a context and its id, so the key reads as the id in the context
  // "you".
  key += '\x04';
  key += id;
  const std::string_view found = count ? cataloguePluralText(key, *count) : catalogueText(key);
  // Japanese shows the ids, and a text without a second person has no entry.
  return found.empty() || found == key ? plain() : found;
}

// Money as the table shows it ("1,600").
std::string money(std::int64_t amount) {
  return Common::getCommaNumber(static_cast<double>(amount));
}

}  // namespace

std::string ActionWords::action(const std::string& name, bool you, const std::string& act, std::int64_t amount,
                                std::int64_t count) {
  if (act == "ante") return formatText(text("{0}: アンティ {1}", you), name, money(amount));
  if (act == "check") return formatText(text("{0}: チェック", you), name);
  if (act == "call") return formatText(text("{0}: コール {1}", you), name, money(amount));
  if (act == "bet") return formatText(text("{0}: ベット {1}", you), name, money(amount));
  if (act == "raise") return formatText(text("{0}: レイズ {1}", you), name, money(amount));
  if (act == "fold") return formatText(text("{0}: フォールド", you), name);
  if (act == "draw") {
    // No cards drawn has a sentence of its own; otherwise the count both picks the plural form and
    // fills {1}, so 1 and 3 may get different wording.
    return count == 0 ? formatText(text("{0}: 交換なし", you), name)
                      : formatText(text("{0}: {1}枚交換", you, count), name, count);
  }
  // Any other act is shown as it came, untranslated.
  return name + ": " + act;
}

std::string ActionWords::shows(const std::string& name, bool you, const std::string& handName) {
  return formatText(text("{0}: 手札は{1}", you), name, handName);
}

std::string ActionWords::wins(const std::string& name, bool you, std::int64_t amount) {
  return formatText(text("{0}: {1}を獲得", you), name, money(amount));
}

}  // namespace poker

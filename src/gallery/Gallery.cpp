/*
 * Builds one display tree with samples of the game's art, laid out down a stage 320 units wide.
 * build() adds the felt and the header bar first, then works downwards with a running y, so the
 * order of its sections decides both what covers what and where each row lands. The image, card
 * and button helpers look a texture up in the store, wrap it and attach it to the given parent. A
 * texture that isn't found is skipped, and as y moves by fixed amounts the other rows stay where
 * they are.
 */
#include "Gallery.h"

#include <cstdio>
#include <filesystem>

#include "Translate.h"
#include "display/Filter.h"
#include "display/FontRegistry.h"
#include "display/Image.h"
#include "display/Quad.h"
#include "display/TextField.h"
#include "display/Texture.h"

namespace poker {

namespace {

constexpr double kWidth = 320;
constexpr double kCardWidth = 60;
constexpr double kSeatScale = 0.546;

// The suit indexes the string, so it must be 0 to 3, and the number is padded to two digits: (0,
// 1) gives S01 and (3, 13) gives C13.
std::string cardString(int suit, int number) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%c%02d", "SHDC"[suit], number);
  return buf;
}

enum LabelStyle { PLAIN = 0, OUTLINE = 1, SHADOW = 2, GLOW = 3 };

}  // namespace

// The store is kept by reference, so it must outlive the gallery, and its textures must be loaded
// before build() asks for them. The height only stretches the felt; the rows don't adapt to it.
Gallery::Gallery(display::AssetManager& assets, std::string shareDir, double stageHeight)
    : mAssets(assets), mShareDir(std::move(shareDir)), mHeight(stageHeight) {}

void Gallery::addImage(display::Sprite& parent, const std::string& texture, double x, double y, double scale) const {
  auto tex = mAssets.getTexture(texture);
  if (!tex) return;
  auto image = std::make_shared<display::Image>(tex);
  image->setPosition(x, y);
  image->setScale(scale);
  parent.addChild(image);
}

// x and y are the card's centre, unlike in addImage, which sets no pivot. A tilted card therefore
// turns about its middle.
void Gallery::addCard(display::Sprite& parent, const std::string& texture, double x, double y, double scale,
                      double rotation, bool highlight) const {
  auto tex = mAssets.getTexture(texture);
  if (!tex) return;
  auto image = std::make_shared<display::Image>(tex);
  // Scaled as the card views are: the picture's width is 60 units at scale 1.
  const double base = kCardWidth / tex->width();
  image->setPivotX(tex->width() / 2);
  image->setPivotY(tex->height() / 2);
  image->setPosition(x, y);
  image->setScale(base * scale);
  image->setRotation(rotation);
  if (highlight) image->setFilter(std::make_shared<display::GlowFilter>(16753920, 1, 0.5, 5, 0.5));
  parent.addChild(image);
}

// The 10 by 10 box is only a starting size, which auto-sizing replaces with the text's own. Only
// PLAIN uses the regular font; the other styles are bold with one effect each.
void Gallery::addLabel(display::Sprite& parent, const std::string& text, double x, double y, double size,
                       std::uint32_t color, int style) const {
  auto label = std::make_shared<display::TextField>(
      10, 10, text, style == PLAIN ? display::FontRegistry::REGULAR : display::FontRegistry::BOLD, size, color);
  label->setAutoSize(display::AutoSize::BOTH_DIRECTIONS);
  if (style == OUTLINE) label->setOutline(1.2, 0x000000);
  if (style == SHADOW) label->setFilter(std::make_shared<display::DropShadowFilter>(1.5, 0.785, 0x000000, 1, 1.5, 2));
  if (style == GLOW) label->setFilter(std::make_shared<display::GlowFilter>(0xFFCC00, 1, 3, 2));
  label->setPosition(x, y);
  parent.addChild(label);
}

void Gallery::addButton(display::Sprite& parent, const std::string& label, double x, double y, double scale) const {
  auto tex = mAssets.getTexture("DiscardButtonMC");
  if (!tex) return;
  auto button = std::make_shared<display::Sprite>();
  auto image = std::make_shared<display::Image>(tex);
  button->addChild(image);
  // The text box is as large as the picture, so centring puts the label in the button's middle,
  // and auto-scaling keeps a long translation inside it. Both sit in one sprite, so the scale set
  // below applies to picture and label alike.
  auto text = std::make_shared<display::TextField>(tex->width(), tex->height(), label, display::FontRegistry::REGULAR,
                                                   20, 0xFFFFFF);
  text->setHAlign(display::HAlign::CENTER);
  text->setVAlign(display::VAlign::CENTER);
  text->setAutoScale(true);
  button->addChild(text);
  button->setPivotX(tex->width() / 2);
  button->setPivotY(tex->height() / 2);
  button->setPosition(x, y);
  button->setScale(scale);
  parent.addChild(button);
}

std::shared_ptr<display::Sprite> Gallery::build() {
  auto root = std::make_shared<display::Sprite>();
  display::Sprite& r = *root;

  // The felt, stretched to the screen's height as the scenes stretch it.
  if (auto bg = mAssets.getTexture("BgMC")) {
    auto image = std::make_shared<display::Image>(bg);
    image->setScaleX(kWidth / bg->width());
    image->setScaleY(mHeight / bg->height());
    r.addChild(image);
  }
  // The UI kit's header bar with a title.
  if (auto header = mAssets.getTexture("header-background-skin")) {
    auto image = std::make_shared<display::Image>(header);
    image->setScaleX(kWidth / header->width());
    image->setScaleY(30 / header->height());
    r.addChild(image);
  }
  addLabel(r, _("ポーカー") + "  " + _("成績") + " / " + _("設 定"), 8, 5, 14, 0x222222, PLAIN);

  // The deck at the smallest seat scale, one suit per row, overlapped as in a hand.
  const double step = 22.5, rowHeight = 90 * kSeatScale + 4;
  // Cards are placed by their centres, so half a card is added: 34 + 24.57 = 58.57 puts the first
  // row's top at 34, just under the 30-unit header. A card is 32.76 units wide but the step is
  // 22.5, hence the overlap; the thirteenth is centred at 290 and ends near 306.
  double y = 34 + 45 * kSeatScale;
  for (int suit = 0; suit < 4; ++suit) {
    for (int n = 1; n <= 13; ++n)
      addCard(r, cardString(suit, n) + "MC", 20 + (n - 1) * step, y, kSeatScale);
    y += rowHeight;
  }

  // Jokers (the second shows the first's picture), the back, grayed cards and a highlighted card.
  y += 8;
  const double s = 0.7;
  addCard(r, "J01MC", 28, y, s, -0.08);
  addCard(r, "J02MC", 64, y, s, 0.08);
  addCard(r, "B02MC", 106, y, s);
  addCard(r, "S01GRAYMC", 148, y, s);
  addCard(r, "H12GRAYMC", 190, y, s);
  addCard(r, "B02GRAYMC", 232, y, s);
  addCard(r, "D13MC", 282, y - 6, s, 0, true);
  // Half of the 63-unit card height plus a gap of 10. From here y is the top edge of the small
  // cards, no longer a centre.
  y += 90 * s / 2 + 10;

  // Small cards.
  const char* smalls[] = {"S01", "H13", "D12", "C11", "H10", "D07", "J01", "B02"};
  for (int i = 0; i < 8; ++i)
    addImage(r, std::string(smalls[i]) + "SMALLMC", 10 + i * 38.5, y, 0.9);
  y += 60 * 0.9 + 14;

  // The action buttons, at the size the table shows them.
  const char* bets[] = {"フォールド", "チェック", "コール", "ベット", "レイズ"};
  for (int i = 0; i < 5; ++i)
    addButton(r, _(bets[i]), 33 + i * 63.5, y, 0.63);
  y += 30;
  addButton(r, _("次のラウンド"), 80, y + 4, 0.6);
  addButton(r, _("交  換"), 160, y + 4, 0.63);
  addButton(r, _("キャンセル"), 240, y + 4, 0.63);
  y += 26;

  // Icons: help, the share buttons, the promotion slot and the promoted apps' icons.
  addImage(r, "question", 10, y + 5, 0.5);
  addImage(r, "twitter_button", 40, y);
  addImage(r, "facebook_button", 76, y);
  addImage(r, "line_button", 112, y);
  addImage(r, "PromoIconMC", 150, y - 10, 0.7);
  int icons = 0;
  const std::filesystem::path iconDir = std::filesystem::path(mShareDir) / "images/myad/icon";
  // With an error code a missing folder just gives false, so the icons are left out and nothing is
  // thrown.
  std::error_code ec;
  if (std::filesystem::is_directory(iconDir, ec)) {
    for (const auto& f : std::filesystem::directory_iterator(iconDir, ec)) {
      // Three icons fill the row: they start at 196, 238 and 280, each 40 wide, so the last ends
      // exactly at 320. Directory order is unspecified, so which three appear can vary.
      if (icons >= 3 || f.path().extension() != ".png") continue;
      if (auto tex = display::Texture::fromFile(f.path().string(), 228.0 / 57)) {
        auto image = std::make_shared<display::Image>(tex);
        image->setPosition(196 + icons * 42, y - 8);
        image->setScale(40 / tex->width());
        r.addChild(image);
        ++icons;
      }
    }
  }
  y += 44;

  // Labels as the scenes draw them: outlined title, shadow, glow, plain.
  addLabel(r, "  " + _("ポーカー") + _("！"), 8, y, 26, 0xFFCC00, OUTLINE);
  addLabel(r, _("スタート"), 170, y + 4, 20, 0xFFFFFF, SHADOW);
  y += 34;
  addLabel(r, _("ゲーム結果"), 8, y, 18, 0xFFFFFF, GLOW);
  addLabel(r, "A♠ K♥ Q♦ J♣ 10", 150, y + 2, 15, 0xFFFFFF, PLAIN);
  y += 26;
  addLabel(r, _("ヘルプ") + " · " + _("次のゲーム") + " · 1,234" + _("点"), 8, y, 13, 0xFFFF00, PLAIN);
  return root;
}

}  // namespace poker

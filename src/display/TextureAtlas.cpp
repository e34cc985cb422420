/*
 * Turns a picture and an XML map into named textures that share one page. File contents or bytes
 * in memory end up in the same building step: the map is scanned into entries, the picture is
 * decoded to RGBA32, and the page is either that picture itself or a repacked copy with margins.
 * Entries, source regions and placed regions are matched by index, so their order must stay the
 * same from parsing to the final loop. The XML reading is a plain text search for the two tags and
 * their attributes, not a general parser.
 */
#include "display/TextureAtlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/core/NumberText.h"

namespace display {

namespace {

// Decodes in a single pass over the input, so decoded text is not decoded again: "&amp;lt;" gives
// "&lt;", not "<". An ampersand that starts none of the five entities is copied as it is, and so
// are numeric references.
std::string decodeEntities(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      static const std::pair<std::string_view, char> entities[] = {
          {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
      bool done = false;
      for (const auto& [e, c] : entities) {
        if (s.substr(i, e.size()) == e) {
          out += c;
          // The loop's own ++i takes the last step: "&amp;" is five characters, so i moves by 4
          // here and by 1 there.
          i += e.size() - 1;
          done = true;
          break;
        }
      }
      if (done) continue;
    }
    out += s[i];
  }
  return out;
}

// The value of attribute `name` inside one tag's text.
std::optional<std::string> attribute(std::string_view tag, std::string_view name) {
  std::size_t pos = 0;
  while ((pos = tag.find(name, pos)) != std::string_view::npos) {
    // Whitespace must come before the name, or a search for "x" would also match the end of
    // index="3".
    const bool startOk =
        pos > 0 && (tag[pos - 1] == ' ' || tag[pos - 1] == '\t' || tag[pos - 1] == '\n' || tag[pos - 1] == '\r');
    std::size_t p = pos + name.size();
    while (p < tag.size() && (tag[p] == ' ' || tag[p] == '\t'))
      ++p;
    if (startOk && p < tag.size() && tag[p] == '=') {
      ++p;
      while (p < tag.size() && (tag[p] == ' ' || tag[p] == '\t'))
        ++p;
      if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
        const char q = tag[p];
        const std::size_t end = tag.find(q, p + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return decodeEntities(tag.substr(p + 1, end - p - 1));
      }
    }
    // A match that was part of another word, or had no quoted value after it, is passed over and
    // the search goes on.
    pos += name.size();
  }
  return std::nullopt;
}

std::optional<int> number(std::string_view tag, std::string_view name) {
  auto v = attribute(tag, name);
  if (!v) return std::nullopt;
  // Maps written by some tools carry fractions: the integer part is the pixel.
  const auto d = platform::parseNumber(*v);
  // The range check comes before the cast, so the value fits an int: "12.7" gives 12, while "-0.5"
  // is rejected rather than cut to 0.
  if (!d || *d < 0 || *d > 1e6) return std::nullopt;
  return static_cast<int>(*d);
}

// An empty file gives an empty string; nullopt means it could not be opened.
std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

bool TextureAtlas::parseXml(std::string_view xml, std::vector<Entry>& entries, std::string& imagePath,
                            std::string& error, std::vector<std::string>* problems) {
  entries.clear();
  const std::size_t root = xml.find("<TextureAtlas");
  if (root == std::string_view::npos) {
    error = "no <TextureAtlas> element";
    return false;
  }
  const std::size_t rootEnd = xml.find('>', root);
  if (rootEnd == std::string_view::npos) {
    error = "unterminated <TextureAtlas> element";
    return false;
  }
  // A missing imagePath is not an error; it is returned as an empty string.
  imagePath = attribute(xml.substr(root, rootEnd - root), "imagePath").value_or("");
  std::size_t pos = rootEnd;
  while ((pos = xml.find("<SubTexture", pos)) != std::string_view::npos) {
    const std::size_t end = xml.find('>', pos);
    if (end == std::string_view::npos) {
      if (problems) problems->push_back("unterminated <SubTexture>");
      break;
    }
    const std::string_view tag = xml.substr(pos, end - pos);
    // Moved on before the entry is checked, so that the continue below cannot find the same tag
    // again.
    pos = end;
    auto name = attribute(tag, "name");
    auto x = number(tag, "x"), y = number(tag, "y"), w = number(tag, "width"), h = number(tag, "height");
    if (!name || name->empty() || !x || !y || !w || !h) {
      if (problems) problems->push_back("bad <SubTexture>: " + std::string(tag));
      continue;
    }
    entries.push_back({*name, {*x, *y, *w, *h}});
  }
  return true;
}

std::shared_ptr<TextureAtlas> TextureAtlas::create(std::span<const std::uint8_t> image, std::string_view xml,
                                                   double scale, std::string* error) {
  std::vector<Entry> entries;
  std::string imagePath, why;
  if (!parseXml(xml, entries, imagePath, why)) {
    if (error) *error = "atlas map: " + why;
    return nullptr;
  }
  // SDL reads straight from the caller's bytes without copying them; the 1 passed to IMG_Load_RW
  // closes the stream even when decoding fails.
  SDL_RWops* rw = SDL_RWFromConstMem(image.data(), static_cast<int>(image.size()));
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    if (error) *error = std::string("atlas picture: ") + IMG_GetError();
    return nullptr;
  }
  SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                          ? loaded
                          : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // Also frees the original when the conversion failed, leaving rgba as the one surface to look
  // after.
  if (rgba != loaded) SDL_FreeSurface(loaded);
  if (!rgba) {
    if (error) *error = std::string("atlas picture: ") + SDL_GetError();
    return nullptr;
  }
  std::vector<Texture::Region> regions, placed;
  regions.reserve(entries.size());
  for (const auto& e : entries)
    regions.push_back(e.region);
  std::shared_ptr<TextureSource> page;
  if (Texture::hasMargins(rgba, regions)) {
    // Laid out with margins already (the generated atlases): the decoded
    // picture is the page, held once.
    page = TextureSource::adopt(rgba);
    placed = regions;
  } else {
    page = Texture::packWithMargins(rgba, regions, placed);
    // The packed page is a copy, so the decoded picture is freed here; in the other branch adopt()
    // took it over.
    SDL_FreeSurface(rgba);
  }
  auto atlas = std::make_shared<TextureAtlas>();
  if (!page) return atlas;  // an empty map: an atlas without textures
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (placed[i].width <= 0 || placed[i].height <= 0) continue;  // outside the picture
    // Each texture shares ownership of the page, which therefore outlives the atlas while a
    // texture is still held.
    auto texture = std::make_shared<Texture>(page, placed[i], scale);
    texture->setName(entries[i].name);
    // When a name occurs twice in the map, the later usable entry replaces the earlier one.
    atlas->mTextures[entries[i].name] = std::move(texture);
  }
  return atlas;
}

std::shared_ptr<TextureAtlas> TextureAtlas::createFromFiles(const std::string& imageFile, const std::string& xmlFile,
                                                            double scale, std::string* error) {
  auto image = readFile(imageFile);
  auto xml = readFile(xmlFile);
  if (!image || !xml) {
    // When neither file can be read, the picture is the one named.
    if (error) *error = "cannot read " + (!image ? imageFile : xmlFile);
    return nullptr;
  }
  return create({reinterpret_cast<const std::uint8_t*>(image->data()), image->size()}, *xml, scale, error);
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
  auto it = mTextures.find(name);
  return it == mTextures.end() ? nullptr : it->second;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
  std::vector<std::string> names;
  for (const auto& [n, t] : mTextures) {
    // A name shorter than the prefix compares unequal, and an empty prefix matches every name. The
    // sorted order comes from the std::map.
    if (n.compare(0, prefix.size(), prefix) == 0) names.push_back(n);
  }
  return names;
}

}  // namespace display

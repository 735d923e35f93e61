/*
 * Turns sprite-sheet property lists into named frames and serves them by name. The overloads that
 * load a sheet narrow down to one: the image is found first, from the metadata or the sheet's own
 * name, then loaded through the texture cache, and the last overload reads the list and fills the
 * map. Per-format key names are dealt with in geometryOf, so the filling loop sees one common
 * geometry. Sheets never replace a name already present, while addSpriteFrame does.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/PropertyList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace engine {

namespace {

/// The numbers of "{x,y}" or "{{x,y},{w,h}}", in order.
std::vector<float> numbersOf(const std::string& text) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        // Braces, commas and spaces are skipped, so nesting does not matter: "{{2,3},{10,20}}"
        // gives 2, 3, 10, 20.
        if (*p == '-' || *p == '+' || *p == '.' || (*p >= '0' && *p <= '9')) {
            char* end = nullptr;
            numbers.push_back(std::strtof(p, &end));
            // A lone sign or dot converts to nothing and leaves end at p; without this step the
            // loop would never advance.
            if (end == p) ++end;
            p = end;
        } else {
            ++p;
        }
    }
    return numbers;
}

Vec2 pointOf(const PlistValue* value) {
    if (!value) return {};
    auto n = numbersOf(value->text);
    // A missing key or fewer than two numbers gives the zero point, so a faulty entry does not
    // stop the sheet.
    return n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2();
}

Size sizeOf(const PlistValue* value) {
    Vec2 p = pointOf(value);
    return {p.x, p.y};
}

Rect rectOf(const PlistValue* value) {
    if (!value) return {};
    auto n = numbersOf(value->text);
    return n.size() >= 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect();
}

float numberOf(const PlistValue& frame, const char* key) {
    const PlistValue* value = frame.find(key);
    return value ? value->asFloat() : 0.0f;
}

bool flagOf(const PlistValue& frame, const char* key) {
    const PlistValue* value = frame.find(key);
    return value && value->asBool();
}

struct FrameGeometry {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

std::optional<FrameGeometry> geometryOf(const PlistValue& frame, int format) {
    FrameGeometry g;
    switch (format) {
    case 0:
        g.rect = Rect(numberOf(frame, "x"), numberOf(frame, "y"), numberOf(frame, "width"), numberOf(frame, "height"));
        g.offset = Vec2(numberOf(frame, "offsetX"), numberOf(frame, "offsetY"));
        g.originalSize =
            Size(std::fabs(numberOf(frame, "originalWidth")), std::fabs(numberOf(frame, "originalHeight")));
        break;
    case 1:
    case 2:
        g.rect = rectOf(frame.find("frame"));
        // Format 1 ignores a "rotated" key; only format 2 reads it here.
        g.rotated = format == 2 && flagOf(frame, "rotated");
        g.offset = pointOf(frame.find("offset"));
        g.originalSize = sizeOf(frame.find("sourceSize"));
        break;
    case 3: {
        Size size = sizeOf(frame.find("spriteSize"));
        Rect textureRect = rectOf(frame.find("textureRect"));
        // Format 3 takes only the position from textureRect; the size comes from spriteSize.
        g.rect = Rect(textureRect.origin.x, textureRect.origin.y, size.width, size.height);
        g.rotated = flagOf(frame, "textureRotated");
        g.offset = pointOf(frame.find("spriteOffset"));
        g.originalSize = sizeOf(frame.find("spriteSourceSize"));
        break;
    }
    default: return std::nullopt;
    }
    // Sheets without a usable original size get the frame's own, as for an untrimmed picture.
    if (g.originalSize.width <= 0 || g.originalSize.height <= 0) g.originalSize = g.rect.size;
    return g;
}

std::string directoryOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    // The slash is kept so a file name can be appended directly: "ui/hud.plist" gives "ui/",
    // "hud.plist" gives an empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::optional<PlistValue> readSheet(const std::string& plist) {
    std::optional<std::string> text = FileUtils::readText(plist);
    if (!text) {
        log("SpriteFrameCache: cannot read '%s'", plist.c_str());
        return std::nullopt;
    }
    std::optional<PlistValue> root = parsePropertyList(*text, plist);
    // A root that passes has a "frames" entry, which lets the caller use find("frames") without a
    // null check. A failed parse skips this test and is returned empty.
    if (root && (root->type != PlistValue::Type::Dict || !root->find("frames"))) {
        log("SpriteFrameCache: '%s' has no frames", plist.c_str());
        return std::nullopt;
    }
    return root;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return &cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    Texture* texture = TextureCache::getInstance()->addImage(textureFile);
    return texture && addSpriteFramesWithFile(plist, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    std::optional<PlistValue> root = readSheet(plist);
    if (!root) return false;
    std::string textureFile;
    if (const PlistValue* metadata = root->find("metadata")) {
        if (const PlistValue* name = metadata->find("textureFileName")) textureFile = name->text;
        // A non-empty realTextureFileName wins over textureFileName, so it is read second.
        if (const PlistValue* name = metadata->find("realTextureFileName"); name && !name->text.empty())
            textureFile = name->text;
    }
    if (textureFile.empty()) {
        std::size_t dot = plist.find_last_of('.');
        // Without a name in the metadata, "ui/hud.plist" leads to "ui/hud.png".
        textureFile = (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
    } else if (textureFile.front() != '/') {
        // A relative name is resolved against the sheet's directory; one starting with '/' is used
        // as it stands.
        textureFile = directoryOf(plist) + textureFile;
    }
    return addSpriteFramesWithFile(plist, textureFile);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture* texture) {
    if (!texture) return false;
    std::optional<PlistValue> root = readSheet(plist);
    if (!root) return false;
    int format = 0;
    if (const PlistValue* metadata = root->find("metadata"))
        if (const PlistValue* value = metadata->find("format")) format = value->asInt();

    for (const auto& [name, frame] : root->find("frames")->dict) {
        // Skipping here also passes over the frame's aliases and its geometry.
        if (frames_.count(name)) continue;
        std::optional<FrameGeometry> g = geometryOf(frame, format);
        if (!g) {
            log("SpriteFrameCache: '%s' has an unknown format %d", plist.c_str(), format);
            // The format is the same for the whole sheet, so this can only happen at the first new
            // name, before this call has added anything.
            return false;
        }
        RefPtr<SpriteFrame> sprite =
            SpriteFrame::createWithTexture(texture, g->rect, g->rotated, g->offset, g->originalSize);
        frames_.emplace(name, sprite);
        // Aliases are further keys to the same frame object; an alias already taken keeps its
        // frame.
        if (const PlistValue* aliases = frame.find("aliases"))
            for (const PlistValue& alias : aliases->array)
                if (!frames_.count(alias.text)) frames_.emplace(alias.text, sprite);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // Assignment replaces a frame already stored under the name; null is ignored and leaves the
    // old one.
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

// Removes this key only: aliases of the frame are entries of their own and stay. An unknown name
// does nothing.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeAllSpriteFrames() { frames_.clear(); }

}  // namespace engine

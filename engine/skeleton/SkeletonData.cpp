/*
 * Reads a skeleton from JSON and keeps it, so that later requests for the path share the same
 * data. Bones, slots, pieces and animations refer to each other by name in the file and by index
 * in the result, and the reader's lists of names turn one into the other. The order of reading
 * therefore matters: bones come before slots, both before animations, and skins last. A malformed
 * file throws inside the reader; the loader logs that and gives null.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <map>

#include "engine/core/Application.h"
#include "engine/resources/Json.h"

namespace engine {

namespace {

struct LoadedSkeletons {
  std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> byPath;
};

const Json& Member(const Json& object, const char* name) {
  // Static, so the reference outlives the call. A missing member thus reads as an empty object,
  // and loops over it do nothing.
  static const Json kNone = Json::object();
  return object.contains(name) ? object.at(name) : kNone;
}

Ease EaseNamed(const std::string& name) {
  static const std::map<std::string, Ease> kEases{{"smooth", Ease::InOutSine}, {"linear", Ease::Linear},
                                                  {"in", Ease::InQuad},        {"out", Ease::OutQuad},
                                                  {"back", Ease::OutBack},     {"step", Ease::Step}};
  if (!kEases.contains(name)) throw std::runtime_error("unknown easing " + name);
  return kEases.at(name);
}

int IndexIn(const std::vector<std::string>& names, const std::string& name) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw std::runtime_error("unknown name " + name);
  return static_cast<int>(found - names.begin());
}

// Good for one file: `Read` moves the result out, and the lists of names are not cleared.
class Reader {
 public:
  SkeletonData Read(const Json& file) {
    data_.pixelsPerUnit = file.at("pixelsPerUnit");
    if (data_.pixelsPerUnit <= 0) throw std::runtime_error("pixelsPerUnit must be positive");
    for (const Json& bone : file.at("bones")) {
      data_.bones.push_back(ReadPlace(bone));
      // Looked up before the bone's own name is added, so a parent must come earlier in the file
      // and no cycle can arise.
      if (bone.contains("parent")) data_.bones.back().parent = IndexIn(bones_, bone.at("parent"));
      bones_.push_back(bone.at("name"));
    }
    for (const Json& slot : file.at("slots")) {
      data_.slots.push_back(
          {IndexIn(bones_, slot.at("bone")), PieceIndex(Member(slot, "piece")), slot.value("alpha", 1.f)});
      slots_.push_back(slot.at("name"));
    }
    ReadAnimations(Member(file, "animations"));
    // Only now are all pieces known, since slots and animations add to the list as they name them.
    SkeletonData::Skin plain{"", std::vector<SkeletonData::Piece>(pieces_.size())};
    Dress(plain, Member(file, "pieces"));
    for (const auto& [name, pieces] : Member(file, "skins").items()) {
      // Each skin starts from the plain pieces and replaces just those it names.
      Dress(data_.skins.emplace_back(SkeletonData::Skin{name, plain.pieces}), pieces);
    }
    if (data_.skins.empty()) data_.skins.push_back(plain);
    return std::move(data_);
  }

 private:
  static SkeletonData::Bone ReadPlace(const Json& place) {
    return {.position = {place.value("x", 0.f), place.value("y", 0.f)},
            .rotation = place.value("rotation", 0.f),
            .scale = {place.value("scaleX", 1.f), place.value("scaleY", 1.f)}};
  }

  static SkeletonData::Track ReadTrack(const Json& keys, std::size_t values) {
    SkeletonData::Track track;
    for (const Json& key : keys) {
      // With `values` 2, the key [0.5, 3, 4, "in"] gives (3, 4) and takes its ease from index 3.
      // With 1, [0.5, 90] reads index 1 twice and gives (90, 90).
      track.push_back({key.at(0), {key.at(1).get<float>(), key.at(values).get<float>()}});
      if (key.size() > values + 1) track.back().ease = EaseNamed(key.at(values + 1));
    }
    return track;
  }

  int PieceIndex(const Json& name) {
    // A missing or null name means no piece, which is -1.
    if (!name.is_string()) return -1;
    if (std::ranges::count(pieces_, name.get<std::string>()) == 0) pieces_.push_back(name);
    return IndexIn(pieces_, name);
  }

  void ReadAnimations(const Json& animations) {
    // Gathered beforehand, so `next` may name an animation that is read later.
    std::vector<std::string> names;
    for (const auto& item : animations.items()) names.push_back(item.key());
    for (const auto& [name, source] : animations.items()) {
      auto& animation = data_.animations.emplace_back(SkeletonData::Animation{name, source.at("duration")});
      if (animation.duration <= 0) throw std::runtime_error(name + " has no duration");
      if (source.contains("next")) animation.next = IndexIn(names, source.at("next"));
      // One entry for each bone, moved or not, so a bone's index fits here too.
      animation.bones.resize(bones_.size());
      for (const auto& [bone, tracks] : Member(source, "bones").items()) {
        animation.bones[IndexIn(bones_, bone)] = {ReadTrack(Member(tracks, "move"), 2),
                                                  ReadTrack(Member(tracks, "rotate"), 1),
                                                  ReadTrack(Member(tracks, "scale"), 2)};
      }
      animation.slots.resize(slots_.size());
      for (const auto& [slot, tracks] : Member(source, "slots").items()) {
        auto& [piece, alpha] = animation.slots[IndexIn(slots_, slot)];
        alpha = ReadTrack(Member(tracks, "alpha"), 1);
        // An index has no values in between, hence the stepped ease.
        for (const Json& key : Member(tracks, "piece"))
          piece.push_back({key.at(0), Vec2(PieceIndex(key.at(1))), Ease::Step});
      }
    }
  }

  void Dress(SkeletonData::Skin& skin, const Json& pieces) const {
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
      if (!pieces.contains(pieces_[i])) continue;
      const Json& piece = pieces.at(pieces_[i]);
      const auto place = ReadPlace(piece);
      skin.pieces[i] = {piece.at("picture").get<std::string>(),
                        Affine::Of(place.position, place.rotation, place.scale)};
    }
  }

  SkeletonData data_;
  std::vector<std::string> bones_;
  std::vector<std::string> slots_;
  std::vector<std::string> pieces_;
};

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view path) {
  auto& all = App().Shared<LoadedSkeletons>().byPath;
  if (const auto found = all.find(path); found != all.end()) return found->second;
  // The entry is made before loading, so a failed load leaves a null that later calls find,
  // without reading the file or logging again.
  auto& loaded = all[std::string(path)];
  try {
    if (const auto file = LoadJson(path)) loaded = std::make_shared<SkeletonData>(Reader().Read(*file));
  } catch (const std::exception& error) {
    Log::Error("The skeleton {} is malformed: {}", path, error.what());
  }
  return loaded;
}

}  // namespace engine

/*
 * Keeps a list of places for each topic, in which a removed listener leaves a hole for a later one
 * to fill. Holes keep the other listeners' indices steady, so a delivery can go on while listeners
 * come and go. A running count of additions tells a delivery which listeners are newer than
 * itself.
 */
#include "Scripts/Utils/Pattern/Observer.h"

namespace Utils::Pattern {

void Observer::AddObserver(std::string_view topicName, const CallBackObserver& callbackObserver) {
  Topic& topic = CreateListObserverForTopic(topicName);
  for (std::size_t i = 0; i < topic.places.size(); ++i) {
    const auto& listener = topic.places[i].listener;
    if (listener == callbackObserver) return;
    // `Free` may clear the whole list, which also ends this loop.
    if (listener && !listener->IsAlive()) topic.Free(i);
  }
  Place place{callbackObserver, ++additions_};
  if (topic.freed.empty()) {
    topic.places.push_back(std::move(place));
  } else {
    topic.places[topic.freed.back()] = std::move(place);
    topic.freed.pop_back();
  }
}

void Observer::RemoveObserver(std::string_view topicName, const CallBackObserver& callbackObserver) {
  Topic& topic = CreateListObserverForTopic(topicName);
  for (std::size_t i = 0; i < topic.places.size(); ++i) {
    if (topic.places[i].listener == callbackObserver) return topic.Free(i);
  }
}

void Observer::Notify(std::string_view topicName, const Payload& data) {
  // The reference holds even if a listener adds a topic, because map nodes don't move.
  const Topic& topic = CreateListObserverForTopic(topicName);
  const std::uint64_t begunAt = additions_;
  // By index, and on a copy of each listener: a listener may change the list under this loop.
  for (std::size_t i = 0; i < topic.places.size(); ++i) {
    const Place place = topic.places[i];
    if (place.listener && place.addedAt <= begunAt && place.listener->IsAlive()) (*place.listener)(data);
  }
}

// After B is removed from A, B, C, `freed` holds 1 and the next listener goes there. When no place
// is in use, both lists start over.
void Observer::Topic::Free(std::size_t place) {
  places[place].listener.reset();
  freed.push_back(place);
  if (freed.size() < places.size()) return;
  places.clear();
  freed.clear();
}

Observer::Topic& Observer::CreateListObserverForTopic(std::string_view topicName) {
  const auto found = dictObserver_.find(topicName);
  return found != dictObserver_.end() ? found->second : dictObserver_[std::string(topicName)];
}

}  // namespace Utils::Pattern

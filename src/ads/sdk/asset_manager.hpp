#pragma once

#include <functional>
#include <string>

#include "ads/sdk/routine_host.hpp"
#include "engine/core/json.hpp"

namespace plosk {

// Loads the publisher SDK's configuration assets by name.
class IAssetManager {
 public:
  using Progress = std::function<void(float share)>;
  using Complete = std::function<void(const Json& asset)>;

  virtual ~IAssetManager() = default;
  // Answers on a later frame; with null, and a logged error, when there is no such asset.
  virtual void LoadAsset(const std::string& name, Progress progress, Complete complete) = 0;
};

// The assets hold hosts and keys, so each is a group of the settings.
class ResourcesAssetManager : public IAssetManager {
 public:
  explicit ResourcesAssetManager(IRoutineHost& routineHost) : routineHost(routineHost) {}
  void LoadAsset(const std::string& name, Progress progress, Complete complete) override;

 private:
  IRoutineHost& routineHost;
};

}  // namespace plosk

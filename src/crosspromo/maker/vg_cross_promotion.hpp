#pragma once

#include "crosspromo/maker/local_image_files.hpp"
#include "engine/drawing/image.hpp"
#include "shell/mono_singleton.hpp"

namespace plosk {

struct HttpResponse;
class VGCrossPromotionImage;

// The maker's own promotion of one sibling title: asks whether one runs, fetches its three pictures and opens its link.
class VGCrossPromotion : public MonoSingleton<VGCrossPromotion> {
 public:
  void LoadData();
  // The view gets its picture once, as soon as a running promotion is complete.
  void AddObserver(VGCrossPromotionImage& view);
  // Null until it is loaded.
  std::shared_ptr<Texture> GetTexture(VGXPMSource source) const;
  void OnPressBanner(VGXPMSource source) const;

  bool IsEnable = false;
  bool IsCompleted = false;
  // Once the banner's view has its picture, outside a change of scene.
  Signal<> bannerShown;

  void OnUpdate() override;

  struct VGCPData {
    int show_on = 0;
    std::string xpm_url;
    std::string imageUrl;
    // By VGXPMSource.
    std::array<std::string, 3> imageNames;
  };
  // The promotion that the server's answer describes; none, for an answer that cannot be read.
  static VGCPData ReadData(const std::string& text);

 private:
  void OnRequestFinishedXPMInfo(const HttpResponse& response);
  Routine ImageCachingOrDownload();
  Routine DownloadImage(VGXPMSource source);

  VGCPData data;
  std::array<std::shared_ptr<Texture>, 3> textures;
  std::vector<Ref<VGCrossPromotionImage>> listObserver;
};

// Shows one of the promotion's pictures in a screen, and hides its place while no promotion runs.
class VGCrossPromotionImage : public Component {
 public:
  explicit VGCrossPromotionImage(VGXPMSource source) : Source(source) {}

  void SetImage();
  void OnPressDownloadButton() { VGCrossPromotion::Instance().OnPressBanner(Source); }

  const VGXPMSource Source;
  Ref<Node> ActiveOrDeactiveObject;
  Ref<Image> TargetImage;

  void OnStart() override;
};

// A row of the lobby's list that holds the banner.
Node& AddPromotionRow(Node& list, float width);

}  // namespace plosk

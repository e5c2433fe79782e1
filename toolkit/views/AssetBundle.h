#pragma once
// A loaded bundle of object templates, looked up by asset name. Each asset
// names a template registered with the world (World::RegisterTemplate), so a
// bundle's views are made the same way as views loaded by path.
#include <map>
#include <string>
#include <string_view>

class AssetBundle {
  public:
    void AddAsset(std::string name, std::string templatePath) {
        assets_[std::move(name)] = std::move(templatePath);
    }
    bool Contains(std::string_view name) const { return assets_.find(name) != assets_.end(); }
    // The template path of the named asset; empty when the bundle has none.
    std::string TemplateFor(std::string_view name) const {
        auto it = assets_.find(name);
        return it == assets_.end() ? std::string() : it->second;
    }

  private:
    std::map<std::string, std::string, std::less<>> assets_;
};

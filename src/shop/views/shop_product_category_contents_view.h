#pragma once

#include "shop/views/shop_section.h"

namespace Tarnwick {

class ShopProductCategory;

class ShopProductCategoryNameView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Label> TMP_CategoryName;

    ENGINE_COMPONENT(ShopProductCategoryNameView_Base, Quillane::UIBase, TMP_CategoryName)
};

/// The title of a section.
class ShopProductCategoryNameView : public ShopProductCategoryNameView_Base {
public:
    void SetCategoryName(std::string_view name);
    float ViewHeight() const;

    ENGINE_COMPONENT(ShopProductCategoryNameView, ShopProductCategoryNameView_Base)
};

/// One section of the shop screen: a title, if the category has a name, and its product views.
class ShopProductCategoryContentsView : public ShopSection {
public:
    /// False if the section is not to be kept.
    bool Init(const ShopProductCategory& category, const ShopProducts& products, const ShopDelegates& delegates,
              float posY);

    /// Shows or hides the section and refreshes its views. Those that remain visible close ranks.
    void Refresh();
    /// Measures down to the foot of the lowest view.
    void RefreshViewHeight();
    bool IsFirstShowByAddNewProduct() const { return _isFirstShowByAddNewProduct; }

    void RegistOnGetUnlockSpecificZone(const ZoneUnlockQuery& query);
    void UnregistOnGetUnlockSpecificZone(const ZoneUnlockQuery& query);

private:
    void CreateNameView(std::string_view name);

    bool _isFirstShowByAddNewProduct = false;

    ENGINE_COMPONENT(ShopProductCategoryContentsView, ShopSection)
};

}  // namespace Tarnwick

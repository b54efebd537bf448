#pragma once
// The banner flag the consent panel flips when the first start's choices close. It belongs to the
// ads facade, which sits above consent: the facade implements this, and the panel finds it in its
// own world, so consent includes nothing of the ads code.
namespace zg {

class BannerFlag {
public:
    virtual void flipBannerFlag() = 0;

protected:
    ~BannerFlag() = default;
};

}  // namespace zg

#include "app/Brimlux.h"

#include "app/MainContext.h"
#include "app/MainView.h"
#include "lib/data/colors/BgType.h"
#include "lib/data/colors/ColorTheme.h"
#include "platform/core/Timer.h"
#include "platform/display/Stage.h"

namespace brimlux::app {
namespace {

// Lets the window reach its size, on which every measure of the interface rests.
constexpr Duration START_DELAY = 250ms;

}

void Brimlux::build() {
    ColorTheme::setBgType(BgType::defaultType());
    Stage::current().setColor(ColorTheme::bgColor());
    after(START_DELAY, *this, &Brimlux::start);
}

void Brimlux::start() {
    const auto mainView = make<MainView>();
    context_ = make<MainContext>(mainView);
    addChild(mainView);
    if (launchUrl_)
        context_->openImageUrl(*launchUrl_);
}

}

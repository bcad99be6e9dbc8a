#pragma once

#include "platform/core/Object.h"

#include <array>
#include <initializer_list>

namespace brimlux::inline platform {
class ArtClip;
}

namespace brimlux::assets {

/// An embedded drawing that is shown as a live clip, and what the code relies on finding in it.
struct Skin {
    using Names = std::initializer_list<const char*>;

    /// Below art/, without the extension.
    const char* path;
    /// The named children that are asked for as nodes.
    Names parts = {};
    /// The named children that are asked for as text fields.
    Names textFields = {};
    /// The frames that are asked of the clip or of one of its `parts`.
    Names frames = {};

    /// A new instance.
    [[nodiscard]] Ref<ArtClip> load() const;
};

/// The clips of the interface. A new one is a drawing, an entry here and a place in `ALL`.
namespace Skins {

inline constexpr Skin Logo{
    .path = "skins/Logo", .parts = {"brimText", "luxText"}, .textFields = {"versionText"}};
inline constexpr Skin LabelButtonSkin{.path = "skins/LabelButtonSkin", .textFields = {"labelText"}};
inline constexpr Skin SliderSkin{
    .path = "skins/SliderSkin", .parts = {"headDown"}, .textFields = {"labelText", "labelText2"}};
inline constexpr Skin ToolTile{
    .path = "skins/ToolTile", .parts = {"bg"}, .textFields = {"labelText"}, .frames = {"black", "white"}};
/// Twelve still spokes around the origin, to be turned clockwise in steps of 30 degrees.
inline constexpr Skin SegmentedSpinner{"skins/SegmentedSpinner"};
inline constexpr Skin SaveDialogContent{.path = "skins/SaveDialogContent",
                                        .parts = {"lockIcon"},
                                        .textFields = {"widthText", "heightText"},
                                        .frames = {"locked", "unlocked"}};
inline constexpr Skin RadioBg{"skins/RadioBg"};
inline constexpr Skin ButtonBarBg{"skins/ButtonBarBg"};
inline constexpr Skin LargeCircleMarker{"skins/LargeCircleMarker"};

// The rows of the settings panel, the promotion and the video's panel.
inline constexpr Skin BgColorRendererSkin{.path = "skins/BgColorRendererSkin", .textFields = {"labelText"}};
inline constexpr Skin ThemeColorRendererSkin{.path = "skins/ThemeColorRendererSkin",
                                             .textFields = {"labelText"}};
inline constexpr Skin ReviewAppRendererSkin{"skins/ReviewAppRendererSkin"};
inline constexpr Skin ContactRendererSkin{"skins/ContactRendererSkin"};
inline constexpr Skin DownloadPrompt_Corvandel{.path = "skins/DownloadPrompt_Corvandel",
                                               .parts = {"closeButton", "downloadButton"}};
inline constexpr Skin PanelBg{"skins/PanelBg"};

// The coach marks. The origin of each is the end of its arrow, or midway between its two.
inline constexpr Skin tipsOpenImage{"tips/tipsOpenImage"};
inline constexpr Skin tipsEditMenu{"tips/tipsEditMenu"};
inline constexpr Skin tipsSettings{"tips/tipsSettings"};
inline constexpr Skin tipsSave{"tips/tipsSave"};
inline constexpr Skin tipsCompare{"tips/tipsCompare"};
inline constexpr Skin tipsFullScreen{"tips/tipsFullScreen"};
inline constexpr Skin tipsUndo{"tips/tipsUndo"};
inline constexpr Skin tipMeme{"tips/tipMeme"};

// 48 units square. The "left" icon stands on the left and shows a clockwise turn.
inline constexpr Skin RotateIconLeft{"skins/RotateIconLeft"};
inline constexpr Skin RotateIconRight{"skins/RotateIconRight"};
inline constexpr Skin FlipIconHz{"skins/FlipIconHz"};
inline constexpr Skin FlipIconVt{"skins/FlipIconVt"};

// Sharing.
inline constexpr Skin ShareRendererSkin{.path = "skins/ShareRendererSkin",
                                        .parts = {"facebookButton", "twitterButton"}};
inline constexpr Skin FacebookHeader{.path = "skins/FacebookHeader", .parts = {"bar"}};
inline constexpr Skin TextFieldCorner{"skins/TextFieldCorner"};
inline constexpr Skin TwitterForm{.path = "skins/TwitterForm",
                                  .parts = {"bg", "authForm", "signInButton", "cancelButton", "twitPicLogo"},
                                  .textFields = {"userNameText", "passText"}};

// The basic tools. Tile icons are 96 units square and read on both themes without a tint.
inline constexpr Skin IconAutoFix{"tools/IconAutoFix"};
inline constexpr Skin IconCrop{"tools/IconCrop"};
inline constexpr Skin IconStraighten{"tools/IconStraighten"};
inline constexpr Skin IconBrightness{"tools/IconBrightness"};
inline constexpr Skin IconColor{"tools/IconColor"};
inline constexpr Skin IconTeeth{"tools/IconTeeth"};
inline constexpr Skin IconBlemishFix{"tools/IconBlemishFix"};
inline constexpr Skin IconRedEye{"tools/IconRedEye"};
inline constexpr Skin IconFocus{"tools/IconFocus"};
inline constexpr Skin IconTileShift{"tools/IconTileShift"};
inline constexpr Skin IconFishEye{"tools/IconFishEye"};
inline constexpr Skin IconSharpness{"tools/IconSharpness"};
inline constexpr Skin IconRotate{"tools/IconRotate"};

// The extras.
inline constexpr Skin IconAddImage{"tools/IconAddImage"};
inline constexpr Skin IconStickers{"tools/IconStickers"};
inline constexpr Skin IconPointer{"tools/IconPointer"};
inline constexpr Skin IconAttention{"tools/IconAttention"};
inline constexpr Skin IconSketch{"tools/IconSketch"};
inline constexpr Skin IconText{"tools/IconText"};
inline constexpr Skin IconMemeMaker{"tools/IconMemeMaker"};
inline constexpr Skin IconRGB{"tools/IconRGB"};
inline constexpr Skin IconSpeech{"tools/IconSpeech"};
inline constexpr Skin IconBgFill{"tools/IconBgFill"};

// The sticker categories.
inline constexpr Skin IconPixel{"tools/IconPixel"};
inline constexpr Skin IconMeme{"tools/IconMeme"};
inline constexpr Skin IconEyes{"tools/IconEyes"};
inline constexpr Skin IconMouth{"tools/IconMouth"};
inline constexpr Skin IconHair{"tools/IconHair"};
inline constexpr Skin IconMoustache{"tools/IconMoustache"};
inline constexpr Skin IconHat{"tools/IconHat"};
inline constexpr Skin IconLove{"tools/IconLove"};
inline constexpr Skin IconHoliday{"tools/IconHoliday"};

inline constexpr std::array ALL{Logo,
                                LabelButtonSkin,
                                SliderSkin,
                                ToolTile,
                                SegmentedSpinner,
                                RadioBg,
                                ButtonBarBg,
                                LargeCircleMarker,
                                RotateIconLeft,
                                RotateIconRight,
                                FlipIconHz,
                                FlipIconVt,
                                IconAutoFix,
                                IconCrop,
                                IconStraighten,
                                IconBrightness,
                                IconColor,
                                IconTeeth,
                                IconBlemishFix,
                                IconRedEye,
                                IconFocus,
                                IconTileShift,
                                IconFishEye,
                                IconSharpness,
                                IconRotate,
                                IconAddImage,
                                IconStickers,
                                IconPointer,
                                IconAttention,
                                IconSketch,
                                IconText,
                                IconMemeMaker,
                                IconRGB,
                                IconSpeech,
                                IconBgFill,
                                IconPixel,
                                IconMeme,
                                IconEyes,
                                IconMouth,
                                IconHair,
                                IconMoustache,
                                IconHat,
                                IconLove,
                                IconHoliday,
                                SaveDialogContent,
                                ShareRendererSkin,
                                FacebookHeader,
                                TextFieldCorner,
                                TwitterForm,
                                BgColorRendererSkin,
                                ThemeColorRendererSkin,
                                ReviewAppRendererSkin,
                                ContactRendererSkin,
                                DownloadPrompt_Corvandel,
                                PanelBg,
                                tipsOpenImage,
                                tipsEditMenu,
                                tipsSettings,
                                tipsSave,
                                tipsCompare,
                                tipsFullScreen,
                                tipsUndo,
                                tipMeme};

}

}

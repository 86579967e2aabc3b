// The one look of every window, page and dialog. Lengths are in density-independent pixels.
#pragma once

#include "base/Color.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/RoundedShape.h"

namespace Kit {

/// Every text colour has a contrast of 4.5:1 or more on the three surfaces, and `OnAccent` on the accent.
namespace Colors {
inline constexpr Color Sunken = Color::Hex(0x0E1720);
inline constexpr Color Surface = Color::Hex(0x16222E);
inline constexpr Color Raised = Color::Hex(0x253647);
inline constexpr Color Outline = Color::Hex(0x3D5368);
inline constexpr Color Backdrop = Color::Hex(0x04080C, 0.66f);

inline constexpr Color Text = Color::Hex(0xF4F7FA);
inline constexpr Color MutedText = Color::Hex(0xA9B9C8);
inline constexpr Color Accent = Color::Hex(0xF2B632);
inline constexpr Color OnAccent = Color::Hex(0x221703);
inline constexpr Color Danger = Color::Hex(0xFF8A80);
}  // namespace Colors

inline constexpr float TapSize = 48;
inline constexpr float RowHeight = 52;
inline constexpr float IconSize = 24;
inline constexpr float Gap = 12;
inline constexpr float Margin = 20;
inline constexpr float PanelWidth = 336;
/// On a wide screen a page's content is no wider than this.
inline constexpr float PageWidth = 600;

/// The sort orders of the canvases that lie over the game, from back to front.
namespace Layers {
inline constexpr int Menus = 100;
inline constexpr int ThemePickers = 150;
inline constexpr int ServicePages = 200;
inline constexpr int Consent = 400;
inline constexpr int Developer = 800;
inline constexpr int Banners = 1000;
inline constexpr int FullScreenAds = 1200;
inline constexpr int SystemDialogs = 1400;
}  // namespace Layers

enum class TextRole { Title, Body, Caption };

constexpr TextStyle StyleOf(TextRole role, TextAlign align = TextAlign::Left) {
    const bool isTitle = role == TextRole::Title;
    return {.Size = isTitle                  ? 22.0f
                    : role == TextRole::Body ? 16.0f
                                             : 13.0f,
            .Weight = isTitle ? FontWeight::Bold : FontWeight::Regular,
            .Align = align,
            .Vertical = VerticalAlign::Middle,
            .LineSpacing = isTitle ? 1 : 1.12f};
}

/// One line that shrinks a little, and is then cut, rather than wrap.
constexpr TextStyle OneLine(TextStyle style) {
    style.Wraps = false;
    style.MinSize = style.Size * 0.75f;
    style.Overflow = TextOverflow::Ellipsis;
    return style;
}

namespace Shapes {
inline constexpr RoundedShape Pill{.Radius = 1000};
inline constexpr RoundedShape Tile{.Radius = 12};
inline constexpr RoundedShape Panel{.Radius = 20,
                                    .Top = Color::Hex(0x1C2B3A),
                                    .Bottom = Colors::Surface,
                                    .BorderWidth = 1,
                                    .BorderColor = Color::Hex(0x34495D),
                                    .ShadowColor = Color::Hex(0, 0.45f),
                                    .ShadowBlur = 18,
                                    .ShadowOffset = {0, -8}};
inline constexpr RoundedShape PrimaryButton{.Radius = 14,
                                            .Top = Color::Hex(0xFBCB55),
                                            .Bottom = Color::Hex(0xEBA620),
                                            .ShadowColor = Color::Hex(0, 0.35f),
                                            .ShadowBlur = 4,
                                            .ShadowOffset = {0, -2}};
inline constexpr RoundedShape SecondaryButton{.Radius = 14,
                                              .Top = Color::Hex(0x30455A),
                                              .Bottom = Color::Hex(0x27394B),
                                              .BorderWidth = 1,
                                              .BorderColor = Color::Hex(0x47607A)};
inline constexpr RoundedShape Field{
    .Radius = 12, .Top = Colors::Sunken, .Bottom = Colors::Sunken, .BorderWidth = 1, .BorderColor = Colors::Outline};
}  // namespace Shapes

}  // namespace Kit

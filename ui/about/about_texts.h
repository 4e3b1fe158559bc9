// Kanzaro's own credits and notices shown in the version dialog, kept
// together so they are easy to change. UTF-8. The makers' name and the
// copyright line come from the build (kanzaro/app_info.h), as the Windows
// resources and the packages have them.
#pragma once

namespace kanzaro::about_texts {

// Who planned the program, made its data and programmed it (lblDescription):
// this, then the makers' name (kVendor of app_info.h).
inline constexpr char kCreditsLead[] = "企画・データ・プログラム: ";

// Those who helped (Label2).
inline constexpr char kAcknowledgements[] = "試用と助言をくださった皆様に感謝します";

// The rights notice with its years (Label3) is kCopyright of app_info.h.

// The web address (Label4).
inline constexpr char kWebAddress[] = "https://kanzaro.example/";

// Terms of redistribution (lblDisclaimer), wrapped over several lines.
inline constexpr char kRedistribution[] =
    "このソフトウェアは同梱のLICENSEの条件の下で自由に使用・改変・再配布できます。"
    "使用によって生じた損害について作者は責任を負いません。";

}  // namespace kanzaro::about_texts

// Kanzaro's own credits and notices shown in the version dialog, kept
// together so they are easy to change. UTF-8.
#pragma once

namespace kanzaro::about_texts {

// Who planned the program, made its data and programmed it (lblDescription).
inline constexpr char kCredits[] = "企画・データ・プログラム: Kanzaro開発チーム";

// Those who helped (Label2).
inline constexpr char kAcknowledgements[] = "試用と助言をくださった皆様に感謝します";

// The rights notice with its years (Label3).
inline constexpr char kRights[] = "© 2026 Kanzaro開発チーム";

// The web address (Label4).
inline constexpr char kWebAddress[] = "https://kanzaro.example/";

// Terms of redistribution (lblDisclaimer), wrapped over several lines.
inline constexpr char kRedistribution[] =
    "このソフトウェアは同梱のLICENSEの条件の下で自由に使用・改変・再配布できます。"
    "使用によって生じた損害について作者は責任を負いません。";

}  // namespace kanzaro::about_texts

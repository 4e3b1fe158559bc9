// The version dialog's captions, and Kanzaro's own credits and notices shown
// in it, kept together so they are easy to change. UTF-8. The makers' name and
// the copyright line come from the build (kanzaro/app_info.h), as the Windows
// resources and the packages have them.
#pragma once

namespace kanzaro::about_texts {

// The dialog's caption until Form_Load sets the title followed by the suffix.
inline constexpr char kInitialCaption[] = "ﾊﾞｰｼﾞｮﾝ情報";
inline constexpr char kCaptionSuffix[] = "のﾊﾞｰｼﾞｮﾝ情報";
// The system-information button: "&" marks the access key, which the name a
// screen reader speaks leaves out.
inline constexpr char kSysInfoCaption[] = "ｼｽﾃﾑ情報(&S)...";
inline constexpr char kSysInfoAccessibleName[] = "ｼｽﾃﾑ情報(S)...";
inline constexpr char kOkCaption[] = "OK";
// lblVersion: this, then major.minor.revision.
inline constexpr char kVersionLead[] = "Ver. ";
inline constexpr char kUnavailable[] = "現時点ではｼｽﾃﾑ情報を使用できません";
// The title's face (lblTitle).
inline constexpr char kTitleFont[] = "ＭＳ Ｐゴシック";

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

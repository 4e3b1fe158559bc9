// The main window's controls as data: designer names, places in twips,
// captions, tooltips and the labels that name them, in tab order, with the
// convert button's two captions and the window's two messages. UTF-8.
#pragma once

#include <string_view>

namespace kanzaro {

// The two captions of the convert button, which doubles as the status display.
inline constexpr char kConvertPromptCaption[] = "単位換算しますのでここを押してください";
inline constexpr char kConvertFinishedCaption[] = "単位換算が終了しました";

// What Command3_Click says when a test fails, in the order it tests.
inline constexpr char kNoCategoryPrompt[] = "分類を指定してください";
inline constexpr char kNoInputPrompt[] = "変換元に数値を入力してください";

enum class ControlKind { kList, kTextBox, kButton, kLabel };

struct MainFormControl {
  const char* name;  // designer name
  ControlKind kind;
  int left, top, width, height;  // twips, in the client area
  const char* caption;           // of a label or a button, else nullptr
  const char* tooltip;           // also what a screen reader describes; nullptr: none
  const char* named_by;          // the label above a list or a box, else nullptr
  bool locked = false;           // a box whose text can be selected, never changed
  bool default_button = false;   // Enter presses it
};

// Every control, in tab order (the labels take no focus).
inline constexpr MainFormControl kMainFormControls[] = {
    // clang-format off
    {"Combo1",   ControlKind::kList,    120,  480,  1935, 300, nullptr,               "単位の分類を指定します",       "Label1"},
    {"Text1",    ControlKind::kTextBox, 120,  1320, 1935, 270, nullptr,               "変換元の数値を入力します",     "Label2"},
    {"Combo2",   ControlKind::kList,    2280, 1320, 1335, 300, nullptr,               "変換元の単位を指定します",     "Label3"},
    {"Combo3",   ControlKind::kList,    2280, 2040, 1335, 300, nullptr,               "変換結果の単位を指定します",   "Label5"},
    {"Command3", ControlKind::kButton,  120,  2520, 3495, 375, kConvertPromptCaption, "Let' Go!!",                    nullptr, false, true},
    {"Command1", ControlKind::kButton,  2280, 120,  1335, 375, "終了",                "アプリケーションを終了します", nullptr},
    {"Command2", ControlKind::kButton,  2280, 480,  1335, 375, "ﾊﾞｰｼﾞｮﾝ情報",         "アプリケーション情報です",     nullptr},
    {"Text2",    ControlKind::kTextBox, 120,  2040, 1935, 270, nullptr,               "変換結果が自動で入力されます", "Label4", true},
    {"Label1",   ControlKind::kLabel,   120,  240,  855,  255, " 分類",               nullptr,                        nullptr},
    {"Label2",   ControlKind::kLabel,   120,  1080, 855,  255, "変換元",              nullptr,                        nullptr},
    {"Label3",   ControlKind::kLabel,   2280, 1080, 1215, 255, "単位",                nullptr,                        nullptr},
    {"Label4",   ControlKind::kLabel,   120,  1800, 855,  255, "変換結果",            nullptr,                        nullptr},
    {"Label5",   ControlKind::kLabel,   2280, 1800, 1215, 255, "単位(変換)",          nullptr,                        nullptr},
    // clang-format on
};

// The client area of the window, in twips.
inline constexpr int kMainFormWidth = 3705;
inline constexpr int kMainFormHeight = 2970;

}  // namespace kanzaro

// Writes the window's controls and texts, and the version dialog's, as one
// JSON object for the web page's generator, so that the page shows the very
// captions, tooltips and messages the window does.
//   kanzaro_web_texts OUTPUT.json
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/conversion.h"
#include "kanzaro/app_info.h"
#include "window_texts/about_texts.h"
#include "window_texts/main_form_controls.h"

namespace {

using namespace kanzaro;

std::string Json(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      json += escape;
    } else {
      json += c;
    }
  }
  return json + '"';
}

// A null pointer becomes a bare null, which stays distinct from the quoted empty string.
std::string JsonOrNull(const char* text) { return text ? Json(text) : "null"; }

std::string_view KindName(ControlKind kind) {
  // With no default case, a compiler that checks enum switches can point out a kind added later
  // without a name.
  switch (kind) {
    case ControlKind::kList:
      return "list";
    case ControlKind::kTextBox:
      return "textbox";
    case ControlKind::kButton:
      return "button";
    case ControlKind::kLabel:
      return "label";
  }
  return "";
}

std::string PageTexts() {
  std::string json = "{\n";
  // The value is inserted as it stands, so callers quote texts with Json and pass numbers bare.
  // Each field ends in a comma, so another member must follow the last call.
  const auto field = [&json](std::string_view name, const std::string& value) {
    json += "  " + Json(name) + ": " + value + ",\n";
  };
  field("title", Json(kAppTitle));
  field("version", Json(kVersionText));
  field("window_width", std::to_string(kMainFormWidth));
  field("window_height", std::to_string(kMainFormHeight));
  field("convert_prompt", Json(kConvertPromptCaption));
  field("convert_finished", Json(kConvertFinishedCaption));
  field("no_category", Json(kNoCategoryPrompt));
  field("no_input", Json(kNoInputPrompt));
  field("type_mismatch", Json(kTypeMismatchPrompt));
  using namespace about_texts;
  field("about_caption", Json(std::string(kAppTitle) + kCaptionSuffix));
  field("about_ok", Json(kOkCaption));
  field("about_sysinfo", Json(kSysInfoCaption));
  field("about_sysinfo_name", Json(kSysInfoAccessibleName));
  field("about_title_font", Json(kTitleFont));
  field("about_version",
        Json(std::string(kVersionLead) + std::to_string(kVersionMajor) + "." +
             std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision)));
  field("about_description", Json(std::string(kCreditsLead) + kVendor));
  field("about_acknowledgements", Json(kAcknowledgements));
  field("about_copyright", Json(kCopyright));
  field("about_web_address", Json(kWebAddress));
  field("about_redistribution", Json(kRedistribution));
  // Closes the object's member list, so no comma follows the array.
  json += "  \"controls\": [\n";
  bool first = true;
  for (const MainFormControl& control : kMainFormControls) {
    if (!first) json += ",\n";
    first = false;
    // Positions and sizes stay in twips: Combo1's width goes out as 1935, which is 129 pixels at
    // 15 twips each.
    json += "    {\"name\": " + Json(control.name) + ", \"kind\": " + Json(KindName(control.kind)) +
            ", \"left\": " + std::to_string(control.left) +
            ", \"top\": " + std::to_string(control.top) +
            ", \"width\": " + std::to_string(control.width) +
            ", \"height\": " + std::to_string(control.height) +
            ", \"caption\": " + JsonOrNull(control.caption) +
            ", \"tooltip\": " + JsonOrNull(control.tooltip) +
            ", \"named_by\": " + JsonOrNull(control.named_by) +
            ", \"locked\": " + (control.locked ? "true" : "false") +
            ", \"default_button\": " + (control.default_button ? "true" : "false") + "}";
  }
  json += "\n  ]\n}\n";
  return json;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kanzaro_web_texts OUTPUT.json\n";
    return 2;
  }
  // Binary mode keeps Windows from turning each \n into \r\n.
  std::ofstream out(argv[1], std::ios::binary);
  out << PageTexts();
  // Closing flushes the buffer, so the test below also catches a late write error, as well as a
  // failed open.
  out.close();
  if (!out) {
    std::cerr << "kanzaro_web_texts: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}

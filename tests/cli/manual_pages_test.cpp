// The manual pages' generated parts: roff escaping, and every option and
// category of the tables in the page.
#include "cli/reference/manual_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/options/option_table.h"
#include "engine/catalogue.h"

namespace kanzaro::cli {
namespace {

// The tests check how text is made fit for a roff page and how the page template is filled.
// RoffText escapes dashes and backslashes, and puts \& before a dot or quote that begins a line,
// where roff would read a request. The filled page is then searched for the entries of the option
// and category tables, escaped by the same RoffText.
TEST(RoffText, EscapesWhatRoffWouldRead) {
  const std::pair<const char*, const char*> cases[] = {
      {"--exact", "\\-\\-exact"},
      {"a\\b", "a\\eb"},
      {".starts a request", "\\&.starts a request"},
      {"'too", "\\&'too"},
      {"mid.dle\n.next", "mid.dle\n\\&.next"},
      {"長さ", "長さ"},
  };
  for (const auto& [text, roff] : cases) EXPECT_EQ(RoffText(text), roff) << text;
}

TEST(FillManualPage, NamesEveryOptionAndCategory) {
  const std::string page =
      FillManualPage(".SH SYNOPSIS\n@SYNOPSIS@\n.SH OPTIONS\n@OPTIONS@\n@CATEGORIES@\n");
  for (const OptionSpec& spec : Options()) {
    // An option with a short name is tagged with .BR and an escaped dash, one without with .B.
    EXPECT_NE(page.find(".TP\n." + std::string(spec.short_name ? "BR \\-" : "B")),
              std::string::npos);
    EXPECT_NE(page.find(RoffText(spec.name)), std::string::npos) << spec.name;
    EXPECT_NE(page.find(RoffText(HelpParagraph(spec))), std::string::npos) << spec.name;
  }
  for (const UnitCategory& category : UnitCatalogue::Categories()) {
    EXPECT_NE(page.find(RoffText(category.ascii) + " (" + std::string(category.name) + ")"),
              std::string::npos)
        << category.ascii;
  }
  EXPECT_EQ(page.find('{'), std::string::npos) << "a figure left unfilled";
  EXPECT_EQ(page.find("\n\n"), std::string::npos) << "an empty line is a roff paragraph break";
  // An unknown marker stays as written, while a known one beside it is still replaced.
  EXPECT_EQ(FillManualPage("@UNKNOWN@ @PAIR_COUNT@"),
            "@UNKNOWN@ " + std::to_string(UnitCatalogue::kFactorPairCount));
}

}  // namespace
}  // namespace kanzaro::cli

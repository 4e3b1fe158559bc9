// Units read by their meaning through RunCommandLine: expressions that are
// catalogue units convert by the listed table, sizes outside it by their
// definitions and say so, and what fits no category is refused by dimension.
#include <gtest/gtest.h>

#include "tests/cli/command_line_run.h"

namespace kanzaro::cli {
namespace {

// Runs one command line and compares all three of its results. The checks are EXPECTs, so one
// wrong row reports each mismatch and the loops that call this go on to the next row.
void Check(const RunCase& c) {
  const Outcome run = RunWith(c.args, c.input);
  // The error stream is added to the message because it usually says why the status differs.
  EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err;
  // Output is matched exactly, final newline and digits included, so a change of rounding or of
  // factor shows up.
  EXPECT_EQ(run.out, c.out) << c.name;
  // The error text is matched as a substring. An empty one is found at position 0, so a row
  // without one asks nothing of the error stream.
  EXPECT_NE(run.err.find(c.err_contains), std::string::npos) << c.name << ": " << run.err;
}

// The digits prove which path was taken. Twelve inches give 0.999999996 ft and 180 degrees give
// 3.14159274 rad, the products of the rounded listed factors; the definitions would give 1 and
// 3.14159265. Sending these expressions through the definitions would be closer to exact and still
// fail here, because an expression equal to a catalogue unit must convert just as that unit does.
TEST(UnitMeaning, ExpressionsOfCatalogueUnitsConvertByTheListedTable) {
  // clang-format off
  const RunCase cases[] = {
      // The listed factors, as the window gives them (not 0.0980665 exactly).
      {"kN/m2 is kPa", {"kN/m2", "atm", "1"}, "", 0, "0.009868941\n"},
      {"g/mL is g/cm3", {"g/mL", "lb/ft3", "1"}, "", 0, "62.42691048\n"},
      {"t/m3 is g/cm3", {"density", "t/m3", "kg/m3", "1"}, "", 0, "1000\n"},
      {"kg/(m·s) is kg/m･s", {"kg/(m·s)", "lb/ft･h", "1"}, "", 0, "2419.047619\n"},
      {"caret and slash", {"kgf/cm^2", "psi", "1"}, "", 0, "14.22310406\n"},
      {"negative powers", {"kgf·cm⁻²", "psi", "1"}, "", 0, "14.22310406\n"},
      {"spaces", {"kgf / cm2", "N m", "1"}, "", 1, "", "of pressure"},
      {"at is kgf/cm2", {"at", "kPa", "1"}, "", 0, "98.0665\n"},
      {"gradian is grad", {"gradian", "deg", "1"}, "", 0, "0.9\n"},
      {"plural and Japanese", {"inches", "フィート", "12"}, "", 0, "0.999999996\n"},
      {"look-alike degree", {"º", "rad", "180"}, "", 0, "3.14159274\n"},
      {"bullet as a dot", {"N•m", "kgf·m", "1"}, "", 0, "0.101971621\n"},
  };
  // clang-format on
  for (const RunCase& c : cases) Check(c);
}

// One side outside the catalogue is enough to leave the listed table: USgal is listed and L is
// not, so the result is 1/3.785411784 printed to fifteen digits. In the same way kN/m3 to kgf/m3
// is 1000/9.80665 = 101.971621297793. "Ml" must be 10^6 litres, or 1000 m3; read as mL it would
// give 0.000001. In batch input, 2 mbar is 2 times 100 Pa.
TEST(UnitMeaning, SizesOutsideTheCatalogueConvertByDefinitions) {
  // clang-format off
  const RunCase cases[] = {
      {"bar", {"bar", "MPa", "1"}, "", 0, "0.1\n"},
      {"litre", {"L", "USgal", "1"}, "", 0, "0.264172052358148\n"},
      {"ksi", {"ksi", "MPa", "1"}, "", 0, "6.89475729316836\n"},
      {"megametre", {"Mm", "m", "1"}, "", 0, "1000000\n"},
      {"micrometre", {"µm", "mm", "1"}, "", 0, "0.001\n"},
      {"megalitre, not mL", {"Ml", "m3", "1"}, "", 0, "1000\n"},
      {"both outside", {"bar", "ksi", "1"}, "", 0, "0.0145037737730209\n"},
      {"kN/m3", {"kN/m3", "kgf/m3", "1"}, "", 0, "101.971621297793\n"},
      {"records say so", {"--format", "csv", "bar", "kPa", "1"}, "",
       0, "pressure,bar,kPa,1,100,ok,,definition,\n"},
      {"batch", {"--batch"}, "pressure\tmbar\tPa\t2\n", 0, "200\n"},
  };
  // clang-format on
  for (const RunCase& c : cases) Check(c);
}

// With no listed factor to show, the explanation has to give the definitions it used and their
// sources instead.
TEST(UnitMeaning, ExplainSaysNoListedFactorExists) {
  const Outcome run = RunWith({"--explain", "bar", "MPa"});
  EXPECT_EQ(run.status, 0);
  // The whole text is compared, so the wording, the column alignment and the order of the lines
  // are all fixed. The factor follows from the two SI lines: 100000 Pa / 1000000 Pa = 0.1.
  EXPECT_EQ(run.out,
            "no listed factor: \"bar\" is no unit of the catalogue; converted by the exact "
            "definitions below, rounded once\n"
            "definition factor 0.1\n"
            "exact ratio       0.1\n"
            "trusted digits    15\n"
            "1 bar = 100000 Pa\n"
            "1 MPa = 1000000 Pa\n"
            "  bar = 100 kPa (NIST SP 811, B.8)\n"
            "  Pa = 1 N/m2 (SI Brochure, Table 4)\n");
  // For JSON just the basis is checked, leaving the other fields free to change without touching
  // this test.
  const Outcome json = RunWith({"--explain", "--format", "json", "L", "m3"});
  EXPECT_NE(json.out.find("\"basis\":\"definition\""), std::string::npos) << json.out;
}

// Counterpart of the test above: the expression is outside the catalogue by spelling but not by
// size, since 1 kN/m2 = 1000 N/m2 = 1 kPa.
TEST(UnitMeaning, ExplainNamesTheCatalogueUnitAnExpressionIs) {
  const Outcome run = RunWith({"--explain", "kN/m2", "atm"});
  EXPECT_EQ(run.status, 0);
  // A prefix match: it fixes the note that the expression is kPa and the listed factor after it,
  // and leaves the rest of the explanation open. The factor is the one the first test of these
  // expressions expects for "kN/m2" to "atm".
  EXPECT_TRUE(
      run.out.starts_with("\"kN/m2\" is kPa of the catalogue, the same size by "
                          "definition, and converts as that unit does\n"
                          "listed factor  0.009868941\n"))
      << run.out;
}

// Each row must end with status 1 and print nothing on the output, so a script cannot take a
// refused conversion for a result. The substring pins the reason given, not the whole message.
TEST(UnitMeaning, DimensionsThatFitNoCategoryAreNamed) {
  // clang-format off
  const RunCase cases[] = {
      {"a mass", {"kg", "lb", "1"}, "", 1, "", "\"kg\" has the dimension kg (a mass)"},
      {"no category", {"m/s", "km/h", "1"}, "", 1, "", "\"m/s\" has the dimension m s^-1, which is no category's"},
      {"temperature in an expression", {"K/s", "K", "1"}, "", 1, "", "temperatures convert by their names alone"},
      {"ton", {"ton", "kgf", "1"}, "", 1, "", "\"ton\" names no one size"},
      {"case decides the prefix", {"Mpa", "kPa", "1"}, "", 1, "", "\"Mpa\" could be MPa or mPa"},
      {"a category's unit against another's", {"bar", "km", "1"}, "", 1, "",
       "\"bar\" is a unit of pressure and \"km\" of length"},
  };
  // clang-format on
  for (const RunCase& c : cases) Check(c);
}

// A name near a unit of another size is never offered that unit as if it
// were a slip: a known unit is that unit, or is named for what it is.
TEST(UnitMeaning, NoSuggestionOffersAnotherSize) {
  // clang-format off
  const RunCase cases[] = {
      {"gradian is the gon", {"gradian", "grad", "1"}, "", 0, "1\n"},
      {"at is kgf/cm2", {"at", "kgf/cm2", "1"}, "", 0, "1\n"},
      {"mPa, not MPa", {"mPa", "Pa", "1"}, "", 0, "0.001\n"},
      {"ksi, not psi", {"ksi", "psi", "1"}, "", 0, "1000\n"},
      {"mil, not mile", {"mil", "mm", "1"}, "", 0, "0.0254\n"},
      {"Torr, not mmHg", {"Torr", "mmHg", "1"}, "", 0, "0.999999857533699\n"},
      {"tonf, not tf", {"tonf", "lbf", "1"}, "", 0, "2000\n"},
      {"imp gal", {"imp gal", "USgal", "1"}, "", 0, "1.20094992550486\n"},
      {"ton", {"ton", "t", "1"}, "", 1, "", "\"ton\" names no one size: it may be the short ton"},
      {"kg, a mass", {"kgs", "N", "1"}, "", 1, "", "(a mass), which is no category's; a weight is a force"},
      {"a prefix a unit never takes", {"Mft", "m", "1"}, "", 1, "",
       "\"Mft\" is no unit: the prefix M is not used with ft (foot)\n"},
      {"only submultiples on the radian, so GRAD is still grad", {"GRAD", "deg", "1"}, "", 0,
       "0.9\n"},
      {"and no gigaradian", {"angle", "Grad", "deg", "1"}, "", 0, "0.9\n"},
      {"a prefix typed is never read as the other case's", {"Ms", "s", "1"}, "", 1, "",
       "\"Ms\" could be ms or Ms, of different sizes"},
      {"nor a multiple on a unit that takes submultiples only", {"krad", "rad", "1"}, "", 1, "",
       "\"krad\" is no unit: the prefix k is not used with rad (radian)\n"},
      {"a slip still gets its suggestion", {"pressure", "atmm", "Pa", "1"}, "", 1, "",
       "did you mean atm?"},
      {"a slip of a symbol is offered the symbol", {"pressure", "barr", "Pa", "1"}, "", 1, "",
       "error: unknown unit \"barr\" in pressure; did you mean bar?\n"},
      {"and without a category", {"Torrr", "Pa", "1"}, "", 1, "", "did you mean Torr?"},
  };
  // clang-format on
  for (const RunCase& c : cases) Check(c);
}

// The mark has to agree between the two sides but does not change the number: MPaG to kPaG is
// 1000, just as MPa to kPa is. One marked side is accepted, as in barG to kPa, which gives 100.
// Opposite marks are refused, because that conversion needs an offset the program does not have.
// On a length the mark is no mark, and the name is unknown.
TEST(UnitMeaning, GaugeAndAbsoluteConvertAlikeAndNeverMix) {
  // clang-format off
  const RunCase cases[] = {
      {"gauge to gauge", {"MPaG", "kPaG", "1"}, "", 0, "1000\n"},
      {"parenthesised", {"MPa(G)", "kgf/cm2G", "1"}, "", 0, "10.19716213\n"},
      {"absolute to absolute", {"kPa(abs)", "MPaA", "100"}, "", 0, "0.1\n"},
      {"psig", {"psig", "kPa(gauge)", "1"}, "", 0, "6.894873272\n"},
      {"a marked unit to an unmarked one", {"barG", "kPa", "1"}, "", 0, "100\n"},
      {"the mark in the record", {"--format", "csv", "MPaG", "kPaG", "1"}, "",
       0, "pressure,MPaG,kPaG,1,1000,ok,,listed,gauge\n"},
      {"mixed", {"MPaG", "MPaA", "1"}, "", 1, "",
       "\"MPaG\" is gauge and \"MPaA\" absolute: the two differ by the local atmospheric "
       "pressure, which is not known"},
      {"only on pressures", {"kmG", "m", "1"}, "", 1, "", "unknown"},
      {"a spelling of its own is no mark", {"mmAq", "Pa", "1"}, "", 0, "9.80665\n"},
  };
  // clang-format on
  for (const RunCase& c : cases) Check(c);
}

TEST(UnitMeaning, ListSymbolsShowsEachDefinition) {
  const Outcome plain = RunWith({"--list-symbols"});
  EXPECT_EQ(plain.status, 0);
  // Each expected piece ends in a newline, so nothing may follow it on its line, while the order
  // of the lines stays free. The Japanese name points to its symbol and does not repeat the
  // definition.
  for (const char* line : {"  bar     bar = 100 kPa (NIST SP 811, B.8) [prefixes]\n",
                           "  at      technical atmosphere = 1 kgf/cm2 (NIST SP 811, B.8)\n",
                           "  in      inch = 0.0254 m (NIST SP 811, B.8)\n", "  インチ = in\n"}) {
    EXPECT_NE(plain.out.find(line), std::string::npos) << line;
  }
  const Outcome csv = RunWith({"--list-symbols", "--format", "csv"});
  EXPECT_TRUE(csv.out.starts_with("symbol,name,dimension,si_value,definition,source,prefixes\n"));
  // The leading newline ties the record to the start of a line. The source contains a comma, so
  // that field must be quoted to remain one CSV field. The dots after the SI value stand for
  // digits that were cut.
  EXPECT_NE(csv.out.find("\nksi,kilopound-force per square inch,m^-1 kg s^-2,"
                         "6894757.29316836133672...,1000 lbf/in2,\"NIST SP 811, B.8\",none\n"),
            std::string::npos)
      << csv.out;
  // An extra argument is a usage error with status 2, kept apart from the status 1 of a name that
  // cannot be converted.
  EXPECT_EQ(RunWith({"--list-symbols", "length"}).status, 2);
}

// 時間 is the category time and the hour: the other operands decide.
TEST(UnitMeaning, ACategoryThatIsAUnitIsReadByTheOthers) {
  // clang-format off
  const RunCase cases[] = {
      {"the unit", {"時間", "min", "2"}, "", 0, "120\n"},
      {"the unit, values from input", {"時間", "min"}, "1\n", 0, "60\n"},
      {"the category", {"時間", "s", "min", "60"}, "", 0, "1.00000002\n"},
      {"the category with indices", {"時間", "0", "1", "60"}, "", 0, "1.00000002\n"},
      {"Japanese words", {"分", "秒", "1"}, "", 0, "60\n"},
  };
  // clang-format on
  for (const RunCase& c : cases) Check(c);
}

// A line with three tab-separated fields can be FROM TO VALUE or a longer line that lost its
// value, and the first field decides. "length" is a category and no unit, so its line is reported
// as incomplete; 時間 is also the hour, so its line converts.
TEST(UnitMeaning, BatchLinesMayLeaveOutTheCategory) {
  const Outcome run = RunWith({"--batch", "--format", "tsv"},
                              "km\tmile\t1\n"
                              "bar\tMPa\t1\n"
                              "時間\tmin\t2\n"
                              "length\tkm\tmile\n"  // a four-field line missing its value
                              "xx\tmile\t1\n"
                              "length\tkm\tmile\t1\n");
  // Each record has nine fields even when it fails, with empty ones kept so that columns stay in
  // place. The category is filled in when it was inferred, as pressure is for bar, and left empty
  // when "xx" names nothing. The last line shows that errors do not stop the batch.
  EXPECT_EQ(run.out,
            "length\tkm\tmile\t1\t0.621371192\tok\t\tlisted\t\n"
            "pressure\tbar\tMPa\t1\t0.1\tok\t\tdefinition\t\n"
            "time\t時間\tmin\t2\t120\tok\t\tlisted\t\n"
            "length\tkm\tmile\t\t\terror\texpected 4 TAB-separated fields (CATEGORY FROM TO "
            "VALUE) or 3 (FROM TO VALUE), got 3\t\t\n"
            "\txx\tmile\t1\t\terror\tunknown category or unit \"xx\"\t\t\n"
            "length\tkm\tmile\t1\t0.621371192\tok\t\tlisted\t\n");
  // Two bad lines set the status of the whole run, although the other four were converted.
  EXPECT_EQ(run.status, 1);
}

}  // namespace
}  // namespace kanzaro::cli

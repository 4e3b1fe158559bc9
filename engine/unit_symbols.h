// The symbols a unit expression is written in ("kgf/cm2", "N·s/m²", "g/mL"),
// each with its exact definition and the source that fixes it, the SI
// prefixes and the words engineers write for units (plurals, Japanese), as
// data beside the catalogue.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/categories/defining_constants.h"
#include "engine/category_list.h"
#include "engine/exact_value.h"

namespace kanzaro {

// Exponents of the base quantities. The plane angle counts as a base here, so
// that an angle is told from a pure number; temperature only ever stands alone.
struct Dimension {
  enum Base : std::size_t { kLength, kMass, kTime, kTemperature, kAngle, kBaseCount };
  std::array<std::int8_t, kBaseCount> exponents{};

  friend constexpr bool operator==(const Dimension&, const Dimension&) = default;
};

// m^length kg^mass s^time K^temperature rad^angle.
constexpr Dimension Dim(int length, int mass, int time, int temperature = 0, int angle = 0) {
  return {{static_cast<std::int8_t>(length), static_cast<std::int8_t>(mass),
           static_cast<std::int8_t>(time), static_cast<std::int8_t>(temperature),
           static_cast<std::int8_t>(angle)}};
}

// The dimension of each category's units, in the order of the category list.
inline constexpr Dimension kCategoryDimensions[] = {
    Dim(1, 0, 0),        // 長さ
    Dim(2, 0, 0),        // 面積
    Dim(3, 0, 0),        // 体積
    Dim(1, 1, -2),       // 力・重量
    Dim(-1, 1, -2),      // 圧力・応力
    Dim(2, 1, -2),       // モーメント・トルク
    Dim(0, 0, 1),        // 時間
    Dim(0, 0, 0, 0, 1),  // 角度
    Dim(-3, 1, 0),       // 密度
    Dim(-2, 1, -2),      // 単位体積当りの重量
    Dim(-1, 1, -1),      // 粘度
    Dim(2, 0, -1),       // 動粘度
    Dim(0, 0, 0, 1),     // 温度
};
static_assert(std::size(kCategoryDimensions) == static_cast<std::size_t>(kCategoryCount),
              "a dimension for every category");

// SI prefixes, SI Brochure (9th ed.), Table 7; "u" is the ASCII stand-in for
// the micro sign, which name normalisation turns into Greek mu.
struct UnitPrefix {
  std::string_view symbol;
  int exponent;  // of ten
};
inline constexpr UnitPrefix kUnitPrefixes[] = {
    {"Y", 24}, {"Z", 21}, {"E", 18},  {"P", 15},  {"T", 12},  {"G", 9},   {"M", 6},
    {"k", 3},  {"h", 2},  {"da", 1},  {"d", -1},  {"c", -2},  {"m", -3},  {"\u03BC", -6},
    {"u", -6}, {"n", -9}, {"p", -12}, {"f", -15}, {"a", -18}, {"z", -21}, {"y", -24},
};

// Which SI prefixes a symbol takes: only where usage puts them on it (km, kN,
// MPa, mL, mbar); on the second, radian, torr, poise and stokes only the
// submultiples (ms, mrad, mTorr, cP, cSt: no Grad beside grad, no kP beside
// kp); never on inch, foot or pound units (no "kin", "Mft").
enum class Prefixes : std::uint8_t { kNone, kAll, kSubmultiples };

// One symbol. An ambiguous symbol ("ton") is known but never read as a size:
// `ambiguity` says what it may mean.
struct UnitSymbol {
  std::string_view symbol;
  std::string_view name;  // in words, for the symbol list
  Dimension dimension;
  ExactValue value;             // in the coherent SI unit of `dimension`
  std::string_view definition;  // as its source gives it
  std::string_view source;
  Prefixes prefixes = Prefixes::kNone;
  std::string_view ambiguity = {};
};

namespace symbols {
using categories::kBarrel;
using categories::kFoot;
using categories::kHour;
using categories::kInch;
using categories::kKilogramForce;
using categories::kPound;
using categories::kPoundForce;
using categories::kStandardGravity;
using categories::kUsGallon;

inline constexpr ExactValue kGramForce = kKilogramForce / 1000;
inline constexpr ExactValue kMercuryMetre = ExactValue::Decimal("13595.1") * kStandardGravity;
inline constexpr ExactValue kWaterMetre = 1000 * kStandardGravity;
inline constexpr ExactValue kAtmosphere = 101325;
}  // namespace symbols

// clang-format off
inline constexpr UnitSymbol kUnitSymbols[] = {
    // SI base and derived units, SI Brochure (9th ed.), Tables 2 and 4.
    {"m",   "metre",    Dim(1, 0, 0),  1, "SI base unit", "SI Brochure, 2.3.1", Prefixes::kAll},
    {"g",   "gram",     Dim(0, 1, 0),  ExactValue::Decimal("0.001"), "0.001 kg", "SI Brochure, 2.3.1", Prefixes::kAll},
    {"s",   "second",   Dim(0, 0, 1),  1, "SI base unit", "SI Brochure, 2.3.1", Prefixes::kSubmultiples},
    {"N",   "newton",   Dim(1, 1, -2), 1, "1 kg m/s2", "SI Brochure, Table 4", Prefixes::kAll},
    {"Pa",  "pascal",   Dim(-1, 1, -2), 1, "1 N/m2", "SI Brochure, Table 4", Prefixes::kAll},
    {"rad", "radian",   Dim(0, 0, 0, 0, 1), 1, "1 m/m", "SI Brochure, Table 4", Prefixes::kSubmultiples},
    {"K",   "kelvin",   Dim(0, 0, 0, 1), 1, "SI base unit", "SI Brochure, 2.3.1"},
    // Accepted for use with the SI, SI Brochure (9th ed.), Table 8.
    {"min", "minute",   Dim(0, 0, 1),  60, "60 s", "SI Brochure, Table 8"},
    {"h",   "hour",     Dim(0, 0, 1),  symbols::kHour, "60 min", "SI Brochure, Table 8"},
    {"d",   "day",      Dim(0, 0, 1),  24 * symbols::kHour, "24 h", "SI Brochure, Table 8"},
    {"deg", "degree",   Dim(0, 0, 0, 0, 1), ExactValue::Pi() / 180, "pi/180 rad", "SI Brochure, Table 8"},
    {"L",   "litre",    Dim(3, 0, 0),  ExactValue::Decimal("0.001"), "1 dm3", "SI Brochure, Table 8", Prefixes::kAll},
    {"l",   "litre",    Dim(3, 0, 0),  ExactValue::Decimal("0.001"), "1 dm3", "SI Brochure, Table 8", Prefixes::kAll},
    {"t",   "tonne",    Dim(0, 1, 0),  1000, "1000 kg", "SI Brochure, Table 8"},
    // Other units, NIST SP 811 (2008), appendix B.8 unless named.
    {"grad", "gon (grad)", Dim(0, 0, 0, 0, 1), ExactValue::Pi() / 200, "pi/200 rad", "ISO 80000-3"},
    {"bar", "bar",      Dim(-1, 1, -2), 100000, "100 kPa", "NIST SP 811, B.8", Prefixes::kAll},
    {"atm", "standard atmosphere", Dim(-1, 1, -2), symbols::kAtmosphere, "101325 Pa", "10th CGPM (1954)"},
    {"at",  "technical atmosphere", Dim(-1, 1, -2), symbols::kKilogramForce * 10000, "1 kgf/cm2", "NIST SP 811, B.8"},
    {"Torr", "torr",    Dim(-1, 1, -2), symbols::kAtmosphere / 760, "101325/760 Pa", "NIST SP 811, B.8", Prefixes::kSubmultiples},
    {"mmHg", "millimetre of mercury", Dim(-1, 1, -2), symbols::kMercuryMetre / 1000, "1 mm x 13595.1 kg/m3 x 9.80665 m/s2", "NIST SP 811, B.8"},
    {"mHg", "metre of mercury", Dim(-1, 1, -2), symbols::kMercuryMetre, "1000 mmHg", "NIST SP 811, B.8"},
    {"mmH2O", "millimetre of water", Dim(-1, 1, -2), symbols::kWaterMetre / 1000, "1 mm x 1000 kg/m3 x 9.80665 m/s2", "NIST SP 811, B.8"},
    {"mH2O", "metre of water", Dim(-1, 1, -2), symbols::kWaterMetre, "1000 mmH2O", "NIST SP 811, B.8"},
    {"gf",  "gram-force", Dim(1, 1, -2), symbols::kGramForce, "1 g x 9.80665 m/s2", "3rd CGPM (1901)", Prefixes::kAll},
    {"tf",  "tonne-force", Dim(1, 1, -2), 1000 * symbols::kKilogramForce, "1000 kgf", "NIST SP 811, B.8"},
    {"dyn", "dyne",     Dim(1, 1, -2), ExactValue::Decimal("0.00001"), "1 g cm/s2", "NIST SP 811, B.8", Prefixes::kAll},
    {"P",   "poise",    Dim(-1, 1, -1), ExactValue::Decimal("0.1"), "1 g/(cm s)", "NIST SP 811, B.8", Prefixes::kSubmultiples},
    {"St",  "stokes",   Dim(2, 0, -1), ExactValue::Decimal("0.0001"), "1 cm2/s", "NIST SP 811, B.8", Prefixes::kSubmultiples},
    // Inch-pound units, international yard and pound (1959); NIST SP 811, B.8.
    {"in",  "inch",     Dim(1, 0, 0),  symbols::kInch, "0.0254 m", "NIST SP 811, B.8"},
    {"ft",  "foot",     Dim(1, 0, 0),  symbols::kFoot, "12 in", "NIST SP 811, B.8"},
    {"yd",  "yard",     Dim(1, 0, 0),  3 * symbols::kFoot, "3 ft", "NIST SP 811, B.8"},
    {"mile", "mile",    Dim(1, 0, 0),  5280 * symbols::kFoot, "5280 ft", "NIST SP 811, B.8"},
    {"mil", "mil (thou)", Dim(1, 0, 0), symbols::kInch / 1000, "0.001 in", "NIST SP 811, B.8"},
    {"lb",  "pound",    Dim(0, 1, 0),  symbols::kPound, "0.45359237 kg", "NIST SP 811, B.8"},
    {"lbf", "pound-force", Dim(1, 1, -2), symbols::kPoundForce, "1 lb x 9.80665 m/s2", "NIST SP 811, B.8"},
    {"kip", "kip",      Dim(1, 1, -2), 1000 * symbols::kPoundForce, "1000 lbf", "NIST SP 811, B.8"},
    {"tonf", "ton-force (short)", Dim(1, 1, -2), 2000 * symbols::kPoundForce, "2000 lbf", "NIST SP 811, B.8"},
    {"psi", "pound-force per square inch", Dim(-1, 1, -2), symbols::kPoundForce / Square(symbols::kInch), "1 lbf/in2", "NIST SP 811, B.8"},
    {"ksi", "kilopound-force per square inch", Dim(-1, 1, -2), 1000 * symbols::kPoundForce / Square(symbols::kInch), "1000 lbf/in2", "NIST SP 811, B.8"},
    {"psf", "pound-force per square foot", Dim(-1, 1, -2), symbols::kPoundForce / Square(symbols::kFoot), "1 lbf/ft2", "NIST SP 811, B.8"},
    {"USgal", "US gallon", Dim(3, 0, 0), symbols::kUsGallon, "231 in3", "NIST Handbook 44, C"},
    {"impgal", "imperial gallon", Dim(3, 0, 0), ExactValue::Decimal("0.00454609"), "4.54609 L", "NIST SP 811, B.8"},
    {"bbl", "barrel (petroleum)", Dim(3, 0, 0), symbols::kBarrel, "42 US gal", "NIST SP 811, B.8"},
    // Known, but a size only with more said.
    {"ton", "ton", Dim(0, 1, 0), 1, "", "", Prefixes::kNone,
     "the short ton (2000 lb), the long ton (2240 lb) or the tonne (t); write t, or the one meant in lb"},
};
// clang-format on

// A word for a unit, read as the expression it stands for: plurals, spelled
// names and the Japanese names engineers write. Matched whole, and as one
// factor of an expression ("N/平方メートル").
struct UnitWord {
  std::string_view word;
  std::string_view means;  // an expression, or a catalogue spelling such as "degC"
};

// clang-format off
inline constexpr UnitWord kUnitWords[] = {
    // length
    {"metre", "m"}, {"metres", "m"}, {"meter", "m"}, {"meters", "m"}, {"メートル", "m"},
    {"ミリメートル", "mm"}, {"センチメートル", "cm"}, {"キロメートル", "km"},
    {"inch", "in"}, {"inches", "in"}, {"インチ", "in"},
    {"foot", "ft"}, {"feet", "ft"}, {"フィート", "ft"},
    {"yard", "yd"}, {"yards", "yd"}, {"ヤード", "yd"},
    {"mi", "mile"}, {"miles", "mile"}, {"マイル", "mile"}, {"thou", "mil"}, {"mils", "mil"},
    // area and volume
    {"平方メートル", "m2"}, {"平方センチメートル", "cm2"}, {"平方ミリメートル", "mm2"},
    {"立方メートル", "m3"}, {"立方センチメートル", "cm3"}, {"cc", "cm3"},
    {"litre", "L"}, {"litres", "L"}, {"liter", "L"}, {"liters", "L"}, {"リットル", "L"},
    {"\u2113", "L"},
    {"barrel", "bbl"}, {"barrels", "bbl"}, {"bbls", "bbl"}, {"バレル", "bbl"},
    {"gal", "USgal"}, {"US gal", "USgal"}, {"gallon", "USgal"}, {"gallons", "USgal"},
    {"US gallon", "USgal"}, {"ガロン", "USgal"},
    {"imp gal", "impgal"}, {"UK gal", "impgal"}, {"imperial gallon", "impgal"},
    // mass and force
    {"gram", "g"}, {"grams", "g"}, {"グラム", "g"}, {"キログラム", "kg"}, {"kgs", "kg"},
    {"トン", "t"},
    {"tonne", "t"}, {"tonnes", "t"},
    {"pound", "lb"}, {"pounds", "lb"}, {"lbs", "lb"}, {"ポンド", "lb"},
    {"newton", "N"}, {"newtons", "N"}, {"ニュートン", "N"}, {"キロニュートン", "kN"},
    {"kg重", "kgf"}, {"キログラム重", "kgf"}, {"重量キログラム", "kgf"}, {"kp", "kgf"},
    {"グラム重", "gf"}, {"g重", "gf"}, {"トン重", "tf"}, {"t重", "tf"}, {"重量トン", "tf"},
    {"ポンド重", "lbf"}, {"重量ポンド", "lbf"}, {"kips", "kip"},
    // pressure
    {"pascal", "Pa"}, {"pascals", "Pa"}, {"パスカル", "Pa"}, {"キロパスカル", "kPa"},
    {"メガパスカル", "MPa"}, {"気圧", "atm"}, {"バール", "bar"}, {"トル", "Torr"},
    {"mm Hg", "mmHg"}, {"mmAq", "mmH2O"}, {"mAq", "mH2O"}, {"mm H2O", "mmH2O"},
    {"水柱ミリメートル", "mmH2O"}, {"水銀柱ミリメートル", "mmHg"},
    // viscosity
    {"poise", "P"}, {"ポアズ", "P"}, {"centipoise", "cP"}, {"センチポアズ", "cP"},
    {"stokes", "St"}, {"ストークス", "St"}, {"centistokes", "cSt"}, {"センチストークス", "cSt"},
    // time
    {"sec", "s"}, {"secs", "s"}, {"second", "s"}, {"seconds", "s"}, {"秒", "s"},
    {"mins", "min"}, {"minute", "min"}, {"minutes", "min"}, {"分", "min"},
    {"hr", "h"}, {"hrs", "h"}, {"hour", "h"}, {"hours", "h"}, {"時", "h"}, {"時間", "h"},
    {"day", "d"}, {"days", "d"}, {"日", "d"},
    // angle
    {"\u00B0", "deg"}, {"度", "deg"}, {"degree", "deg"}, {"degrees", "deg"},
    {"radian", "rad"}, {"radians", "rad"}, {"ラジアン", "rad"},
    {"gon", "grad"}, {"gradian", "grad"}, {"gradians", "grad"}, {"グラード", "grad"},
    // temperature, by its catalogue spellings
    {"\u00B0K", "K"}, {"kelvins", "K"}, {"ケルビン", "K"}, {"deg C", "degC"}, {"deg F", "degF"},
    {"degree Celsius", "degC"}, {"摂氏", "degC"}, {"華氏", "degF"},
};
// clang-format on

constexpr bool TakesPrefix(const UnitSymbol& symbol, const UnitPrefix& prefix) {
  return symbol.prefixes == Prefixes::kAll ||
         (symbol.prefixes == Prefixes::kSubmultiples && prefix.exponent < 0);
}

// The power words of "sq ft" and "cu in".
inline constexpr std::pair<std::string_view, int> kPowerWords[] = {{"sq", 2}, {"cu", 3}};

}  // namespace kanzaro

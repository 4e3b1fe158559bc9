// The texts kanzaro-convert says about what a unit name means: the case rule,
// dimensions, sizes outside the catalogue, gauge and absolute pressures.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/names/unit_meaning.h"
#include "engine/unit_expression.h"

namespace kanzaro::cli {

// `name` as the messages quote it, unprintable bytes escaped.
std::string QuotedName(std::string_view name);

// The reason an expression could not be read, without "error: ".
std::string ExpressionErrorText(std::string_view name, const ExpressionReading& reading);

// A name whose case-blind readings differ in size.
std::string CaseAmbiguityText(std::string_view name, std::span<const std::string> readings);

// One reading among others: some size of `category`, no catalogue unit.
std::string SizeOfCategoryText(std::string_view category);

// A dimension that no category, or several, has.
std::string DimensionErrorText(std::string_view name, const Dimension& dimension,
                               std::span<const int> categories);

// FROM and TO marked one gauge, the other absolute.
std::string MixedReferenceText(std::string_view from, std::string_view to,
                               PressureReference from_reference, PressureReference to_reference);

// A temperature within an expression.
std::string TemperatureExpressionText(std::string_view name);

// --explain's line for a name read by its meaning as a catalogue unit.
std::string IsCatalogueUnitText(std::string_view name, std::string_view unit);

// The --explain and record word for a result converted by definitions.
inline constexpr std::string_view kDefinitionBasis = "definition";

// --explain's line for a pair with no listed factor: `outside` are the
// names that are no catalogue unit.
std::string NoListedFactorText(std::span<const std::string_view> outside);

// How names are read, as --help and the manual page state it: the case rule
// first. Wrapped for the help; the manual page reflows it.
inline constexpr std::string_view kUnitNameRulesText =
    "FROM and TO may also be products and quotients of unit symbols with SI\n"
    "prefixes and integer powers (kgf/cm^2, N*m, kg/(m·s), mm²·s⁻¹, lb/cu ft; a \"/\"\n"
    "divides by all up to the next \"/\" or \")\"), words (inches, hrs, インチ,\n"
    "キログラム重) and units the catalogue lacks (bar, L, µm, ksi, mPa, Torr); see\n"
    "--list-symbols. One exactly equal to a catalogue unit is that unit and\n"
    "converts by the listed table (kN/m2 is kPa, at is kgf/cm2); any other converts\n"
    "by the exact definitions, as --explain shows and the records' basis says.\n"
    "Case: a name is read in the case written first (Mm is a megametre, mm a\n"
    "millimetre, ML a megalitre). It matches ignoring case only when every reading\n"
    "that way has one size (KM is km, KGF/CM2 kgf/cm2, PSI psi), and is refused\n"
    "when case would decide a prefix or a unit (MPA is MPa or mPa, MM Mm or mm).\n"
    "Gauge and absolute: a pressure marked G, (G), gauge, A, (A), abs or (abs)\n"
    "(MPaG, kPa(abs); also psig, psia) converts to one of the same mark by the\n"
    "same factors; gauge against absolute is refused, the local atmosphere being\n"
    "unknown (add it yourself: the standard atmosphere is 101325 Pa).\n";
inline constexpr std::string_view kUnitNameRulesTextJa =
    "FROM と TO には、SI 接頭語と整数の累乗をつけた単位記号の積と商（kgf/cm^2,\n"
    "N*m, kg/(m·s), mm²·s⁻¹, lb/cu ft。\"/\" はその次の \"/\" か \")\" までのすべてで\n"
    "割ります）、語（inches, hrs, インチ, キログラム重）、カタログにない単位（bar,\n"
    "L, µm, ksi, mPa, Torr）も書けます（--list-symbols を参照）。カタログの単位に\n"
    "正確に等しいものはその単位で、表の係数で換算します（kN/m2 は kPa、at は\n"
    "kgf/cm2）。それ以外は正確な定義で換算し、--explain とレコードの basis がそう\n"
    "示します。\n"
    "大文字・小文字：名前はまず書かれたとおりに読みます（Mm はメガメートル、mm は\n"
    "ミリメートル、ML はメガリットル）。大文字・小文字を無視して一致させるのは、\n"
    "そう読めるものがすべて同じ大きさのときだけです（KM は km、KGF/CM2 は kgf/cm2、\n"
    "PSI は psi）。大文字・小文字で接頭語や単位が決まってしまう名前は受け付けません\n"
    "（MPA は MPa とも mPa とも読め、MM は Mm とも mm とも読めます）。\n"
    "ゲージ圧と絶対圧：G、(G)、gauge、A、(A)、abs、(abs) をつけた圧力（MPaG,\n"
    "kPa(abs)。psig, psia も）は、同じ印の圧力へ同じ係数で換算します。ゲージ圧と\n"
    "絶対圧の間は、その場の大気圧がわからないので換算しません（自分で加えるときの\n"
    "標準大気圧は 101325 Pa です）。\n";

}  // namespace kanzaro::cli

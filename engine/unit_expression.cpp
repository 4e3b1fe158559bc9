// The unit expression reader: a small recursive descent over the normalised
// text, each factor read against the symbol table and the words.
#include "engine/unit_expression.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "engine/catalogue.h"
#include "text/ascii.h"

namespace kanzaro {
namespace {

// Reads a unit expression such as "kg/(m s)^2" into a dimension, an exact value and a list of
// symbols with powers, and matches such meanings to catalogue units. In Parser, Product alternates
// Factor and Separator; Factor takes a name or a group with its power; Named looks the name up
// with ReadingsOf and multiplies it in with MultiplyInto. They share the position at_ and result_,
// where the first error is kept and ends the reading. Unit words are themselves defined by
// expressions, so ReadingsOf calls ReadUnitExpression again for them.
constexpr std::string_view kMiddleDot = "\u30FB";
constexpr std::string_view kTimesSign = "\u00D7";
constexpr int kMaxPower = 12;  // of a factor and of a base unit: beyond any unit, and small
constexpr int kMaxDepth = 8;   // of parentheses

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Compares byte by byte. With `fold`, only ASCII letters may differ in case; digits, signs and the
// bytes of other characters must still match exactly.
bool Equal(std::string_view a, std::string_view b, bool fold) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    if (!fold || !text::IsAsciiLetter(a[i]) || text::AsciiLower(a[i]) != text::AsciiLower(b[i]))
      return false;
  }
  return true;
}

ExactQuantity Times(const ExactQuantity& a, const ExactQuantity& b) {
  return {a.numerator * b.numerator, a.denominator * b.denominator, a.pi_power + b.pi_power};
}

ExactQuantity Raised(const ExactQuantity& q, int power) {
  ExactQuantity result{BigUnsigned(1), BigUnsigned(1), 0};
  for (int i = 0; i < std::abs(power); ++i) result = Times(result, q);
  if (power < 0) std::swap(result.numerator, result.denominator);
  // Set directly because the loop adds up pi powers for the absolute power and the swap does not
  // negate them: pi^1 raised to -2 has 2 at this point and needs -2.
  result.pi_power = q.pi_power * power;
  return result;
}

// `factor` multiplied into `into`, raised to `power`; false, with `into`
// unchanged, when a power or an exponent of the dimension would pass
// kMaxPower, so that no input can make the integers grow without bound.
bool MultiplyInto(UnitMeaning& into, const UnitMeaning& factor, int power) {
  // The new dimension and the factor list are built in local copies, and `into` is written only
  // after the last check, which is what leaves it unchanged on failure. m^8 times m^6 fails here,
  // as 14 is above 12.
  Dimension dimension;
  for (std::size_t i = 0; i < dimension.exponents.size(); ++i) {
    const int exponent = into.dimension.exponents[i] + factor.dimension.exponents[i] * power;
    if (std::abs(exponent) > kMaxPower) return false;
    dimension.exponents[i] = static_cast<std::int8_t>(exponent);
  }
  std::vector<UnitFactor> factors = into.factors;
  for (UnitFactor f : factor.factors) {
    f.power *= power;
    auto same = std::find_if(factors.begin(), factors.end(), [&](const UnitFactor& g) {
      return g.symbol == f.symbol && g.prefix_exponent == f.prefix_exponent;
    });
    if (same == factors.end()) {
      factors.push_back(f);
      // push_back may move the vector's storage, so the iterator is taken afresh before the power
      // check uses it.
      same = factors.end() - 1;
    } else {
      same->power += f.power;
    }
    if (std::abs(same->power) > kMaxPower) return false;
  }
  // A symbol that cancels out, as in "m/m", must leave no entry behind with power 0.
  std::erase_if(factors, [](const UnitFactor& f) { return f.power == 0; });
  // One fixed order makes "m s" and "s m" give equal lists, which CatalogueUnitOf relies on when
  // it compares factors with ==.
  std::sort(factors.begin(), factors.end(), [](const UnitFactor& a, const UnitFactor& b) {
    return a.symbol != b.symbol ? a.symbol < b.symbol : a.prefix_exponent < b.prefix_exponent;
  });
  into.dimension = dimension;
  into.value = Times(into.value, Raised(factor.value, power));
  into.factors = std::move(factors);
  return true;
}

// Applies the prefix as a power of ten on one side of the fraction, so the value stays in
// integers: an exponent of -3 multiplies the denominator by 1000. An exponent of 0 means no
// prefix.
UnitMeaning SymbolMeaning(int symbol, int prefix_exponent) {
  const UnitSymbol& s = kUnitSymbols[static_cast<std::size_t>(symbol)];
  UnitMeaning meaning{s.dimension, QuantityOf(s.value), {{symbol, prefix_exponent, 1}}};
  if (prefix_exponent > 0) {
    meaning.value.numerator =
        meaning.value.numerator * BigUnsigned::Power(10, static_cast<unsigned>(prefix_exponent));
  } else if (prefix_exponent < 0) {
    meaning.value.denominator =
        meaning.value.denominator * BigUnsigned::Power(10, static_cast<unsigned>(-prefix_exponent));
  }
  return meaning;
}

// One way of reading a factor's name.
struct Reading {
  std::string spelling;  // as the table writes it
  UnitMeaning meaning;
  std::string_view ambiguity;
  // Read ignoring case with a prefix of the other case than the one typed,
  // which is itself a prefix ("Ms" as ms): the prefix typed is another size.
  std::string other_prefix;
};

bool IsPrefix(std::string_view text) {
  return std::any_of(std::begin(kUnitPrefixes), std::end(kUnitPrefixes),
                     [&](const UnitPrefix& prefix) { return prefix.symbol == text; });
}

// Collects each way to read the name: as a bare symbol, as a prefix with a symbol, and as a word.
// It does not stop at the first hit, because Named must see whether the readings differ in size.
// An empty result means the name is unknown.
std::vector<Reading> ReadingsOf(std::string_view name, bool fold) {
  std::vector<Reading> readings;
  for (std::size_t i = 0; i < std::size(kUnitSymbols); ++i) {
    const UnitSymbol& s = kUnitSymbols[i];
    const int index = static_cast<int>(i);
    if (Equal(name, s.symbol, fold)) {
      readings.push_back({std::string(s.symbol), SymbolMeaning(index, 0), s.ambiguity, {}});
    }
    if (s.prefixes == Prefixes::kNone || name.size() <= s.symbol.size()) continue;
    // Splits the name from its end: the symbol's length is cut off and what precedes it must be a
    // prefix. The size check above guarantees at least one character for it.
    const std::string_view head = name.substr(0, name.size() - s.symbol.size());
    if (!Equal(name.substr(head.size()), s.symbol, fold)) continue;
    for (const UnitPrefix& prefix : kUnitPrefixes) {
      // "u" stands for micro in lower case only: "US" is no microsecond.
      if (!TakesPrefix(s, prefix) || !Equal(head, prefix.symbol, fold && prefix.symbol != "u")) {
        continue;
      }
      const bool other_case = head != prefix.symbol && IsPrefix(head);
      readings.push_back({std::string(prefix.symbol) + std::string(s.symbol),
                          SymbolMeaning(index, prefix.exponent), s.ambiguity,
                          other_case ? std::string(head) + std::string(s.symbol) : std::string()});
    }
  }
  for (const UnitWord& word : kUnitWords) {
    if (!Equal(name, word.word, fold)) continue;
    // Runs a new parser on the word's expression, and a word whose expression cannot be read adds
    // no reading. The word table must not lead from a word back to itself, or this would recurse
    // without end.
    ExpressionReading meant = ReadUnitExpression(word.means);
    if (meant.error == ExpressionError::kNone) {
      readings.push_back({std::string(word.word), std::move(meant.meaning), {}, {}});
    }
  }
  return readings;
}

// Readings that agree in size are no ambiguity, whatever their spelling. An empty list gives true,
// since front() is reached only from within an element's check.
bool AllSameSize(const std::vector<Reading>& readings) {
  return std::all_of(readings.begin(), readings.end(), [&](const Reading& r) {
    return SameSize(r.meaning, readings.front().meaning);
  });
}

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  ExpressionReading Run() {
    SkipSpaces();
    if (!Product(result_.meaning, 0)) return Failed();
    SkipSpaces();
    // Product succeeds only at the end of the text or before a ")", so what is left here starts
    // with a parenthesis that was never opened, as in "m)".
    if (at_ != text_.size()) {
      Fail(ExpressionError::kSyntax, text_.substr(at_));
      return Failed();
    }
    return std::move(result_);
  }

 private:
  bool Fail(ExpressionError error, std::string_view culprit) {
    // Only the first error is recorded, so the innermost cause survives while callers return. The
    // constant false lets them write "return Fail(...)".
    if (result_.error == ExpressionError::kNone) {
      result_.error = error;
      result_.culprit = std::string(culprit);
    }
    return false;
  }
  ExpressionReading Failed() {
    if (result_.error == ExpressionError::kNone) result_.error = ExpressionError::kSyntax;
    // Drops the half-built product; the error, the culprit and the listed readings remain for the
    // caller. result_ is moved out, so a Parser serves for one run.
    result_.meaning = {};
    return std::move(result_);
  }

  bool AtEnd() const { return at_ >= text_.size(); }
  bool LooksAt(std::string_view s) const { return text_.substr(at_).starts_with(s); }
  void SkipSpaces() {
    while (!AtEnd() && text_[at_] == ' ') ++at_;
  }

  // A separator between two factors: multiplication, or "/" for division.
  // False at the end of the product (the end of the text or a ")").
  bool Separator(bool& divides) {
    divides = false;
    bool seen_space = false;
    int operators = 0;
    while (!AtEnd()) {
      const char c = text_[at_];
      if (c == ' ') {
        ++at_;
        seen_space = true;
        continue;
      }
      std::size_t length = 0;
      if (c == '/' || c == '*' || c == '.' || c == '-') {
        length = 1;
      } else if (LooksAt(kMiddleDot)) {
        length = kMiddleDot.size();
      } else if (LooksAt(kTimesSign)) {
        length = kTimesSign.size();
      }
      if (length == 0) break;
      if (++operators > 1) return Fail(ExpressionError::kSyntax, text_.substr(at_));
      divides = c == '/';
      at_ += length;
    }
    if (AtEnd() || text_[at_] == ')') {
      // An operator must have a factor after it, so "m/" fails, while mere trailing spaces just
      // end the product.
      return operators > 0 ? Fail(ExpressionError::kSyntax, text_.substr(at_)) : false;
    }
    // Two factors that touch, as in "(m)(s)", are refused rather than taken as multiplied.
    if (!seen_space && operators == 0) return Fail(ExpressionError::kSyntax, text_.substr(at_));
    return true;
  }

  // factor (separator factor)*; after a "/" every factor up to the next "/"
  // or ")" divides.
  bool Product(UnitMeaning& product, int depth) {
    // Once a "/" is seen the sign stays -1 to the end of this product: in "J/kg K" both kg and K
    // divide. A group runs its own Product and starts again at 1.
    int sign = 1;
    for (;;) {
      int power_word = 1;
      if (!Factor(product, sign, power_word, depth)) return false;
      bool divides = false;
      // Separator returns false both at the regular end and on an error; the recorded error tells
      // the two apart.
      if (!Separator(divides)) return result_.error == ExpressionError::kNone;
      if (divides) sign = -1;
    }
  }

  // "^2", "^-1", "**3", or digits right after the name ("m2", "s-1").
  bool Power(int& power, bool after_name) {
    bool marked = false;
    if (LooksAt("**")) {
      at_ += 2;
      marked = true;
    } else if (LooksAt("^")) {
      at_ += 1;
      marked = true;
    }
    // After a group, digits need a mark: "(m)^2" is read, while "(m)2" leaves the 2 to Separator,
    // which rejects it.
    if (!marked && !after_name) return true;
    int sign = 1;
    const std::size_t start = at_;
    if (!AtEnd() && (text_[at_] == '-' || text_[at_] == '+')) {
      // A sign belongs to the power only if a digit follows: "s-1" is s to the -1, whereas in
      // "kgf-m" the "-" is left in place for Separator.
      if (at_ + 1 >= text_.size() || !IsDigit(text_[at_ + 1])) {
        if (marked) return Fail(ExpressionError::kSyntax, text_.substr(start));
        return true;  // a "-" joining two factors
      }
      sign = text_[at_] == '-' ? -1 : 1;
      ++at_;
    }
    int value = 0;
    std::size_t digits = 0;
    while (!AtEnd() && IsDigit(text_[at_])) {
      value = value * 10 + (text_[at_] - '0');
      ++at_;
      // Stopping at the third digit also keeps `value` far from overflow.
      if (++digits > 2) return Fail(ExpressionError::kSyntax, text_.substr(start));
    }
    if (digits == 0) {
      at_ = start;
      return marked ? Fail(ExpressionError::kSyntax, text_.substr(start)) : true;
    }
    power *= sign * value;
    // Powers from 1 to 12 are accepted, with either sign; 0 is an error and not a factor of 1.
    if (value == 0 || value > kMaxPower) return Fail(ExpressionError::kSyntax, text_.substr(start));
    return true;
  }

  // A maximal run of characters that are no separator, power mark or parenthesis.
  std::string_view NameRun() {
    const std::size_t start = at_;
    while (!AtEnd()) {
      const char c = text_[at_];
      // Digits do not end the run, so "m2" and "mmH2O" both come back whole and Factor decides
      // whether the digits are a power.
      if (c == ' ' || c == '/' || c == '*' || c == '.' || c == '-' || c == '^' || c == '(' ||
          c == ')' || LooksAt(kMiddleDot) || LooksAt(kTimesSign)) {
        break;
      }
      ++at_;
    }
    return text_.substr(start, at_ - start);
  }

  bool Factor(UnitMeaning& product, int sign, int& power_word, int depth) {
    if (AtEnd()) return Fail(ExpressionError::kSyntax, "");
    if (text_[at_] == '(') {
      const std::size_t start_of_group = at_;
      // Bounds the recursion between Factor and Product: eight nested groups are read and the
      // ninth "(" fails.
      if (depth >= kMaxDepth) return Fail(ExpressionError::kSyntax, text_.substr(at_));
      ++at_;
      SkipSpaces();
      // The group is gathered separately so that its power applies to all of it: in "kg/(m s)^2"
      // both m and s get 1 * -1 * 2 = -2.
      UnitMeaning group;
      if (!Product(group, depth + 1)) return false;
      SkipSpaces();
      if (AtEnd() || text_[at_] != ')') return Fail(ExpressionError::kSyntax, text_.substr(at_));
      ++at_;
      int power = 1;
      if (!Power(power, false)) return false;
      if (!MultiplyInto(product, group, sign * power * power_word)) {
        return Fail(ExpressionError::kSyntax, text_.substr(start_of_group));
      }
      return true;
    }
    const std::size_t start = at_;
    std::string_view run = NameRun();
    if (run.empty()) return Fail(ExpressionError::kSyntax, text_.substr(at_));
    // "sq ft", "cu in"
    for (const auto& [word, power] : kPowerWords) {
      // The word counts as a power only with a space after it. The factor that follows is then
      // read by a nested call, which gets the word's power through `inner`.
      if (run != word || AtEnd() || text_[at_] != ' ') continue;
      SkipSpaces();
      int inner = power;
      return Factor(product, sign, inner, depth);
    }
    // A word of two ("mm Hg", "US gal") read before its halves.
    if (!AtEnd() && text_[at_] == ' ') {
      const std::size_t after_space = at_;
      SkipSpaces();
      const std::string_view second = NameRun();
      const std::string joined = std::string(run) + " " + std::string(second);
      // The pair is looked up in its exact case only. If it is unknown, at_ goes back to the
      // space, which Separator then reads as multiplication.
      if (!second.empty() && !ReadingsOf(joined, false).empty()) {
        return Named(product, joined, sign * power_word);
      }
      at_ = after_space;
    }
    // A name directly before a "(", as in "m(s)", is an error and not a product.
    if (!AtEnd() && text_[at_] == '(') return Fail(ExpressionError::kSyntax, text_.substr(start));
    // Trailing digits are a power unless the table knows the whole run ("mmH2O").
    std::string_view name = run;
    if (ReadingsOf(run, false).empty() && ReadingsOf(run, true).empty()) {
      std::size_t cut = run.size();
      while (cut > 0 && IsDigit(run[cut - 1])) --cut;
      // Cuts only if something remains on both sides: "m2" becomes the name "m" with at_ moved
      // back to the "2" for Power to read. A run of digits alone stays whole and ends as an
      // unknown name.
      if (cut > 0 && cut < run.size()) {
        name = run.substr(0, cut);
        at_ = start + cut;
      }
    }
    int power = 1;
    if (!Power(power, true)) return false;
    return Named(product, name, sign * power * power_word);
  }

  bool Named(UnitMeaning& product, std::string_view name, int power) {
    // Exact case comes first, and case is ignored only if that finds nothing. So a correctly typed
    // symbol is never made ambiguous by others that differ from it in case.
    std::vector<Reading> readings = ReadingsOf(name, false);
    if (!readings.empty() && !AllSameSize(readings)) {
      for (const Reading& r : readings) result_.readings.push_back(r.spelling);
      return Fail(ExpressionError::kExactAmbiguous, name);
    }
    if (readings.empty()) {
      readings = ReadingsOf(name, true);
      if (readings.empty()) return Fail(ExpressionError::kUnknownName, name);
      const bool other_prefix = std::any_of(readings.begin(), readings.end(), [](const Reading& r) {
        return !r.other_prefix.empty();
      });
      // Folding must not change a size unnoticed: if the typed prefix is valid in its own right,
      // or the readings differ in size, the candidates are listed without repeats and the name is
      // refused.
      if (other_prefix || !AllSameSize(readings)) {
        const auto add = [&](const std::string& spelling) {
          if (std::find(result_.readings.begin(), result_.readings.end(), spelling) ==
              result_.readings.end()) {
            result_.readings.push_back(spelling);
          }
        };
        for (const Reading& r : readings) {
          add(r.spelling);
          if (!r.other_prefix.empty()) add(r.other_prefix);
        }
        return Fail(ExpressionError::kCaseAmbiguous, name);
      }
      result_.case_folded = true;
    }
    // All readings have the same size by now, so the first can stand for them; its symbols are the
    // ones that enter the factor list.
    const Reading& reading = readings.front();
    // A symbol marked ambiguous in the table is refused even when it is the only reading, and its
    // note is passed on to the caller.
    if (!reading.ambiguity.empty()) {
      result_.ambiguity = reading.ambiguity;
      return Fail(ExpressionError::kAmbiguousUnit, name);
    }
    if (!MultiplyInto(product, reading.meaning, power)) return Fail(ExpressionError::kSyntax, name);
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  ExpressionReading result_;
};

// In the order of Dimension::exponents, since DimensionText uses one index for both.
const char* const kBaseUnits[Dimension::kBaseCount] = {"m", "kg", "s", "K", "rad"};

}  // namespace

// Cross-multiplies because the fractions need not be in lowest terms: 1/2 and 5/10 compare as 10
// == 10. Different powers of pi can never make equal sizes, as the rest is rational.
bool SameSize(const UnitMeaning& a, const UnitMeaning& b) {
  return a.dimension == b.dimension && a.value.pi_power == b.value.pi_power &&
         a.value.numerator * b.value.denominator == b.value.numerator * a.value.denominator;
}

ExpressionReading ReadUnitExpression(std::string_view text) { return Parser(text).Run(); }

std::optional<std::string_view> UnitWordMeaning(std::string_view text) {
  // Goes through all words in exact case before ignoring case, so an exact match late in the table
  // wins over a folded one before it.
  for (const bool fold : {false, true}) {
    for (const UnitWord& word : kUnitWords) {
      if (Equal(text, word.word, fold)) return word.means;
    }
  }
  return std::nullopt;
}

// Looks for a name made of a known symbol and a known prefix which that symbol does not take, both
// in exact case. The first such pair in table order is returned.
std::optional<ForeignPrefix> SymbolWithForeignPrefix(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kUnitSymbols); ++i) {
    const UnitSymbol& s = kUnitSymbols[i];
    if (name.size() <= s.symbol.size() || !name.ends_with(s.symbol)) continue;
    const std::string_view head = name.substr(0, name.size() - s.symbol.size());
    for (const UnitPrefix& prefix : kUnitPrefixes) {
      if (head == prefix.symbol && !TakesPrefix(s, prefix)) {
        return ForeignPrefix{static_cast<int>(i), prefix.symbol};
      }
    }
  }
  return std::nullopt;
}

std::vector<int> CategoriesOfDimension(const Dimension& dimension) {
  std::vector<int> found;
  for (int c = 0; c < kCategoryCount; ++c) {
    if (kCategoryDimensions[c] == dimension) found.push_back(c);
  }
  return found;
}

UnitMeaning MeaningOf(int category, int unit) {
  UnitMeaning meaning{kCategoryDimensions[category], ExactValueOf(category, unit), {}};
  const ExpressionReading spelled = ReadUnitExpression(
      UnitCatalogue::Category(category).units[static_cast<std::size_t>(unit)].ascii);
  // The value always comes from the unit's definition. Its spelling only supplies the symbols, and
  // only if it reads to the same size; otherwise `factors` stays empty and the unit can be matched
  // by size alone.
  if (spelled.error == ExpressionError::kNone && SameSize(spelled.meaning, meaning)) {
    meaning.factors = spelled.meaning.factors;
  }
  return meaning;
}

std::optional<int> CatalogueUnitOf(int category, const UnitMeaning& meaning) {
  // Temperature and indices out of range end here, because the list below holds only the factor
  // categories.
  if (category < 0 || category >= kFactorCategoryCount) return std::nullopt;
  static const std::vector<std::vector<UnitMeaning>> catalogue = [] {
    std::vector<std::vector<UnitMeaning>> all(static_cast<std::size_t>(kFactorCategoryCount));
    for (int c = 0; c < kFactorCategoryCount; ++c) {
      for (int u = 0; u < kUnitCounts[c]; ++u)
        all[static_cast<std::size_t>(c)].push_back(MeaningOf(c, u));
    }
    return all;
  }();
  const std::vector<UnitMeaning>& units = catalogue[static_cast<std::size_t>(category)];
  std::optional<int> first;
  for (std::size_t u = 0; u < units.size(); ++u) {
    if (!SameSize(units[u], meaning)) continue;
    // Equal symbols beat equal size: P and g/cm･s are the same size, so size alone would return
    // whichever is listed first. That first unit of equal size is kept as the fallback.
    if (!meaning.factors.empty() && units[u].factors == meaning.factors) return static_cast<int>(u);
    if (!first) first = static_cast<int>(u);
  }
  return first;
}

// Does not compare dimensions, so the caller must pass two meanings of the same dimension for the
// factor to mean anything.
double DefinitionFactor(const UnitMeaning& from, const UnitMeaning& to) {
  return RoundToNearest({from.value.numerator * to.value.denominator,
                         from.value.denominator * to.value.numerator,
                         from.value.pi_power - to.value.pi_power});
}

std::string DimensionText(const Dimension& dimension) {
  std::string text;
  for (std::size_t i = 0; i < dimension.exponents.size(); ++i) {
    const int e = dimension.exponents[i];
    if (e == 0) continue;
    if (!text.empty()) text += ' ';
    text += kBaseUnits[i];
    if (e != 1) text.append(1, '^').append(std::to_string(e));
  }
  // With every exponent zero the text is "1". A pressure gives "m^-1 kg s^-2", in the order of
  // kBaseUnits and with no mark for a power of 1.
  return text.empty() ? "1" : text;
}

std::string SizeText(const UnitMeaning& meaning) {
  constexpr int kShownDigits = 21;
  return ExpansionOf(meaning.value, kShownDigits) + " " + DimensionText(meaning.dimension);
}

std::vector<std::string> FactorDefinitions(const UnitMeaning& meaning) {
  std::vector<std::string> lines;
  for (const UnitFactor& f : meaning.factors) {
    const UnitSymbol& s = kUnitSymbols[static_cast<std::size_t>(f.symbol)];
    std::string line = std::string(s.symbol) + " = " + std::string(s.definition);
    if (!s.source.empty()) line += " (" + std::string(s.source) + ")";
    // The line names the symbol without its prefix, so two entries that differ only in prefix,
    // such as mm and m, would otherwise print it twice.
    if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
  }
  return lines;
}

}  // namespace kanzaro

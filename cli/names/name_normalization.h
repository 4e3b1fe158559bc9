// The one step that makes a typed name comparable with the catalogue's.
#pragma once

#include <string>
#include <string_view>

namespace kanzaro::cli {

// `name` with its compatibility forms replaced by the plain ones, much as
// Unicode's compatibility normalisation does for the characters that occur in
// unit names: full-width ASCII and the ideographic space (ｋｍ, ／, （）),
// half-width katakana with their sound marks composed (ﾓｰﾒﾝﾄ, ﾊﾞ), superscript
// and subscript digits (m², H₂O), the CJK unit squares (㎞, ㎡), ℃ and ℉ (°C,
// °F), the Kelvin and micro signs, the division and fraction slashes. Beyond
// that, every middle dot (U+00B7, U+2219, U+22C5, U+30FB, U+FF65) becomes
// U+30FB, since the catalogue uses them as one multiplication sign, and so does
// the bullet U+2022; º (U+00BA) and ˚ (U+02DA), typed for the degree sign,
// become °. Case is
// left alone; bytes that are not UTF-8 pass unchanged.
std::string NormalizeName(std::string_view name);

// Whether `typed` and `name`, both normalised, differ at most in the case of
// ASCII letters. The prefixes m (milli) and M (mega) are told apart: a typed
// "m" matches only "m", a typed "M" matches "m" only in a name typed without
// lowercase letters ("KM", "MM") or as the capital of a lowercase word
// ("Mile"), so "mpa" and "mPa" never read as MPa.
bool TypedNameMatches(std::string_view typed, std::string_view name);

}  // namespace kanzaro::cli

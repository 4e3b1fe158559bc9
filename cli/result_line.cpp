// Result texts and failure lines for single conversions.
#include "cli/result_line.h"

namespace kanzaro::cli {

// Turns one value and a set of resolved unit indices into the text to print. AppendConversion
// fills a request, has ConvertUnits run it and appends either the result text or the words of
// FailureLine, leaving what the line already holds. FailureLine looks at the outcome first,
// because NoConversion has one wording whatever the failure code is.
std::string FailureLine(const ConversionResult& result) {
  if (result.Outcome == ConversionOutcome::NoConversion) {
    return "error: no conversion (unknown category or unit index)";
  }
  switch (result.FailureCode) {
    case kTypeMismatch:
      return "error: " + std::string(kTypeMismatchPrompt);  // the window's own words
    case kOverflow:
      return "error: overflow: the number or its result is beyond the double range";
    case kSubscriptOutOfRange:
      return "error: target unit index out of range";
    // A code without a wording of its own is printed as a number, so the line still tells such
    // failures apart.
    default:
      return "error: conversion failed (code " + std::to_string(result.FailureCode) + ")";
  }
}

bool AppendConversion(const ResolvedUnits& units, std::string_view value, std::string& line) {
  ConversionRequest request;
  request.CategoryIndex = units.category;
  request.SourceIndex = units.source;
  request.TargetIndex = units.target;
  request.InputText = value;
  request.DecimalSeparator = ".";
  const ConversionResult result = ConvertUnits(request);
  if (result.Outcome == ConversionOutcome::Converted) {
    line += result.ResultText;
    return true;
  }
  line += FailureLine(result);
  return false;
}

}  // namespace kanzaro::cli

// What the search reads from OCconfig.ini's [search] section.
#pragma once

#include <string>

struct SearchSettings {
  // Names matched and shown in Latin rather than in the interface language.
  bool useLatinNames = false;
  bool westernCulture = true;
  std::wstring cultureName;  // the sky culture's folder name
};

// useYourOwnLanguage: the interface language when missing or "true" or "on", else Latin.
// SkyCulture: western when missing or empty.
SearchSettings ReadSearchSettings();

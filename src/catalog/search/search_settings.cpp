/*
 * Fills SearchSettings from the own-language setting, negated into useLatinNames, and from the
 * sky-culture setting, which also fills cultureName.
 */
#include "src/catalog/search/search_settings.h"

#include "src/settings/name_settings.h"
#include "src/settings/startup_options.h"

SearchSettings ReadSearchSettings() {
  SearchSettings settings;
  settings.useLatinNames = !ReadUseOwnLanguage();
  settings.westernCulture = ReadSkyCultureSetting(settings.cultureName);
  return settings;
}

// Star names and the search's own language: on until OCconfig.ini says otherwise, over the
// values a technician writes by hand.
#include "src/settings/name_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "src/settings/ini_files.h"
#include "tests/settings/ini_fixture.h"

namespace {

// stored is written as both useYourOwnLanguage and showStarNames, with a blank before '='; nullopt
// writes a file with neither key.
struct NameSettingCase {
  std::optional<std::string> stored;  // none: no such key
  bool starNames;
  bool ownLanguage;
};

class NameSettingsTest : public IniTest {};

TEST_F(NameSettingsTest, OnWhenMissingElseByTheWordStored) {
  for (const NameSettingCase& c : {
           NameSettingCase{std::nullopt, true, true},
           NameSettingCase{"true", true, true},
           NameSettingCase{" On ", true, true},
           NameSettingCase{"YES", true, false},
           NameSettingCase{"false", false, false},
           NameSettingCase{"off", false, false},
           NameSettingCase{"", false, false},
       }) {
    // "YES" turns star names on but not the own language, and an empty value turns both off, so
    // the two readers accept different words.
    std::string file = "[search]\r\nSkyCulture=western\r\n[star_appearance]\r\nstarAbsMag=100\r\n";
    if (c.stored)
      file = "[search]\r\nuseYourOwnLanguage =" + *c.stored +
             "\r\n[star_appearance]\r\nshowStarNames =" + *c.stored + "\r\n";
    ASSERT_TRUE(WriteUserFile(ConsoleIniFile, file));
    const std::string stored = c.stored.value_or("(missing)");
    EXPECT_EQ(ReadShowStarNames(), c.starNames) << stored;
    EXPECT_EQ(ReadUseOwnLanguage(), c.ownLanguage) << stored;
  }
}

// No OCconfig.ini at all: both settings read as on.
TEST_F(NameSettingsTest, OnWithoutAFile) {
  EXPECT_TRUE(ReadShowStarNames());
  EXPECT_TRUE(ReadUseOwnLanguage());
}

}  // namespace

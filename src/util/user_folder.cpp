/*
 * Builds paths under the Orvenna folder inside APPDATA, and makes that folder when it does not yet
 * exist.
 */
#include "src/util/user_folder.h"

#include <array>

#include "platform/win/environment_api.h"
#include "platform/win/file_api.h"

namespace {
constexpr std::size_t AppDataCapacity = 513;
}

std::wstring PlanetariumUserFolder() {
  std::array<wchar_t, AppDataCapacity> appData{};
  DWORD length = GetEnvironmentVariableW(L"APPDATA", appData.data(), static_cast<DWORD>(appData.size()));
  // A value that does not fit makes GetEnvironmentVariableW return the size it needs, which is at
  // least the capacity; like a missing variable it then leaves "\Orvenna\" alone.
  if (length >= appData.size()) length = 0;
  return std::wstring(appData.data(), length) + L"\\Orvenna\\";
}

std::wstring PlanetariumUserFile(std::wstring_view name) {
  return PlanetariumUserFolder() + std::wstring(name);
}

void MakePlanetariumUserFolder() {
  const std::wstring folder = PlanetariumUserFolder();
  if (GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES)
    CreateDirectoryW(folder.c_str(), nullptr);
}

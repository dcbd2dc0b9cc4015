// A small text file's lines, read as the console reads text files: UTF-16LE by its byte-order
// mark, else UTF-8 when the whole file is UTF-8, else the system's code page. A file written in
// any of these reads the same characters.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// None when the file cannot be read or holds more than largest bytes. The lines come without
// their line ends and without a UTF-8 byte-order mark.
std::optional<std::vector<std::wstring>> ReadTextFileLines(const std::wstring& path, std::size_t largest);

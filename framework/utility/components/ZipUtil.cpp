/*
 * Empty bodies with unnamed parameters: the arguments are ignored and no file is touched.
 */
#include "framework/utility/components/ZipUtil.h"

void ZipUtil::Unzip(std::string_view, std::string_view) {}

void ZipUtil::Zip(std::string_view, const std::vector<std::string>&) {}

std::optional<std::string> ZipUtil::ZipDirectoryContents(std::string_view, std::string_view) {
  return std::nullopt;
}

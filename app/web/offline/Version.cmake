# Writes the offline worker (OUT) from its template (IN) with the build's name: a digest of the
# page's files (FILES, separated by |), so the worker changes, and its cache with it, whenever one of them does.
string(REPLACE "|" ";" files "${FILES}")
set(digests "")
foreach(file ${files})
  file(SHA256 "${file}" digest)
  string(APPEND digests "${digest}")
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING "${build}" 0 16 KNOCKLINE_BUILD)
configure_file("${IN}" "${OUT}" @ONLY)

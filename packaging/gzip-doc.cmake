# Writes IN to OUT compressed as Debian wants documentation and manual pages (gzip -9n: no
# name, no time, so the package's bytes depend on the sources only). A manual page's .TH
# footer gets the project's version, so that the version is written in one place only.
#   cmake -DIN=... -DOUT=...gz [-DVERSION=...] -P gzip-doc.cmake
file(READ ${IN} text)
if(DEFINED VERSION)
  string(REGEX REPLACE "(\n?\\.TH [^\n]*\"Kelvane )[0-9.]+\"" "\\1${VERSION}\"" text "${text}")
endif()
string(REGEX REPLACE "\\.gz$" "" plain ${OUT})
file(WRITE ${plain} "${text}")
execute_process(COMMAND gzip -9nf ${plain} COMMAND_ERROR_IS_FATAL ANY)

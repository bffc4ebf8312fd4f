# Writes the live panel's page files into a C++ source, each one a string:
#   cmake -DFOLDER=host/serve/page -DOUTPUT=page_files.cpp -P embed-page.cmake
# index.html becomes vorlan::serve::page::index_html, and so on.
file(GLOB files RELATIVE ${FOLDER} ${FOLDER}/*)
list(SORT files)
set(text "// Written by the build from the files of host/serve/page/.\n#include <cstddef>\n\nnamespace vorlan::serve::page {\n")
foreach(name IN LISTS files)
  file(READ ${FOLDER}/${name} content)
  string(FIND "${content}" ")PAGE\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${name} holds )PAGE\", which ends the string it is embedded in")
  endif()
  string(MAKE_C_IDENTIFIER ${name} symbol)
  string(APPEND text "extern const char ${symbol}[];\nconst char ${symbol}[] = R\"PAGE(${content})PAGE\";\n")
endforeach()
string(APPEND text "}  // namespace vorlan::serve::page\n")
file(WRITE ${OUTPUT}.new "${text}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)

# Builds every assets/**/*.xml and the pictures assets/art/*.svg into the program as a table of byte arrays sorted by relative
# path (see src/game/data/EmbeddedAssets.h). Run with -P, this same file writes that table.

if(CMAKE_SCRIPT_MODE_FILE)
  file(GLOB_RECURSE files RELATIVE ${ASSET_DIR} ${ASSET_DIR}/*.xml ${ASSET_DIR}/art/*.svg)
  list(SORT files)
  set(arrays "")
  set(entries "")
  set(index 0)
  foreach(file IN LISTS files)
    file(READ ${ASSET_DIR}/${file} hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR size "${digits} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    # A trailing zero keeps the array non-empty for an empty file.
    string(APPEND arrays "const unsigned char ASSET_${index}[] = {${bytes}0};\n")
    string(APPEND entries
      "    {\"${file}\", {reinterpret_cast<const char*>(ASSET_${index}), ${size}}},\n")
    math(EXPR index "${index} + 1")
  endforeach()
  if(index EQUAL 0)
    set(body "std::span<const EmbeddedAsset> GetEmbeddedAssets() { return {}; }\n")
  else()
    string(CONCAT body "namespace {\n\n${arrays}\nconst EmbeddedAsset ASSETS[] = {\n${entries}};\n\n} // namespace\n\n"
           "std::span<const EmbeddedAsset> GetEmbeddedAssets() { return ASSETS; }\n")
  endif()
  set(content "// Generated from assets/ at build time.\n#include \"game/data/EmbeddedAssets.h\"\n\n${body}")
  file(WRITE ${OUTPUT} "${content}")
  return()
endif()

set(STRATOVEX_ASSET_DIR ${CMAKE_SOURCE_DIR}/assets)
file(GLOB_RECURSE STRATOVEX_ASSET_FILES CONFIGURE_DEPENDS ${STRATOVEX_ASSET_DIR}/*.xml
     ${STRATOVEX_ASSET_DIR}/art/*.svg)
set(STRATOVEX_EMBEDDED_ASSETS ${CMAKE_BINARY_DIR}/generated/EmbeddedAssets.cpp)
add_custom_command(
  OUTPUT ${STRATOVEX_EMBEDDED_ASSETS}
  COMMAND ${CMAKE_COMMAND} -DASSET_DIR=${STRATOVEX_ASSET_DIR} -DOUTPUT=${STRATOVEX_EMBEDDED_ASSETS}
          -P ${CMAKE_CURRENT_LIST_FILE}
  DEPENDS ${STRATOVEX_ASSET_FILES} ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Embedding content files from assets/"
  VERBATIM)
target_sources(stratovex_game PRIVATE ${STRATOVEX_EMBEDDED_ASSETS})


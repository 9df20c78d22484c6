# Writes OUTPUT from WEB_DIR/workbench.html with every file it refers to put
# inline: each <link rel="stylesheet" href="F"> becomes a <style> element, each
# <script src="F"></script> a script element holding F, and the text
# @CORE_WASM_BASE64@ the module WASM in base64. A page opened from disk may
# load nothing else.

file(READ ${WEB_DIR}/workbench.html page)

string(REGEX MATCHALL "<link rel=\"stylesheet\" href=\"[^\"]+\">" links "${page}")
foreach(link IN LISTS links)
  string(REGEX REPLACE ".*href=\"([^\"]+)\".*" "\\1" name "${link}")
  file(READ ${WEB_DIR}/${name} content)
  string(REPLACE "${link}" "<style>\n${content}</style>" page "${page}")
endforeach()

string(REGEX MATCHALL "<script src=\"[^\"]+\"></script>" scripts "${page}")
foreach(script IN LISTS scripts)
  string(REGEX REPLACE ".*src=\"([^\"]+)\".*" "\\1" name "${script}")
  file(READ ${WEB_DIR}/${name} content)
  if(content MATCHES "</script")
    message(FATAL_ERROR "${name} holds </script, which would end its element early")
  endif()
  string(REPLACE "${script}" "<script>\n${content}</script>" page "${page}")
endforeach()

execute_process(COMMAND ${BASE64} -w 0 ${WASM} OUTPUT_VARIABLE wasm_base64 RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "base64 of ${WASM} failed")
endif()
string(REPLACE "@CORE_WASM_BASE64@" "${wasm_base64}" page "${page}")

file(WRITE ${OUTPUT} "${page}")

# Writes OUTPUT from WEB_DIR/workbench.html with every file it refers to put
# inline: each <link rel="stylesheet" href="F"> becomes a <style> element, the
# one <script type="module" ... src="F"></script> a module script of the same
# other attributes holding F and every script it imports, and the text
# @CORE_WASM_BASE64@ the module WASM in base64, and the text @EXAMPLE_OPTIONS@
# an <option> for each cursor file of EXAMPLES_DIR, its name the value and its
# text in the attribute data-cursor-file. A page opened from disk may load
# nothing else.
#
# The scripts are ES modules. Each import is one line
#     import { A, B } from './f.js';
# and each export a declaration marked `export` (const, let, class, function).
# In the one script every file keeps its own scope, as a function that returns
# what it exports, and comes after the files it imports; what it exports is
# bound to the same names in the script's scope, which a module script keeps
# off the page's global names.

cmake_policy(VERSION 3.20)

file(READ ${WEB_DIR}/workbench.html page)

string(REGEX MATCHALL "<link rel=\"stylesheet\" href=\"[^\"]+\">" links "${page}")
foreach(link IN LISTS links)
  string(REGEX REPLACE ".*href=\"([^\"]+)\".*" "\\1" name "${link}")
  file(READ ${WEB_DIR}/${name} content)
  string(REPLACE "${link}" "<style>\n${content}</style>" page "${page}")
endforeach()

set(name_pattern "[A-Za-z_$][A-Za-z0-9_$]*")

# Appends the script NAME to the global property workbench_script, after the
# scripts it imports, unless it is there already.
function(add_script name)
  get_property(added GLOBAL PROPERTY workbench_added)
  if(name IN_LIST added)
    return()
  endif()
  get_property(importing GLOBAL PROPERTY workbench_importing)
  if(name IN_LIST importing)
    message(FATAL_ERROR "${name} imports itself, through ${importing}")
  endif()
  set_property(GLOBAL APPEND PROPERTY workbench_importing ${name})
  file(READ ${WEB_DIR}/${name} content)
  if(content MATCHES "</script")
    message(FATAL_ERROR "${name} holds </script, which would end its element early")
  endif()
  set(content "\n${content}")

  set(import_pattern "\nimport { ([^}]+) } from '\\./([a-z_]+\\.js)';")
  string(REGEX MATCHALL "\nimport { [^}]+ } from '\\./[a-z_]+\\.js'" imports "${content}")
  foreach(import IN LISTS imports)
    string(REGEX REPLACE "\nimport { ([^}]+) } from '\\./([a-z_]+\\.js)'" "\\2" from "${import}")
    string(REGEX REPLACE "\nimport { ([^}]+) } from '\\./([a-z_]+\\.js)'" "\\1" names "${import}")
    add_script(${from})
    get_property(exported GLOBAL PROPERTY workbench_exports_${from})
    string(REPLACE ", " ";" names "${names}")
    foreach(imported IN LISTS names)
      if(NOT imported IN_LIST exported)
        message(FATAL_ERROR "${name} imports ${imported}, which ${from} does not export")
      endif()
    endforeach()
  endforeach()
  string(REGEX REPLACE "${import_pattern}" "" content "${content}")
  if(content MATCHES "\nimport[ {(]")
    message(FATAL_ERROR "${name} holds an import other than import { A, B } from './f.js';")
  endif()

  set(declaration "\nexport (const|let|class|function|async function) ")
  string(REGEX MATCHALL "${declaration}${name_pattern}" declarations "${content}")
  set(exports)
  get_property(all_exports GLOBAL PROPERTY workbench_all_exports)
  foreach(exported IN LISTS declarations)
    string(REGEX MATCH "${name_pattern}$" exported "${exported}")
    if(exported IN_LIST all_exports)
      message(FATAL_ERROR "${name} exports ${exported}, which another script exports too")
    endif()
    list(APPEND exports ${exported})
  endforeach()
  string(REGEX REPLACE "\nexport " "\n" content "${content}")
  if(content MATCHES "\nexport[ {*]")
    message(FATAL_ERROR "${name} exports other than by `export` before a declaration")
  endif()
  set_property(GLOBAL PROPERTY workbench_exports_${name} ${exports})
  set_property(GLOBAL APPEND PROPERTY workbench_all_exports ${exports})

  if(exports)
    string(REPLACE ";" ", " bound "${exports}")
    set(part "// ${name}\nconst { ${bound} } = (() => {${content}\nreturn { ${bound} };\n})();\n")
  else()
    set(part "// ${name}\n(() => {${content}\n})();\n")
  endif()
  set_property(GLOBAL APPEND_STRING PROPERTY workbench_script "${part}")
  set_property(GLOBAL APPEND PROPERTY workbench_added ${name})
  get_property(importing GLOBAL PROPERTY workbench_importing)
  list(REMOVE_ITEM importing ${name})
  set_property(GLOBAL PROPERTY workbench_importing ${importing})
endfunction()

string(REGEX MATCHALL "<script[^>]* src=\"[^\"]+\"></script>" scripts "${page}")
list(LENGTH scripts script_count)
if(NOT script_count EQUAL 1 OR NOT scripts MATCHES "^<script type=\"module\"[^>]* src=\"[^\"]+\"></script>$")
  message(FATAL_ERROR "workbench.html must load one script, <script type=\"module\" src=\"F\">")
endif()
string(REGEX REPLACE ".* src=\"([^\"]+)\".*" "\\1" entry "${scripts}")
string(REGEX REPLACE " src=\"[^\"]+\"></script>$" ">" opening "${scripts}")
add_script(${entry})
get_property(script GLOBAL PROPERTY workbench_script)
string(REPLACE "${scripts}" "${opening}\n${script}</script>" page "${page}")

file(GLOB examples ${EXAMPLES_DIR}/*.VEK)
list(SORT examples)
set(options "")
foreach(example IN LISTS examples)
  get_filename_component(name ${example} NAME_WE)
  file(READ ${example} text)
  string(REPLACE "\r" "&#13;" text "${text}")
  string(REPLACE "\n" "&#10;" text "${text}")
  string(APPEND options "          <option value=\"${name}\" data-cursor-file=\"${text}\">${name}</option>\n")
endforeach()
string(REPLACE "@EXAMPLE_OPTIONS@" "${options}" page "${page}")

execute_process(COMMAND ${BASE64} -w 0 ${WASM} OUTPUT_VARIABLE wasm_base64 RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "base64 of ${WASM} failed")
endif()
string(REPLACE "@CORE_WASM_BASE64@" "${wasm_base64}" page "${page}")

file(WRITE ${OUTPUT} "${page}")

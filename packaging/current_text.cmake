# The package texts that would go stale if typed: the number of answers of the default word list
# and the synopsis of nelvo-cli's commands, both asked of the built nelvo-cli, so the texts say
# what the program does. Run by the build (cmake -P):
#   -DCLI=<nelvo-cli> -DWORDS=<nelvo.cwl> -DIN=<page.in> -DOUT=<page> [-DVERSION=.. -DDATE=..]
# IN is configured with @NELVO_ANSWERS@ ("over 61,000"), @NELVO_CLI_SYNOPSIS@ (roff),
# @PROJECT_VERSION@ and @NELVO_RELEASE_DATE@.
cmake_minimum_required(VERSION 3.20)

# The sanitizer build's leak report would turn a clean exit into a failure here.
set(ENV{ASAN_OPTIONS} detect_leaks=0)

# "over N,000" for the answers of WORDS, counted as the program reads the list.
function(answer_count_text out)
  execute_process(COMMAND ${CLI} histogram ${WORDS} OUTPUT_VARIABLE histogram
                  RESULT_VARIABLE failed ERROR_QUIET)
  if(failed)
    message(FATAL_ERROR "nelvo-cli histogram ${WORDS} failed")
  endif()
  set(total 0)
  string(REGEX MATCHALL "[0-9]+ +[0-9]+" rows "${histogram}")
  foreach(row IN LISTS rows)
    string(REGEX REPLACE "^[0-9]+ +" "" count "${row}")
    math(EXPR total "${total} + ${count}")
  endforeach()
  if(total LESS 1000)
    set(${out} "${total}" PARENT_SCOPE)
    return()
  endif()
  math(EXPR thousands "${total} / 1000")
  set(${out} "over ${thousands},000" PARENT_SCOPE)
endfunction()

# One usage line of `nelvo-cli --help` as a roff synopsis line: options bold, the words that
# stand for a value (upper case) italic.
function(synopsis_line usage out)
  string(REPLACE "\\" "\\e" line "${usage}")
  # Words all in capitals (FILE, WxH, not A4 or Letter), then options, then the command.
  string(REGEX REPLACE "([A-Z]+(x[A-Z]+)?)([^a-zA-Z0-9]|$)" "\\\\fI\\1\\\\fR\\3" line "${line}")
  string(REGEX REPLACE "(--[a-z-]+)" "\\\\fB\\1\\\\fR" line "${line}")
  string(REGEX REPLACE "^([a-z]+)" "\\\\fBnelvo-cli \\1\\\\fR" line "${line}")
  string(REPLACE "-" "\\-" line "${line}")
  set(${out} "${line}\n.br" PARENT_SCOPE)
endfunction()

# The synopsis of every command as `nelvo-cli --help` lists it: a line of two spaces and a
# command starts a usage, a more deeply indented line continues it.
function(cli_synopsis out)
  execute_process(COMMAND ${CLI} --help OUTPUT_VARIABLE help RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "nelvo-cli --help failed")
  endif()
  # Brackets would bend CMake's lists; they come back at the end.
  string(REPLACE "[" "<(" help "${help}")
  string(REPLACE "]" ")>" help "${help}")
  string(REPLACE "\n" ";" lines "${help}")
  set(usages "")
  set(current "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^  [a-z]")
      if(current)
        list(APPEND usages "${current}")
      endif()
      string(STRIP "${line}" current)
    elseif(current AND line MATCHES "^    +[^ ]")
      string(STRIP "${line}" more)
      string(APPEND current " ${more}")
    elseif(current)
      list(APPEND usages "${current}")
      set(current "")
    endif()
  endforeach()
  set(synopsis "")
  foreach(usage IN LISTS usages)
    synopsis_line("${usage}" line)
    string(APPEND synopsis "${line}\n")
  endforeach()
  string(REPLACE "<(" "[" synopsis "${synopsis}")
  string(REPLACE ")>" "]" synopsis "${synopsis}")
  string(STRIP "${synopsis}" synopsis)
  set(${out} "${synopsis}" PARENT_SCOPE)
endfunction()

answer_count_text(NELVO_ANSWERS)
cli_synopsis(NELVO_CLI_SYNOPSIS)
set(PROJECT_VERSION "${VERSION}")
set(NELVO_RELEASE_DATE "${DATE}")
configure_file(${IN} ${OUT} @ONLY)

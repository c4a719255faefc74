# Writes OUTPUT, the bytes of INPUT as the items of a C++ braced list of char literals
# ('\x3b', '\x20', ...), so that a source can hold a file's text exactly as it is: every
# byte, carriage returns, quotes and backslashes among them, and no terminating NUL.
#   cmake -DINPUT=<file> -DOUTPUT=<file> -P embed_bytes.cmake
file(READ "${INPUT}" hex HEX)
if(hex STREQUAL "")
  message(FATAL_ERROR "${INPUT} is empty: a C++ array cannot hold no bytes")
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," items "${hex}")
# A line of the array for each line of the text.
string(REPLACE "'\\x0a'," "'\\x0a',\n" items "${items}")
file(WRITE "${OUTPUT}" "${items}\n")

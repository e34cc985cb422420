# Writes OUT: every character of the catalogue PO and of the string literals in the sources under SRC_DIR,
# plus printable ASCII, for subsetting the fonts to what the program can show.
set(text " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~♠♥♦♣♤♡♢♧…・「」『』（）　")
file(READ ${PO} po)
string(APPEND text "${po}")
file(GLOB_RECURSE files ${SRC_DIR}/*.cpp ${SRC_DIR}/*.h)
foreach(f ${files})
  file(STRINGS ${f} lines REGEX "\"" ENCODING UTF-8)
  foreach(l ${lines})
    string(APPEND text "${l}")
  endforeach()
endforeach()
file(WRITE ${OUT} "${text}")

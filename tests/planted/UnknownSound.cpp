// The app plays only the sounds the asset generator makes: a name it does
// not make does not compile.
#include "common/Sounds.h"

const char* const known = poker::sounds::kachi03;
const char* const unknown = poker::sounds::kachi99;

/*
 * Gives the abstract reply record its virtual destructor, defined once here.
 */
#include "playingcards/json/recvData/RecvDataBase.h"

namespace poker {

RecvDataBase::~RecvDataBase() = default;

}  // namespace poker

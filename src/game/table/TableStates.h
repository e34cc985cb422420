#pragma once

#include <string>

#include "playingcards/PokerGameEngine.h"

namespace poker::table_states {

// The engine waits for a seat's betting action or exchange.
inline bool isPlayState(const std::string& s) {
  return s == PokerGameEngine::STATE_WAIT_BETTING || s == PokerGameEngine::STATE_WAIT_CHANGE;
}

// A move has been played: the round goes on, or it has ended.
inline bool isMoveEndState(const std::string& s) {
  return isPlayState(s) || s == PokerGameEngine::STATE_ROUND_END || s == PokerGameEngine::STATE_GAME_END;
}

}  // namespace poker::table_states

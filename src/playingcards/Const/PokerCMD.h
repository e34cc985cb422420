/*
 * Holds the fixed words by which commands are told apart, as constants usable without an instance
 * of the struct. All the values differ, and a new one has to differ from them too, or two commands
 * would share a word. They are plain character pointers, so compare the text, for example through
 * std::string: == between two pointers compares addresses.
 */
#pragma once

namespace poker {

// The command names of the engine, as typed on the developer console.
struct PokerCMD {
  static constexpr const char* RECV_INIT = "init";
  static constexpr const char* RECV_NEW_GAME = "new_game";
  static constexpr const char* RECV_NEW_ROUND = "new_round";
  static constexpr const char* RECV_ANTE = "ante";
  static constexpr const char* RECV_BETTING_ACTION = "ba";
  static constexpr const char* RECV_CHANGE = "change";
  // Short form of "change". "cS", "cE" and "cP" begin with the same letter, so a command has to be
  // matched as a whole word, not by its beginning.
  static constexpr const char* RECV_CHANGE_SHORT = "c";
  static constexpr const char* RECV_GAME_SKIP = "gSkip";
  static constexpr const char* RECV_END = "end";
  static constexpr const char* CAN_SELECT = "cS";
  static constexpr const char* CAN_EXECUTE = "cE";
  static constexpr const char* CAN_PASS = "cP";
  static constexpr const char* GET_SELECTABLE_CARDS = "gSc";
  static constexpr const char* GET_NEXT_PLAYER_RANK = "gNPR";
  static constexpr const char* GET_PLAYERS_INFO = "gpi";
  static constexpr const char* SORT_SELECTED_CARDS_BY_DISCARD_SUIT = "sDs";
  static constexpr const char* EVALUATE_POKER_HAND = "eval";
  // Short form of "eval"; "end" and "error" start with this letter too.
  static constexpr const char* EVALUATE_POKER_HAND_SHORT = "e";
  static constexpr const char* EXPLAIN_SHOWDOWN = "showdown";
  static constexpr const char* RECV_SAVE = "save";
  static constexpr const char* RECV_LOAD = "load";
  static constexpr const char* PRINT = "print";
  static constexpr const char* PRINT_HAND = "hand";
  static constexpr const char* PRINT_TE = "te";
  static constexpr const char* PRINT_RECREATE_TE = "rte";
  static constexpr const char* GET_RULE = "getR";
  static constexpr const char* SET_RULE = "setR";
  static constexpr const char* RESET_RULE = "resetR";
  static constexpr const char* LIST_RULE = "listR";
  static constexpr const char* GET_SETTING = "getS";
  static constexpr const char* SET_SETTING = "setS";
  static constexpr const char* RESET_SETTING = "resetS";
  static constexpr const char* LIST_SETTING = "listS";
  static constexpr const char* GET_EXTRA = "getX";
  static constexpr const char* SET_EXTRA = "setX";
  static constexpr const char* RESET_EXTRA = "resetX";
  static constexpr const char* LIST_EXTRA = "listX";
  // These four words are the setting words with a c added: a match on the first four letters alone
  // would take "getSc" for "getS".
  static constexpr const char* GET_SCORE = "getSc";
  static constexpr const char* SET_SCORE = "setSc";
  static constexpr const char* RESET_SCORE = "resetSc";
  static constexpr const char* LIST_SCORE = "listSc";
  static constexpr const char* GET_CARD_SUITS_ORDERS = "gcso";
  // Named here but accepted by no engine: sending one gives the unrecognised-command reply.
  static constexpr const char* SEND_TURN = "turn";
  static constexpr const char* ERROR = "error";
  static constexpr const char* MESSAGE = "message";
  static constexpr const char* JSON = "json";
};

}  // namespace poker

# poker_embed(OUT_CPP SYMBOL INPUT): compiles INPUT into a C++ source defining
#   extern const unsigned char SYMBOL[]; extern const std::size_t SYMBOL_size;
function(poker_embed out_cpp symbol input)
  add_custom_command(
    OUTPUT ${out_cpp}
    COMMAND poker-embed ${input} ${symbol} ${out_cpp}
    DEPENDS poker-embed ${input}
    COMMENT "Embedding ${symbol}"
    VERBATIM)
endfunction()

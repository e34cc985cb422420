/*
 * Compiles a catalogue's plural rule into a flat list of nodes and evaluates it for a number.
 * parse() cuts the form count and the expression from the header line, ExpressionReader appends
 * the nodes, and index() runs eval() from the root. Malformed text yields no object at all, while
 * a result beyond the declared count falls back to form 0.
 */
#include "playingcards/gettext/PluralForms.h"

#include <cctype>
#include <string>

namespace poker {

namespace {

using Node = PluralForms::Node;
using Op = Node::Op;

// Recursive descent over the expression, building nodes bottom-up.
class ExpressionReader {
 public:
  ExpressionReader(std::string_view text, std::vector<Node>& nodes) : mText(text), mNodes(nodes) {}

  // The root node, or -1 when the text is not one whole expression.
  int read() {
    const int root = ternary(0);
    skipBlanks();
    // Leftover text is an error too: "n 1" reads n as a root but does not reach the end.
    return mFailed || mAt != mText.size() ? -1 : root;
  }

 private:
  void skipBlanks() {
    while (mAt < mText.size() && std::isspace(static_cast<unsigned char>(mText[mAt])))
      ++mAt;
  }
  // mAt moves past the token only on a match; blanks before it are skipped either way.
  bool take(std::string_view token) {
    skipBlanks();
    if (mText.substr(mAt, token.size()) != token) return false;
    mAt += token.size();
    return true;
  }
  int add(Op op, int a = -1, int b = -1, int c = -1, std::uint64_t value = 0) {
    // Children are named by index, so the vector may grow while the tree is built. A failure is
    // permanent: later calls add nothing, and the -1 they return is never evaluated because read()
    // reports -1 as well.
    if (mNodes.size() >= PluralForms::MAX_NODES) mFailed = true;
    if (mFailed) return -1;
    mNodes.push_back(Node{op, value, a, b, c});
    return static_cast<int>(mNodes.size()) - 1;
  }
  bool tooDeep(int depth) {
    // Bounds the recursion on nested input. One pair of parentheses costs 7 levels, six through
    // binary() and one back into ternary().
    if (depth > PluralForms::MAX_DEPTH) mFailed = true;
    return mFailed;
  }

  int ternary(int depth) {
    if (tooDeep(depth)) return -1;
    const int condition = binary(0, depth);
    if (!take("?")) return condition;
    const int yes = ternary(depth + 1);
    if (!take(":")) {
      mFailed = true;
      return -1;
    }
    // The last branch is read as a ternary again, so "n==1 ? 0 : n==2 ? 1 : 2" nests its second
    // test in the first one's else part.
    const int no = ternary(depth + 1);
    return add(Op::IF, condition, yes, no);
  }

  // Levels from the loosest: || && (== !=) (< <= > >=) (+ -) (* / %).
  int binary(int level, int depth) {
    if (tooDeep(depth)) return -1;
    struct Token {
      std::string_view text;
      Op op;
    };
    static const std::vector<std::vector<Token>> LEVELS = {
        {{"||", Op::OR}},
        {{"&&", Op::AND}},
        {{"==", Op::EQ}, {"!=", Op::NE}},
        {{"<=", Op::LE}, {">=", Op::GE}, {"<", Op::LT}, {">", Op::GT}},
        {{"+", Op::ADD}, {"-", Op::SUB}},
        {{"*", Op::MUL}, {"/", Op::DIV}, {"%", Op::MOD}},
    };
    if (level == static_cast<int>(LEVELS.size())) return unary(depth);
    int left = binary(level + 1, depth + 1);
    // Folding into left makes operators of one level group from the left: "8 - 3 - 2" becomes (8 -
    // 3) - 2, which is 3.
    for (;;) {
      const Token* found = nullptr;
      for (const Token& t : LEVELS[level]) {
        // "!=" is not "!" and "<=" is not "<": the longer tokens come first.
        if (take(t.text)) {
          found = &t;
          break;
        }
      }
      if (!found || mFailed) return left;
      const int right = binary(level + 1, depth + 1);
      left = add(found->op, left, right);
    }
  }

  int unary(int depth) {
    if (tooDeep(depth)) return -1;
    skipBlanks();
    if (mAt < mText.size() && mText[mAt] == '!' && mText.substr(mAt, 2) != "!=") {
      ++mAt;
      return add(Op::NOT, unary(depth + 1));
    }
    if (take("(")) {
      const int inner = ternary(depth + 1);
      if (!take(")")) mFailed = true;
      return inner;
    }
    if (take("n")) return add(Op::N);
    skipBlanks();
    std::uint64_t value = 0;
    std::size_t digits = 0;
    // Eighteen digits always fit in 64 bits; a nineteenth is left unread and fails the test below.
    while (mAt < mText.size() && std::isdigit(static_cast<unsigned char>(mText[mAt])) && digits < 18) {
      value = value * 10 + static_cast<std::uint64_t>(mText[mAt] - '0');
      ++mAt;
      ++digits;
    }
    if (digits == 0 || (mAt < mText.size() && std::isdigit(static_cast<unsigned char>(mText[mAt])))) {
      mFailed = true;
      return -1;
    }
    return add(Op::NUMBER, -1, -1, -1, value);
  }

  std::string_view mText;
  std::vector<Node>& mNodes;
  std::size_t mAt = 0;
  bool mFailed = false;
};

// The text of "name=" up to the next ";" (or the end), or nothing.
std::optional<std::string_view> field(std::string_view header, std::string_view name) {
  for (std::size_t at = header.find(name); at != std::string_view::npos; at = header.find(name, at + 1)) {
    std::size_t p = at + name.size();
    while (p < header.size() && header[p] == ' ')
      ++p;
    // "plural" is also found inside "nplurals", but there an "s" follows instead of "=", so the
    // search moves on to the real field.
    if (p >= header.size() || header[p] != '=') continue;
    const std::size_t end = header.find(';', p + 1);
    return header.substr(p + 1, end == std::string_view::npos ? std::string_view::npos : end - p - 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<PluralForms> PluralForms::parse(std::string_view header) {
  const auto count = field(header, "nplurals");
  const auto plural = field(header, "plural");
  if (!count || !plural) return std::nullopt;
  std::size_t forms = 0;
  bool digits = false;
  for (char ch : *count) {
    if (ch == ' ') continue;
    // Testing forms before it is multiplied stops a long run of digits from overflowing it.
    if (!std::isdigit(static_cast<unsigned char>(ch)) || forms > MAX_FORMS) return std::nullopt;
    forms = forms * 10 + static_cast<std::size_t>(ch - '0');
    digits = true;
  }
  if (!digits || forms < 1 || forms > MAX_FORMS) return std::nullopt;
  PluralForms out;
  out.mCount = forms;
  out.mRoot = ExpressionReader(*plural, out.mNodes).read();
  if (out.mRoot < 0) return std::nullopt;
  return out;
}

std::size_t PluralForms::index(std::uint64_t n) const {
  if (mRoot < 0) return 0;
  const std::uint64_t form = eval(mRoot, n);
  // With two forms and the rule "n != 1", 5 gives form 1 and 1 gives form 0.
  return form < mCount ? static_cast<std::size_t>(form) : 0;
}

std::uint64_t PluralForms::eval(int node, std::uint64_t n) const {
  // Operands always come before their node, so the walk ends; it is no
  // deeper than the MAX_NODES the expression may have.
  const Node& x = mNodes[static_cast<std::size_t>(node)];
  // Operands are evaluated on demand, so AND, OR and IF walk only the branches they need.
  const auto a = [&] { return eval(x.a, n); };
  const auto b = [&] { return eval(x.b, n); };
  switch (x.op) {
    case Op::NUMBER:
      return x.value;
    case Op::N:
      return n;
    case Op::NOT:
      return a() == 0;
    case Op::MUL:
      return a() * b();
    case Op::DIV: {
      // The divisor is evaluated first, and zero gives 0 here and in MOD, since dividing by it
      // would be undefined.
      const std::uint64_t d = b();
      return d == 0 ? 0 : a() / d;
    }
    case Op::MOD: {
      const std::uint64_t d = b();
      return d == 0 ? 0 : a() % d;
    }
    case Op::ADD:
      return a() + b();
    case Op::SUB:
      // Unsigned, so 0 - 1 wraps to the largest value; as a final result index() turns that into
      // form 0.
      return a() - b();
    case Op::LT:
      return a() < b();
    case Op::LE:
      return a() <= b();
    case Op::GT:
      return a() > b();
    case Op::GE:
      return a() >= b();
    case Op::EQ:
      return a() == b();
    case Op::NE:
      return a() != b();
    case Op::AND:
      return a() != 0 && b() != 0;
    case Op::OR:
      return a() != 0 || b() != 0;
    case Op::IF:
      return a() != 0 ? b() : eval(x.c, n);
  }
  return 0;
}

}  // namespace poker

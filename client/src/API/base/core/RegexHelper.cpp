#include "core/RegexHelper.h"

#include <stdexcept>

void RegexHelper::Free::operator()(regex_t* expression) const {
    ::regfree(expression);
    delete expression;
}

RegexHelper::RegexHelper(const std::string& pattern, int flags) {
    auto compiled = std::make_unique<regex_t>();
    if (::regcomp(compiled.get(), pattern.c_str(), flags) != 0) {
        throw std::runtime_error("Failed to compile the regular expression.");
    }
    expression_.reset(compiled.release());
}

RegexHelper::~RegexHelper() = default;

namespace {

// The run covers the whole text, bytes after a NUL included (REG_STARTEND): a text is never
// judged by its part before a NUL byte.
int Run(const regex_t& expression, const std::string& text, std::size_t n, regmatch_t* slots) {
    slots[0].rm_so = 0;
    slots[0].rm_eo = static_cast<regoff_t>(text.size());
    return ::regexec(&expression, text.c_str(), n, slots, REG_STARTEND);
}

}  // namespace

bool RegexHelper::matches(const std::string& text) const {
    regmatch_t whole{};
    return Run(*expression_, text, 0, &whole) != REG_NOMATCH;
}

std::vector<std::string> RegexHelper::getMatches(const std::string& text, unsigned int n) const {
    std::vector<std::string> result;
    if (n == 0) {
        return result;
    }
    // A run that fails for any other reason also yields nothing.
    std::vector<regmatch_t> slots(n, regmatch_t{-1, -1});
    if (Run(*expression_, text, n, slots.data()) != 0) {
        return result;
    }
    for (const regmatch_t& slot : slots) {
        if (slot.rm_so < 0 || slot.rm_eo < 0) {
            break;
        }
        result.push_back(text.substr(static_cast<std::string::size_type>(slot.rm_so),
                                     static_cast<std::string::size_type>(slot.rm_eo - slot.rm_so)));
    }
    return result;
}

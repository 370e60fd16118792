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

bool RegexHelper::matches(const std::string& text) const {
    return ::regexec(expression_.get(), text.c_str(), 0, nullptr, 0) != REG_NOMATCH;
}

std::vector<std::string> RegexHelper::getMatches(const std::string& text, unsigned int n) const {
    std::vector<std::string> result;
    if (n == 0) {
        return result;
    }
    // Slots start unset, so a run that fails for any other reason also yields nothing.
    std::vector<regmatch_t> slots(n, regmatch_t{-1, -1});
    if (::regexec(expression_.get(), text.c_str(), n, slots.data(), 0) == REG_NOMATCH) {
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

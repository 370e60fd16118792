#pragma once
// One compiled POSIX regular expression, run over the whole text: a NUL byte in it is one more
// character (which no bracket of letters or digits matches), not the text's end.

#include <regex.h>

#include <memory>
#include <string>
#include <vector>

class RegexHelper {
public:
    // Compiles `pattern` with the POSIX flags `flags` (REG_EXTENDED | REG_ICASE, for example).
    // Throws std::runtime_error "Failed to compile the regular expression." when it does not compile.
    RegexHelper(const std::string& pattern, int flags);
    RegexHelper(const RegexHelper&) = delete;
    RegexHelper& operator=(const RegexHelper&) = delete;
    ~RegexHelper();

    // True unless the expression reports no match (any other failure of the run counts as a match).
    bool matches(const std::string& text) const;

    // The whole match, then group 1, 2 and so on, at most n texts, stopping at the first group
    // that took no part. Empty when the text does not match or n is 0.
    std::vector<std::string> getMatches(const std::string& text, unsigned int n) const;

private:
    struct Free {
        void operator()(regex_t* expression) const;
    };
    std::unique_ptr<regex_t, Free> expression_;
};

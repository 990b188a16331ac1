#pragma once
// Run-time failures of the program's own code.
//
// Computations fail loudly instead of producing inf, NaN or undefined
// behaviour: a zero divisor, an overflow or a bad conversion throws a
// RuntimeError.  Regions that must go on after a failing step (display code,
// best-effort preparation) wrap each step in tryStep().
//
// EndProgram is not a std::exception on purpose: "ignore every error"
// regions must never swallow the end of the program.

#include <exception>
#include <stdexcept>
#include <string>

namespace q {

enum class ErrorKind {
    DivisionByZero,
    Overflow,
    TypeMismatch,
    InvalidProperty,
    InvalidValue,
    FileError,
    DialogCancelled,
    PrinterError,
    IndexOutOfRange,
};

const char* errorKindName(ErrorKind kind);

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(ErrorKind kind, const std::string& what);
    ErrorKind kind() const { return kind_; }
    // The reason alone, without the kind's name that what() begins with.
    const std::string& reason() const { return reason_; }

private:
    ErrorKind kind_;
    std::string reason_;
};

// Thrown to end the program at once (after the quit confirmation, the
// start-up refusal, ...).  Caught only by the main loop or a test harness.
struct EndProgram {
    int exitCode = 0;
};

// Runs fn; a RuntimeError or std::exception is swallowed and reported as
// false.  EndProgram and test-harness signals pass through.  A template, so
// that the step is called directly (display code runs thousands of them).
template <class Fn>
bool tryStep(Fn&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception&) {  // RuntimeError included
        return false;
    }
}

}  // namespace q

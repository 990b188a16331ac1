/*
 * Maps each ErrorKind to its display name and builds a RuntimeError whose what() reads "Kind:
 * reason", or only the kind name when the reason is empty; reason() keeps the reason alone.
 */
#include "platform/errors.h"

namespace q {

const char* errorKindName(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::DivisionByZero: return "Division by zero";
        case ErrorKind::Overflow: return "Overflow";
        case ErrorKind::TypeMismatch: return "Type mismatch";
        case ErrorKind::InvalidProperty: return "Invalid property";
        case ErrorKind::InvalidValue: return "Invalid value";
        case ErrorKind::FileError: return "File error";
        case ErrorKind::DialogCancelled: return "Cancelled";
        case ErrorKind::PrinterError: return "Printer error";
        case ErrorKind::IndexOutOfRange: return "Index out of range";
    }
    // Reached only for a value outside the enumerators.
    return "Error";
}

RuntimeError::RuntimeError(ErrorKind kind, const std::string& what)
    : std::runtime_error(std::string(errorKindName(kind)) + (what.empty() ? "" : ": " + what)),
      kind_(kind),
      reason_(what) {}

}  // namespace q

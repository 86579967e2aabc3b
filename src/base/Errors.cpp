/*
 * Reads an error's message by rethrowing it, as an exception_ptr gives no direct access.
 */
#include "base/Errors.h"

std::string MessageOf(const std::exception_ptr& error) {
    // Rethrowing a null pointer is undefined behaviour, so it is ruled out first.
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    } catch (...) {
        return "Unknown error";
    }
}

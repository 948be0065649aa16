/*
 * Turns a stored exception into log text by rethrowing and catching it.
 */
#include "engine/routine/ExceptionText.h"

namespace engine::detail {

std::string ExceptionText(const std::exception_ptr& error) {
    try {
        // The pointer must not be null: rethrowing null is undefined.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace engine::detail

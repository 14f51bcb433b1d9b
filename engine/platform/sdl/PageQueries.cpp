/*
 * The page's exported call runs one process-wide answerer, set beforehand through
 * answerPageQueries, and returns its text as a C string.
 */
#include "engine/platform/sdl/PageQueries.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

namespace {

std::function<std::string(const std::string&)>& answerer() {
    static std::function<std::string(const std::string&)> answer;
    return answer;
}

}  // namespace

void answerPageQueries(std::function<std::string(const std::string&)> answer) { answerer() = std::move(answer); }

// The answer stays valid until the next question.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zorvik_query(const char* question) {
    // Static, because the caller reads this buffer after the function has returned.
    static std::string answer;
    // Calling an empty std::function would throw, so a question asked before registration gets an
    // empty text.
    answer = answerer() ? answerer()(question) : std::string();
    return answer.c_str();
}

#else

void answerPageQueries(std::function<std::string(const std::string&)>) {}

#endif

}  // namespace engine

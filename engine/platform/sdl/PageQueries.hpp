#pragma once
// In a browser the page, and the tests that drive it, may ask the running game a question as a
// text and get a text back: zorvikQuery(TEXT) in the page's script. Elsewhere there is no page,
// and the answerer is dropped.
#include <functional>
#include <string>

namespace engine {

void answerPageQueries(std::function<std::string(const std::string&)> answer);

}  // namespace engine

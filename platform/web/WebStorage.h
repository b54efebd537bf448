#pragma once
// The data folder in the browser: a folder of Emscripten's file system kept in the page's
// IndexedDB. mount() loads what the last visit stored, asynchronously, then calls the
// exported zg_web_start(), so the game starts on the saved progress. store() copies the folder
// back, asynchronously (a request while one runs is done when it ends).
// What a closed tab can lose: the writes of the frames whose copy had not finished, normally the
// last frame or two; a copy is one IndexedDB transaction, so the file and its log never arrive
// half-written.
#include <string>

namespace zg::web {

void mountStorage(const std::string& folder);
void storeStorage();

}  // namespace zg::web

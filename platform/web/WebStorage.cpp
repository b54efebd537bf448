/*
 * Forwards both storage calls to the page's script library, the folder as a C string.
 */
#include "platform/web/WebStorage.h"

extern "C" {  // platform/web/library.js
void zg_storage_mount(const char* path);
void zg_storage_store();
}

namespace zg::web {

void mountStorage(const std::string& folder) { zg_storage_mount(folder.c_str()); }
void storeStorage() { zg_storage_store(); }

}  // namespace zg::web

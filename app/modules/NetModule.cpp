// The network module: HTTP on libcurl, opened at a run's first request.
#include "platform/curl/CurlHttpClient.h"

extern "C" zg::HttpClient* zg_make_http_client() { return new zg::CurlHttpClient(); }

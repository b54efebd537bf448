#pragma once
// A real HTTP server on 127.0.0.1 and a free port for the cross-promotion tests: each path
// answers with a status and a body, optionally after a delay, or cut short (a Content-Length
// larger than what is sent). Counts the requests per path. Runs on its own thread; stops with
// the object.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

namespace zg::test {

struct Route {
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    double delaySeconds = 0;
    bool truncated = false;  // announces body.size() * 2 bytes, sends body, closes
    int failFirst = 0;       // the first N requests get a 503
};

class PromoServer {
public:
    PromoServer() {
        server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            Route route;
            {
                std::lock_guard<std::mutex> l(lock_);
                ++hits_[req.path];
                auto it = routes_.find(req.path);
                if (it == routes_.end()) {
                    res.status = 404;
                    res.set_content("not found", "text/plain");
                    return;
                }
                route = it->second;
                if (hits_[req.path] <= route.failFirst) {
                    res.status = 503;
                    res.set_content("busy", "text/plain");
                    return;
                }
            }
            if (route.delaySeconds > 0)
                std::this_thread::sleep_for(std::chrono::duration<double>(route.delaySeconds));
            res.status = route.status;
            if (route.contentType == "redirect") {
                res.set_redirect(route.body);
                return;
            }
            if (!route.truncated) {
                res.set_content(route.body, route.contentType);
                return;
            }
            const std::string body = route.body;
            res.set_content_provider(body.size() * 2, route.contentType,
                                     [body](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset == 0) sink.write(body.data(), body.size());
                                         return false;  // closes the connection early
                                     });
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~PromoServer() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    // A redirect from `path` to `target` (a full address).
    void redirect(const std::string& path, const std::string& target) {
        Route r;
        r.status = 302;
        r.body = target;
        r.contentType = "redirect";
        set(path, std::move(r));
    }
    void set(const std::string& path, Route r) {
        std::lock_guard<std::mutex> l(lock_);
        routes_[path] = std::move(r);
    }
    void setFile(const std::string& path, const std::filesystem::path& file,
                 const std::string& type) {
        std::ifstream in(file, std::ios::binary);
        Route r;
        r.body.assign(std::istreambuf_iterator<char>(in), {});
        r.contentType = type;
        set(path, std::move(r));
    }
    int hits(const std::string& path) const {
        std::lock_guard<std::mutex> l(lock_);
        auto it = hits_.find(path);
        return it == hits_.end() ? 0 : it->second;
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int port() const { return port_; }

    // A port on 127.0.0.1 where nothing listens (bound once, then released).
    static int closedPort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        int port = 0;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
        ::close(fd);
        return port;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex lock_;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> hits_;
};

inline std::filesystem::path promoSample(const std::string& name) {
    return std::filesystem::path(ZG_SOURCE_DIR) / "tests/data/crosspromo" / name;
}

}  // namespace zg::test

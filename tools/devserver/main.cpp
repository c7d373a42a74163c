// brindo-devserver: a development backend for the game on https://127.0.0.1.
// Prints "brindo-devserver listening on https://127.0.0.1:<port>" once it
// accepts connections, and stops on SIGINT or SIGTERM: at once when no
// request is running, otherwise within a second.
#include "DevServer.h"
#include "DevServerOptions.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <pthread.h>
#include <thread>

namespace {

// How long a stop waits for the requests still running.
constexpr std::chrono::milliseconds STOP_GRACE{1000};

devserver::DevServerOptions Defaults()
{
    devserver::DevServerOptions defaults;
    defaults.dataDirectory = BRINDO_DEVSERVER_DATA;
    defaults.videosDirectory = BRINDO_DEVSERVER_VIDEOS;
    defaults.certPath = BRINDO_DEVSERVER_CERT_DIR "/dev-cert.pem";
    defaults.keyPath = BRINDO_DEVSERVER_CERT_DIR "/dev-key.pem";
    return defaults;
}

} // namespace

int main(int argc, char** argv)
{
    const devserver::ParsedOptions parsed = devserver::ParseOptions(argc, argv, Defaults());
    if (!parsed.options) {
        std::fputs((parsed.message + "\n").c_str(), parsed.message.starts_with("usage") ? stdout : stderr);
        return parsed.message.starts_with("usage") ? 0 : 2;
    }
    // The stop signals are taken by one thread; every other thread (the server's too) has them blocked.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    devserver::DevServer server(*parsed.options);
    if (!server.Error().empty()) {
        std::fprintf(stderr, "brindo-devserver: %s\n", server.Error().c_str());
        return 1;
    }
    const int port = server.Bind();
    if (port < 0) {
        std::fprintf(stderr, "brindo-devserver: cannot listen on 127.0.0.1:%d\n", parsed.options->port);
        return 1;
    }
    std::thread stopper([&server, &stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        if (!server.Stop(STOP_GRACE)) {
            // Clients still sending their request would hold the server for as long as they like.
            std::fputs("brindo-devserver: stopped with requests still arriving\n", stderr);
            std::_Exit(0);
        }
    });
    std::printf("brindo-devserver listening on https://127.0.0.1:%d\n", port);
    std::fflush(stdout);
    server.Run();
    // Run can also end on its own; wake the stopper so it can be joined.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return 0;
}

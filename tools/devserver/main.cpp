// brindo-devserver: a development backend for the game on https://127.0.0.1.
// Prints "brindo-devserver listening on https://127.0.0.1:<port>" once it
// accepts connections, and stops cleanly on SIGINT or SIGTERM.
#include "DevServer.h"
#include "DevServerOptions.h"

#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <thread>

namespace {

devserver::DevServerOptions Defaults()
{
    devserver::DevServerOptions defaults;
    defaults.dataDirectory = BRINDO_DEVSERVER_DATA;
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
        server.Stop();
    });
    std::printf("brindo-devserver listening on https://127.0.0.1:%d\n", port);
    std::fflush(stdout);
    server.Run();
    // Run can also end on its own; wake the stopper so it can be joined.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return 0;
}

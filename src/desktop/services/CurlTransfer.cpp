/*
 * Runs one libcurl transfer on the calling thread in such a way that a stop token can end it. The
 * constructor sets the common options, the caller adds its own, and Perform drives the handle
 * through a multi loop, because that loop's wait can be woken from another thread.
 */
#include "desktop/services/CurlTransfer.h"

#include <sys/socket.h>

#include "base/ScopeExit.h"
#include "engine/app/Application.h"
#include "engine/tasks/Worker.h"

namespace Desktop {
namespace {

constexpr int PollMilliseconds = 1000;

/// Also looked at while the library waits within a step, as for the server's last word on a mail.
int AbortIfStopped(void* token, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::stop_token*>(token)->stop_requested() ? 1 : 0;
}

// Couples a libcurl resource with the function that frees it, so that a later throw cannot leak
// it.
template <class T, class Result>
auto Own(T* resource, Result (*release)(T*)) {
    if (!resource) throw CurlError("The network library could not start.");
    return std::unique_ptr<T, Result (*)(T*)>(resource, release);
}

}  // namespace

CurlTransfer::CurlTransfer(const char* protocol, const std::string& url, const std::string& caFile,
                           int timeoutMilliseconds)
    : _transfer(Own(curl_easy_init(), curl_easy_cleanup)) {
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, protocol);
    Set(CURLOPT_FOLLOWLOCATION, 0L);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) Set(CURLOPT_CAINFO, caFile.c_str());
    if (timeoutMilliseconds != NoTimeout) Set(CURLOPT_TIMEOUT_MS, long{timeoutMilliseconds});
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // or a name look-up that hangs would hold up the app's exit
}

void CurlTransfer::SetList(CURLoption option, const std::vector<std::string>& items) {
    curl_slist* list = nullptr;
    for (const std::string& item : items) list = curl_slist_append(list, item.c_str());
    // libcurl keeps only the pointer, so the list must live as long as the handle: _lists is
    // declared before _transfer and thus destroyed after it. With no items the list is null, and
    // Own throws.
    _lists.push_back(Own(list, curl_slist_free_all));
    Set(option, list);
}

int CurlTransfer::Perform(const std::stop_token& token) {
    const Worker::Request inFlight;
    const auto loop = Own(curl_multi_init(), curl_multi_cleanup);
    Set(CURLOPT_XFERINFOFUNCTION, AbortIfStopped);
    Set(CURLOPT_XFERINFODATA, &token);
    // libcurl calls the progress function only while this is 0.
    Set(CURLOPT_NOPROGRESS, 0L);
    curl_multi_add_handle(loop.get(), _transfer.get());
    // Runs on return and on a throw alike. It is declared after the loop and before the wake-up
    // callback, so the callback is gone first and the loop is still there for the removal.
    const ScopeExit detach([&] {
        Sever();
        curl_multi_remove_handle(loop.get(), _transfer.get());
        curl_easy_setopt(_transfer.get(), CURLOPT_NOPROGRESS, 1L);  // the token is the caller's
    });
    const std::stop_callback wake(token, [&] { curl_multi_wakeup(loop.get()); });

    while (!token.stop_requested()) {
        int count = 0;
        CURLMcode result = curl_multi_perform(loop.get(), &count);
        // A message comes only once the transfer is over, well or badly, and Check throws in the
        // second case.
        if (const CURLMsg* end = curl_multi_info_read(loop.get(), &count)) {
            Check(end->data.result);
            return Status();
        }
        // Returns early when a socket is ready or the token wakes the loop.
        if (result == CURLM_OK) result = curl_multi_poll(loop.get(), nullptr, 0, PollMilliseconds, nullptr);
        if (result != CURLM_OK) throw CurlError(curl_multi_strerror(result));
    }
    // The error below has the code that libcurl gives when AbortIfStopped ends a step, so callers
    // see the same code either way.
    const bool isQuitting = Application::ExitToken().stop_requested();
    throw CurlError(isQuitting ? "The app is quitting." : "The transfer was ended before its answer came.",
                    CURLE_ABORTED_BY_CALLBACK);
}

void CurlTransfer::Sever() {
    curl_socket_t socket = CURL_SOCKET_BAD;
    curl_easy_getinfo(_transfer.get(), CURLINFO_ACTIVESOCKET, &socket);
    if (socket != CURL_SOCKET_BAD) shutdown(socket, SHUT_RDWR);
}

int CurlTransfer::Status() const {
    long status = 0;
    curl_easy_getinfo(_transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

void CurlTransfer::Check(CURLcode result) {
    if (result != CURLE_OK) throw CurlError(curl_easy_strerror(result), result);
}

}  // namespace Desktop

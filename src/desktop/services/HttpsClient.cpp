#include "desktop/services/HttpsClient.h"

#include <array>
#include <memory>
#include <utility>

#include <curl/curl.h>

#include "base/ScopeExit.h"
#include "engine/app/Application.h"
#include "engine/tasks/Worker.h"

namespace Desktop {

using namespace Platform;

namespace {

constexpr std::size_t LongestAnswer = 1 << 20;
constexpr int PollMilliseconds = 1000;

template <class T, class Result>
auto Own(T* resource, Result (*release)(T*)) {
    if (!resource) throw HttpsError("The HTTPS library could not start.");
    return std::unique_ptr<T, Result (*)(T*)>(resource, release);
}

template <class Value>
void SetOption(CURL* transfer, CURLoption option, Value value) {
    const CURLcode result = curl_easy_setopt(transfer, option, value);
    if (result != CURLE_OK) throw HttpsError(curl_easy_strerror(result));
}

auto HeaderLines(const HttpsRequest& request) {
    auto lines = Own(curl_slist_append(nullptr, "Expect:"), curl_slist_free_all);  // no round trip ahead of the body
    for (const auto& [name, value] : request.Headers) curl_slist_append(lines.get(), (name + ": " + value).c_str());
    curl_slist_append(lines.get(), "Content-Type: text/plain; charset=utf-8");
    return lines;
}

std::size_t AppendToAnswer(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& answer = *static_cast<std::string*>(target);
    if (answer.size() + count > LongestAnswer) return CURL_WRITEFUNC_ERROR;
    answer.append(bytes, count);
    return count;
}

/// Like curl_easy_perform, but ends as soon as the token is cancelled.
CURLcode Perform(CURL* transfer, const std::stop_token& token) {
    const auto loop = Own(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(loop.get(), transfer);
    const ScopeExit detach([&] { curl_multi_remove_handle(loop.get(), transfer); });
    const std::stop_callback wake(token, [&] { curl_multi_wakeup(loop.get()); });

    while (!token.stop_requested()) {
        int count = 0;
        CURLMcode result = curl_multi_perform(loop.get(), &count);
        if (const CURLMsg* end = curl_multi_info_read(loop.get(), &count)) return end->data.result;
        if (result == CURLM_OK) result = curl_multi_poll(loop.get(), nullptr, 0, PollMilliseconds, nullptr);
        if (result != CURLM_OK) throw HttpsError(curl_multi_strerror(result));
    }
    throw HttpsError("The app is quitting.");
}

}  // namespace

HttpsClient::HttpsClient(const Device& device, Behaviour behaviour)
    : _journal(device.Journal),
      _behaviour(std::move(behaviour)),
      _caFile(device.Folder.Text("https.ca_file")),
      _exitToken(Application::ExitToken()) {}

HttpsResponse HttpsClient::Post(const HttpsRequest& request) {
    if (Application::Reachability() == NetworkReachability::NotReachable) {
        throw HostUnreachable("The device has no network.");
    }
    if (request.Url.empty()) {
        _journal.Record(request.Service, "post", {{"body", request.Body}});  // the headers may hold keys
        return {_behaviour.Status, _behaviour.Body};
    }
    const Worker::Request inFlight;
    return Transfer(request);
}

HttpsResponse HttpsClient::Transfer(const HttpsRequest& request) const {
    std::string answer;
    std::array<char, CURL_ERROR_SIZE> reason{};
    const auto headers = HeaderLines(request);
    const auto owner = Own(curl_easy_init(), curl_easy_cleanup);
    CURL* transfer = owner.get();

    SetOption(transfer, CURLOPT_URL, request.Url.c_str());
    SetOption(transfer, CURLOPT_PROTOCOLS_STR, "https");
    SetOption(transfer, CURLOPT_FOLLOWLOCATION, 0L);
    SetOption(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    SetOption(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!_caFile.empty()) SetOption(transfer, CURLOPT_CAINFO, _caFile.c_str());

    SetOption(transfer, CURLOPT_HTTPHEADER, headers.get());
    SetOption(transfer, CURLOPT_POSTFIELDS, request.Body.data());
    SetOption(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
    SetOption(transfer, CURLOPT_WRITEFUNCTION, AppendToAnswer);
    SetOption(transfer, CURLOPT_WRITEDATA, &answer);
    SetOption(transfer, CURLOPT_ERRORBUFFER, reason.data());

    SetOption(transfer, CURLOPT_TIMEOUT_MS, long{_behaviour.TimeoutMilliseconds});
    SetOption(transfer, CURLOPT_NOSIGNAL, 1L);
    SetOption(transfer, CURLOPT_QUICK_EXIT, 1L);  // or a name look-up that hangs would hold up the app's exit

    if (const CURLcode result = Perform(transfer, _exitToken); result != CURLE_OK) {
        const char* text = reason.front() != '\0' ? reason.data() : curl_easy_strerror(result);
        if (result == CURLE_COULDNT_RESOLVE_HOST || result == CURLE_COULDNT_CONNECT) throw HostUnreachable(text);
        throw HttpsError(text);
    }
    long status = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), std::move(answer)};
}

}  // namespace Desktop

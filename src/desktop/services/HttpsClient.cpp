/*
 * Posts a request and blocks until there is an answer or an error of the platform's types. Without
 * a network the request fails at once; without an address it is journalled and gets the configured
 * answer; otherwise Transfer sends it through libcurl. An answer that is too long is cut, not
 * refused.
 */
#include "desktop/services/HttpsClient.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "desktop/services/CurlTransfer.h"
#include "engine/app/Application.h"

namespace Desktop {

using namespace Platform;

namespace {

constexpr std::size_t LongestAnswer = 1 << 20;

std::vector<std::string> HeaderLines(const HttpsRequest& request) {
    std::vector<std::string> lines{"Expect:"};  // no round trip ahead of the body
    for (const auto& [name, value] : request.Headers) lines.push_back(name + ": " + value);
    lines.emplace_back("Content-Type: text/plain; charset=utf-8");
    return lines;
}

// With 1,048,000 bytes stored, room is 576: a piece of 1,000 adds its first 576 bytes, marks the
// body as cut and stops the transfer. An answer of exactly 1,048,576 bytes stays whole. The body
// never grows past the limit, so the subtraction cannot wrap.
std::size_t AppendToAnswer(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& answer = *static_cast<HttpsResponse*>(target);
    const std::size_t room = LongestAnswer - answer.Body.size();
    answer.Body.append(bytes, std::min(count, room));
    if (count <= room) return count;
    answer.IsBodyCut = true;
    return CURL_WRITEFUNC_ERROR;  // the rest is not worth waiting for
}

}  // namespace

HttpsClient::HttpsClient(const Device& device, Behaviour behaviour)
    : _journal(device.Journal),
      _behaviour(std::move(behaviour)),
      _caFile(device.Folder.Text("https.ca_file")),
      _exitToken(Application::ExitToken()) {}

HttpsResponse HttpsClient::Post(const HttpsRequest& request) {
    // Comes ahead of the test for an address, so a request that would only be journalled fails
    // offline too.
    if (Application::Reachability() == NetworkReachability::NotReachable) {
        throw HostUnreachable("The device has no network.");
    }
    if (request.Url.empty()) {
        _journal.Record(request.Service, "post", {{"body", request.Body}});  // the headers may hold keys
        return {_behaviour.Status, _behaviour.Body};
    }
    try {
        return Transfer(request);
    } catch (const CurlError& error) {
        // In these two cases no connection was made, so nothing of the request has been sent.
        if (error.Code == CURLE_COULDNT_RESOLVE_HOST || error.Code == CURLE_COULDNT_CONNECT) {
            throw HostUnreachable(error.what());
        }
        if (error.Code == CURLE_OPERATION_TIMEDOUT) {
            throw AnswerTooLate(error.what(), TimeSpan::FromMilliseconds(_behaviour.TimeoutMilliseconds));
        }
        throw HttpsError(error.what());
    }
}

HttpsResponse HttpsClient::Transfer(const HttpsRequest& request) const {
    // Declared before the transfer, whose handle keeps a pointer to it.
    HttpsResponse answer;
    CurlTransfer transfer("https", request.Url, _caFile, _behaviour.TimeoutMilliseconds);
    transfer.SetList(CURLOPT_HTTPHEADER, HeaderLines(request));
    // libcurl does not copy the body, which is fine as the request outlives this blocking call.
    // The explicit size lets the body contain zero bytes.
    transfer.Set(CURLOPT_POSTFIELDS, request.Body.data());
    transfer.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
    transfer.Set(CURLOPT_WRITEFUNCTION, AppendToAnswer);
    transfer.Set(CURLOPT_WRITEDATA, &answer);
    try {
        answer.Status = transfer.Perform(_exitToken);
    } catch (const CurlError& error) {
        // A body cut short is no failure of the request: the status has come, and the caller judges by it.
        if (!answer.IsBodyCut || error.Code != CURLE_WRITE_ERROR) throw;
        answer.Status = transfer.Status();
    }
    return answer;
}

}  // namespace Desktop

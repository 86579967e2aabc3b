// One exchange with another machine, through libcurl.
#pragma once

#include <memory>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

#include <curl/curl.h>

namespace Desktop {

/// A fault of the library or of the network. The text quotes nothing of the request.
class CurlError : public std::runtime_error {
public:
    explicit CurlError(const char* text, CURLcode code = CURLE_FAILED_INIT) : runtime_error(text), Code(code) {}

    CURLcode Code;
};

/// Speaks one protocol, follows no redirect, and verifies every certificate. Any call may throw CurlError.
class CurlTransfer {
public:
    /// Leaves the end of the transfer to the token.
    static constexpr int NoTimeout = 0;

    /// `caFile`, unless empty, names certificates to trust besides the system's.
    CurlTransfer(const char* protocol, const std::string& url, const std::string& caFile, int timeoutMilliseconds);

    template <class Value>
    void Set(CURLoption option, Value value) {
        Check(curl_easy_setopt(_transfer.get(), option, value));
    }
    void SetList(CURLoption option, const std::vector<std::string>& items);

    /// Blocks, but ends as soon as the token is cancelled, or within a second where the library itself waits. Gives the
    /// server's last status code. However it ends, nothing more is said on the connection, so that no goodbye is
    /// waited on after it.
    int Perform(const std::stop_token& token);
    /// The server's last status code, once its headers have come; 0 before.
    int Status() const;

private:
    static void Check(CURLcode result);
    /// Says nothing more on the connection, not even goodbye: the library would wait minutes for the answer to that,
    /// heeding no token.
    void Sever();

    std::vector<std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>> _lists;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _transfer;
};

}  // namespace Desktop

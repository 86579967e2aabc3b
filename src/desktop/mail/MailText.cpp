/*
 * Turns a mail into the text that goes over the wire: one block of headers, then either a single
 * text part or, with an attachment, a multipart body that holds both. Malformed addresses are
 * refused, while names, subjects and bodies are encoded where plain text will not do. Each part
 * brings its own headers and the blank line after them.
 */
#include "desktop/mail/MailText.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "base/text/Encoding.h"
#include "base/text/Strings.h"

namespace Desktop {
namespace {

// 57 bytes become 76 characters, the most that MIME allows on a line. As 57 is a multiple of 3,
// padding can appear on the last line only: 100 bytes give lines of 76 and 60 characters.
constexpr std::size_t BytesPerEncodedLine = 57;
constexpr std::string_view Boundary = "=_part";  // Base64 has no underscore

bool IsPrintable(char c) {
    return c >= ' ' && c <= '~';
}

std::string Address(const std::string& address) {
    if (!std::ranges::all_of(address, IsPrintable) || address.find_first_of("<> ") != std::string::npos) {
        throw Platform::MailError("An address of the mail is malformed.");
    }
    return "<" + address + ">";
}

// A quote or a backslash forces the encoding too, so that plain text can stand between quotes
// without escapes. A line break is not printable, so it gets encoded and cannot end the header.
std::string HeaderText(const std::string& text) {
    const bool isPlain = std::ranges::all_of(text, IsPrintable) && text.find_first_of("\"\\") == std::string::npos;
    return isPlain ? text : "=?utf-8?B?" + ToBase64(text) + "?=";
}

// An encoded word stays bare, as quotes would turn it into literal text.
std::string DisplayName(const std::string& name) {
    const std::string text = HeaderText(name);
    return text == name ? '"' + name + '"' : text;
}

std::string EncodedContent(std::string_view bytes) {
    std::string text = "Content-Transfer-Encoding: base64\r\n\r\n";
    for (std::size_t start = 0; start < bytes.size(); start += BytesPerEncodedLine) {
        text += ToBase64(bytes.substr(start, BytesPerEncodedLine)) + "\r\n";
    }
    return text;
}

/// Stays readable where it can, for whoever looks into the outbox.
std::string BodyPart(const std::string& body) {
    const std::string lines = Replace(body, "\n", "\r\n");
    // A plain part must not contain the boundary, or a reader would end the part there. Such a
    // body goes out as base64, and so does one with a tab or a lone CR.
    const bool isPlain =
        std::ranges::all_of(body, [](char c) { return IsPrintable(c) || c == '\n'; }) && !Contains(body, Boundary);
    return "Content-Type: text/plain; charset=utf-8\r\n" + (isPlain ? "\r\n" + lines + "\r\n" : EncodedContent(lines));
}

std::string AttachmentPart(const Platform::MailAttachment& attachment) {
    return fmt::format(
        "Content-Type: application/octet-stream\r\n"
        "Content-Disposition: attachment; filename=\"{}\"\r\n{}",
        HeaderText(attachment.FileName), EncodedContent(attachment.Bytes));
}

}  // namespace

std::string MailText(const Platform::Mail& mail, DateTime utcNow) {
    const std::string head =
        fmt::format("Date: {} +0000\r\nFrom: {} {}\r\nTo: {}\r\nSubject: {}\r\nMIME-Version: 1.0\r\n",
                    utcNow.ToString("ddd, dd MMM yyyy HH:mm:ss"), DisplayName(mail.SenderName),
                    Address(mail.SenderAddress), Address(mail.Receiver), HeaderText(mail.Subject));
    if (!mail.Attachment) return head + BodyPart(mail.Body);
    return head +
           fmt::format("Content-Type: multipart/mixed; boundary=\"{0}\"\r\n\r\n--{0}\r\n{1}--{0}\r\n{2}--{0}--\r\n",
                       Boundary, BodyPart(mail.Body), AttachmentPart(*mail.Attachment));
}

}  // namespace Desktop

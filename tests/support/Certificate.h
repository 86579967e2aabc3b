// Certificates for the servers that tests run on loopback.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/ChildProcess.h"

/// Writes a self-signed certificate and its key into one file, and returns its path. `name` is "DNS:..." or "IP:...".
inline std::string MakeCertificate(const std::filesystem::path& file, const std::string& name) {
    ChildProcess openssl({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-noenc",
                          "-subj", "/CN=" + file.stem().string(), "-addext", "subjectAltName=" + name, "-keyout", file,
                          "-out", file});
    EXPECT_EQ(openssl.Wait(), 0) << openssl.Errors();
    return file;
}

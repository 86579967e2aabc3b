// libFuzzer's entry points. EUCHRE_READER names the reader, and seeds/ holds its well-formed inputs under that name.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <fmt/format.h>

#include "ads/revenue/aggregators/Inter25Files.h"
#include "analytics/group/client/QueueFile.h"
#include "analytics/group/client/ServerResponse.h"
#include "analytics/group/contents/ServerContentFactory.h"
#include "base/Errors.h"
#include "engine/text/RichText.h"
#include "fuzz/Readers.h"

namespace {

// Both readers get the same bytes, so one input exercises the response and the file text alike.
void ReadServerAnswers(std::string_view bytes) {
    const Farrowby::WendrixLogger logger;
    Farrowby::ReadResponseContents(bytes, logger);
    Farrowby::ServerContentFactory::FromFileText(bytes, logger);
}

void ReadQueueFile(std::string_view bytes) {
    // Writes back whatever was read, so that the writer too must cope with every queue the reader
    // accepts.
    Farrowby::QueueFile::Serialize(Farrowby::QueueFile::Deserialize(bytes, {}).events);
}

void ReadInter25Files(std::string_view bytes) {
    using namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators;
    // Declared outside the try, so that what was filled in before a refusal is still written
    // below.
    Inter25Values values;
    try {
        ReadInter25(bytes, values);
    } catch (const FormatError&) {
    }
    WriteInter25(values);
    // A separate try, so the legacy form is read even when the current one was refused.
    try {
        WriteInter25(ReadLegacyInter25(bytes));
    } catch (const FormatError&) {
    }
}

void ReadRichText(std::string_view bytes) {
    for (const TextCase letters : {TextCase::AsWritten, TextCase::SmallCaps}) RichText::Parse(bytes, {.Case = letters});
}

struct Reader {
    std::string_view Name;
    void (*Read)(std::string_view bytes);
};

constexpr Reader Readers[] = {
    {"stored", Fuzz::ReadStoredRecords}, {"remote", Fuzz::ReadRemotePayloads},
    {"answers", ReadServerAnswers},      {"queue", ReadQueueFile},
    {"inter25", ReadInter25Files},       {"text", ReadRichText},
};

const Reader& ChosenReader() {
    const char* name = std::getenv("EUCHRE_READER");
    // An unset variable becomes an empty name, as a string_view must not be made from null. No row
    // has that name, so the list of readers is printed.
    const Reader* found = std::ranges::find(Readers, std::string_view(name ? name : ""), &Reader::Name);
    if (found != std::end(Readers)) return *found;

    fmt::print(stderr, "Set EUCHRE_READER to one of:\n");
    for (const Reader& reader : Readers) fmt::print(stderr, "  {}\n", reader.Name);
    // Ends the process at once, without running destructors or exit handlers.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Chosen at the first input and kept, so later changes to the environment have no effect.
    static const Reader& reader = ChosenReader();
    // The input has no terminating zero, so its size must travel with it. An exception that leaves
    // the reader is not caught here and ends the run as a finding.
    reader.Read({reinterpret_cast<const char*>(bytes), size});
    return 0;
}

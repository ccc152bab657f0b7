// Arbitrary bytes as record files: decode every record, encode it again and check that the bytes come
// back unchanged; load and save through the file layer.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/data/atomic_file.h"
#include "core/data/competition_file.h"
#include "core/data/course_record.h"
#include "core/data/data_files.h"
#include "core/data/settings_record.h"

namespace {

// Walks the input in steps of `length`. The loop condition keeps Decode inside the buffer, and a
// tail shorter than one record is left out: 250 bytes at a length of 100 give two records.
template <class Rec>
void RoundTrip(const std::uint8_t* data, std::size_t size, std::size_t length)
{
    for (std::size_t at = 0; at + length <= size; at += length) {
        const Rec record = Rec::Decode(data + at);
        const auto encoded = record.Encode();
        // The size is compared first, so memcmp never reads past the encoded bytes.
        if (encoded.size() != length || std::memcmp(encoded.data(), data + at, length) != 0) {
            std::abort();
        }
    }
}

std::filesystem::path Folder()
{
    // Made on the first call and kept for the whole process, so each input overwrites the files of
    // the one before.
    static const std::filesystem::path folder = [] {
        // A writable array, because mkdtemp replaces the X's in place.
        char name[] = "/tmp/quorvel-fuzz-XXXXXX";
        return std::filesystem::path(::mkdtemp(name));
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RoundTrip<quorvel::PlayerRecord>(data, size, quorvel::kPlayerRecordLength);
    RoundTrip<quorvel::CourseRecord>(data, size, quorvel::kCourseRecordLength);
    RoundTrip<quorvel::SettingsRecord>(data, size, quorvel::kSettingsRecordLength);

    const quorvel::DataFolder folder(Folder());
    const auto competition = folder.root() / "FUZZ.REC";
    // A write that fails says nothing about the records, so the input is dropped without a fault.
    if (!quorvel::WriteFileAtomically(competition, {data, size})) {
        return 0;
    }
    quorvel::CompetitionFile file(competition);
    auto all = file.ReadAll();
    // ReadAll may refuse the bytes; the file then stays as first written, and the comparison below
    // must hold just the same.
    if (all && !file.WriteAll(*all)) {
        std::abort();
    }
    auto again = quorvel::ReadWholeFile(competition);
    // An empty input may come with a null pointer, which memcmp must not be given, hence the test
    // on size.
    if (!again || again->size() != size || (size > 0 && std::memcmp(again->data(), data, size) != 0)) {
        std::abort();
    }
    (void)quorvel::WriteFileAtomically(folder.root() / "Settings.qvl", {data, size});
    (void)quorvel::OpenDataFiles(folder);
    (void)quorvel::ReadDescription(folder);
    return 0;
}

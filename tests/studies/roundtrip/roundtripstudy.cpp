/*
 * Builds a base study from a fixture, drives the loader and the saver, and checks that saving a
 * reloaded study gives the same file again. SaveLoadSave ties these together: it saves, loads into
 * a new study, saves that one and hands both files to CompareSaves. The comparison splits each
 * file into chunks and pairs them by position, with exceptions for the two chunk kinds that change
 * from save to save. Failures come back as text, and an empty string means the files agree.
 */
#include "studies/roundtrip/roundtripstudy.h"

#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "studies/study.h"

#include "support/testutil.h"

#include <QDir>

#include <cstring>
#include <sstream>
#include <vector>

namespace RoundTrip {

namespace {

// The payload is raw bytes held in a string by length, so zeros inside it are kept and compared.
struct Chunk
{
    uint32_t id;
    std::string payload;
};

// Walks a file this program wrote; its declared lengths are exact.
std::vector<Chunk> Walk(const QByteArray& bytes, bool& complete)
{
    std::vector<Chunk> chunks;
    // The walk starts behind the four header bytes, which CompareSaves checks itself. A frame is a
    // 4-byte id, a 4-byte length and the payload, so a first chunk with 10 payload bytes puts the
    // next one at 4 + 8 + 10 = 22.
    size_t at = 4;
    const auto u32 = [&](size_t p) {
        uint32_t v;
        // Payloads can have any length, so a field may lie at an unaligned address; memcpy reads
        // it without an aligned pointer.
        std::memcpy(&v, bytes.constData() + p, 4);
        return v;
    };
    while (at + 8 <= size_t(bytes.size())) {
        const uint32_t id = u32(at), length = u32(at + 4);
        if (at + 8 + length > size_t(bytes.size()))
            break;
        chunks.push_back({id, std::string(bytes.constData() + at + 8, length)});
        at += 8 + length;
    }
    // Stays false when bytes are left over, when a length runs past the end, or when the file is
    // shorter than its 4-byte header.
    complete = at == size_t(bytes.size());
    return chunks;
}

} // namespace

// Returns null when the fixture does not load, so callers must check. The fixture must have two
// scenes, with at least two objects and one group in the first, because the renaming below indexes
// them directly.
std::unique_ptr<Mivo::Studies::Study> MakeBaseStudy()
{
    auto study = std::make_unique<Mivo::Studies::Study>(false);
    if (!LoadInto(*study, TestUtil::DataPath("studies/two_scenes.qel")))
        return nullptr;
    study->GetGeometry(1)->GetParameters().name = L"Setup \U0001F600";
    study->GetGeometry(0)->objects[1]->GetParameters().name = L"Żuchwa \U0001D11E";
    study->GetGeometry(0)->groups[0]->GetParameters().name = L"Grupa Zażółć \U0001F600";
    return study;
}

bool LoadInto(Mivo::Studies::Study& study, const QString& path)
{
    study.fileName = path.toStdWString();
    // The scene, its observer and the pending flag have to be in place before LoadStudyFile runs.
    study.currentGeometry = study.MakeScene();
    study.currentGeometry->AddObserver(&study);
    study.firstGeometryPending = 1;
    const bool ok = study.LoadStudyFile(false);
    // If the flag is still set after a good load, the scene made above has yet to enter the list,
    // so it is added here.
    if (ok && study.firstGeometryPending)
        study.geometries.push_back(study.currentGeometry);
    return ok;
}

bool SaveTo(Mivo::Studies::Study& study, const QString& path)
{
    study.SetSaveFile(path.toStdWString(), nullptr, false);
    return study.Save();
}

std::string CompareSaves(const QByteArray& a, const QByteArray& b)
{
    std::ostringstream out;
    if (a.left(4) != b.left(4))
        out << "headers differ; ";
    bool completeA = false, completeB = false;
    const std::vector<Chunk> ca = Walk(a, completeA);
    const std::vector<Chunk> cb = Walk(b, completeB);
    if (!completeA || !completeB)
        out << "a file's chunk frames do not end at its end; ";
    if (ca.size() != cb.size())
        out << "chunk counts " << ca.size() << " and " << cb.size() << "; ";
    int differences = 0;
    // Pairs the chunks both files have; a difference in count was reported above. One inserted
    // chunk shifts all later pairs, so the limit of 10 keeps the report short.
    for (size_t i = 0; i < std::min(ca.size(), cb.size()) && differences < 10; ++i) {
        if (ca[i].id != cb[i].id) {
            out << "chunk " << i << " ids " << std::hex << ca[i].id << " and " << cb[i].id << std::dec << "; ";
            ++differences;
            continue;
        }
        if (ca[i].id == kSaveHistoryId)
            continue;
        // The first four bytes are the counter and the rest must match exactly: 7 in a requires 8
        // in b. A payload too short for a counter falls through to the plain comparison.
        if (ca[i].id == kChecksumId && ca[i].payload.size() >= 4 && cb[i].payload.size() >= 4) {
            uint32_t counterA, counterB;
            std::memcpy(&counterA, ca[i].payload.data(), 4);
            std::memcpy(&counterB, cb[i].payload.data(), 4);
            if (counterB != counterA + 1 || ca[i].payload.substr(4) != cb[i].payload.substr(4)) {
                out << "checksum chunk " << i << " differs; ";
                ++differences;
            }
            continue;
        }
        if (ca[i].payload != cb[i].payload) {
            out << "chunk " << i << " id " << std::hex << ca[i].id << std::dec << " differs (" << ca[i].payload.size()
                << " and " << cb[i].payload.size() << " bytes); ";
            ++differences;
        }
    }
    return out.str();
}

std::string SaveLoadSave(Mivo::Studies::Study& study, const QString& dir,
                         std::unique_ptr<Mivo::Studies::Study>* reloaded)
{
    const QString first = QDir(dir).filePath("first.qel");
    const QString second = QDir(dir).filePath("second.qel");
    if (!SaveTo(study, first))
        return "first save failed";
    auto loaded = std::make_unique<Mivo::Studies::Study>(false);
    if (!LoadInto(*loaded, first))
        return "load of the first save failed";
    if (!SaveTo(*loaded, second))
        return "second save failed";
    const std::string result = CompareSaves(TestUtil::ReadAll(first), TestUtil::ReadAll(second));
    // The study is handed over even when the files differ, so a caller can inspect it; after a
    // failed save or load the pointer is left untouched.
    if (reloaded)
        *reloaded = std::move(loaded);
    return result;
}

} // namespace RoundTrip

// Chunks whose readers pass over what a longer chunk of a newer writer holds beyond the
// fields they know: the extra bytes are still passed over, but a chunk whose declared
// length runs past the end of the file (a cut-off file) fails the load with the reader's
// text instead of ending it at the end of the file as if the study were complete, and the
// study open beside it stays as it was.
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/gridsettings.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "images/internalimage.h"
#include "implants/implantsettings.h"
#include "math/point.h"
#include "studies/caseinformation.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"
#include "utils/log.h"

#include "geometry/sceneplacement.h"
#include "support/testutil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace Mivo;

namespace {

struct TruncatedChunksHistoryGuard
{
    ~TruncatedChunksHistoryGuard() { History::HistoryManager::Instance().Clear(); }
};

// One chunk frame of a saved file, found by walking the declared lengths.
struct SavedFrame
{
    uint32_t id = 0;
    int at = 0; // offset of the id
    uint32_t length = 0;
};

uint32_t U32At(const QByteArray& bytes, int at)
{
    uint32_t value = 0;
    std::memcpy(&value, bytes.constData() + at, 4);
    return value;
}

void SetU32At(QByteArray& bytes, int at, uint32_t value)
{
    std::memcpy(bytes.data() + at, &value, 4);
}

std::vector<SavedFrame> WalkSavedFrames(const QByteArray& bytes)
{
    std::vector<SavedFrame> frames;
    int at = 4;
    while (at + 8 <= bytes.size()) {
        SavedFrame frame{U32At(bytes, at), at, U32At(bytes, at + 4)};
        if (int64_t(at) + 8 + frame.length > bytes.size())
            break;
        frames.push_back(frame);
        at += 8 + int(frame.length);
    }
    return frames;
}

// The chunks of a file this program wrote, without the save history (one stamp per save).
std::vector<std::pair<uint32_t, QByteArray>> ChunksWithoutSaveHistory(const QByteArray& bytes)
{
    std::vector<std::pair<uint32_t, QByteArray>> chunks;
    for (const SavedFrame& frame : WalkSavedFrames(bytes)) {
        if (frame.id != RoundTrip::kSaveHistoryId)
            chunks.emplace_back(frame.id, bytes.mid(frame.at + 8, int(frame.length)));
    }
    return chunks;
}

// The study holding every kind of content the program keeps. The texts of the tolerant
// chunks (group, implant and picture names, the case record) stay within the Basic
// Multilingual Plane: other installations declare 4 bytes more than they write for each
// character beyond it, so a longer chunk holding one cannot be told from theirs.
std::unique_ptr<Studies::Study> MakeEveryChunkStudy(const QString& workDir)
{
    std::unique_ptr<Studies::Study> study = RoundTrip::MakeBaseStudy();
    if (!study)
        return nullptr;
    RoundTrip::AddNotesPicturesVolume(*study, workDir);
    RoundTrip::AddMeasurementsCephImplants(*study, workDir);
    RoundTrip::AddAppliancesAligners(*study, workDir);
    RoundTrip::AddPatientRecord(*study, workDir);
    for (const std::shared_ptr<Geometry::Geometry>& scene : study->geometries) {
        for (Geometry::GeometryGroup* group : scene->groups)
            group->GetParameters().name = L"Grupa";
        for (Implants::Implant* implant : scene->implants) {
            implant->parameters.name = L"Implant";
            implant->settings->line = L"Line";
        }
        for (Images::InternalImage* picture : scene->internalImages) {
            const std::vector<uint8_t> bytes(picture->GetBuffer(), picture->GetBuffer() + picture->GetBufferSize());
            if (!picture->SetData(uint32_t(bytes.size()), L"Picture", L"Description"))
                return nullptr;
            std::copy(bytes.begin(), bytes.end(), picture->GetBuffer());
        }
    }
    if (study->caseInformation) {
        for (std::wstring& text : study->caseInformation->texts)
            text = L"Case text";
    }
    Geometry::GridSettings* grid = study->geometries.at(0)->Placement().GetGridSettings();
    grid->state.planeXY = true;
    grid->state.position = Math::Point(1.0f, 2.0f, 3.0f);
    return study;
}

struct OpenResult
{
    bool ok = false;
    size_t scenes = 0;
    std::string texts; // the readers' failure texts
};

// Opens a file the way File > Open model does: into a new study, which the caller keeps
// only when the load succeeded.
OpenResult OpenModelFile(const QString& path, std::unique_ptr<Studies::Study>* kept = nullptr)
{
    OpenResult result;
    Utils::LogHandler previous = Utils::SetLogHandler([&result](const std::string& text) {
        if (text.find("error") != std::string::npos || text.find("failed") != std::string::npos ||
            text.find("cut off") != std::string::npos || text == "Study loaded")
            result.texts += text + "\n";
    });
    auto study = std::make_unique<Studies::Study>(false);
    study->SkipRecentFilesFlag() = 1;
    study->SetModelFile(path.toStdWString(), nullptr);
    result.ok = study->Load(nullptr, false, false);
    Utils::SetLogHandler(previous);
    result.scenes = study->geometries.size();
    if (kept)
        *kept = std::move(study);
    return result;
}

struct TolerantChunk
{
    uint32_t id;
    const char* name;
    // What the reader reports when the chunk runs past the end; null for readers that fail
    // without a text of their own (the load's text names the chunk either way).
    const char* readerText;
};

// Every chunk kind the program writes whose reader passes over bytes beyond its fields.
const TolerantChunk kTolerantChunks[] = {
    {0x324, "GEOMETRYGROUP", "Study::LoadChunkGEOMETRYGROUP read error(12)"},
    {0x340, "GEOMETRYOBJECT_SURGERY_SCALE", "Study::LoadChunkGEOMETRYOBJECT_SURGERY_SCALE read error(4)"},
    {0x360, "GEOMETRYOBJECT_TEXTURES", "Study::LoadChunkGEOMETRYOBJECT_TEXTURES read error(13)"},
    {0x2200, "GEOMETRYOBJECT_ATTACHMENTVECTORS", "Study::LoadChunkGEOMETRYOBJECT_ATTACHMENTVECTORS read error(7)"},
    {0x2000, "MAXILLA_ARCH_CURVE", "Study::LoadArchCurve read error(1)"},
    {0x2100, "MANDIBLE_ARCH_CURVE", "Study::LoadArchCurve read error(1)"},
    {0xD30, "FIORELLIARCH_TOOTH_PARAMETERS", "Study::LoadChunkFIORELLIARCH_TOOTH_PARAMETERS read error(12)"},
    {0x1B41, "BEFORE_SETUP_LENGTHS", "Study::LoadBeforeSetupLengths read error(8)"},
    {0xF09, "IMPLANT", "Study::LoadChunkIMPLANT read error(1)"},
    {0x2400, "GEOMETRYOBJECT_PHANTOMS", "Study::LoadChunkGEOMETRYOBJECT_PHANTOMS read error(1)"},
    {0x2506, "DSD_ADDITIONAL_ATTACHMENTS", "Study::LoadDSDAdditionalAttachments read error(10 + 1)"},
    {0x4C0, "GEOMETRY_PICTURES", "Study::LoadChunkGEOMETRY_PICTURES read error(8)"},
    {0x1D00, "LAYER_CONTAINER_PARAMETERS", "Study::LoadChunkLAYER_CONTAINER_PARAMETERS read error(0)"},
    {0x209, "SCANDATA", "Study::LoadChunkSCANDATA read error(3)"},
    {0x2700, "SAVE_HISTORY", "Study::LoadChunkSAVE_HISTORY read error(2)"},
    {0x604, "INTERNALIMAGE", nullptr},
    {0x1B70, "STUDY_TEXT_RECORD", nullptr},
};

} // namespace

TEST(TruncatedSideChunks, ExtraBytesArePassedOverAndACutOffChunkFailsTheLoad)
{
    TruncatedChunksHistoryGuard guard;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::unique_ptr<Studies::Study> made = MakeEveryChunkStudy(dir.path());
    ASSERT_TRUE(made);
    const QString savedPath = dir.filePath("saved.qel");
    ASSERT_TRUE(RoundTrip::SaveTo(*made, savedPath));
    const QByteArray saved = TestUtil::ReadAll(savedPath);
    const std::vector<SavedFrame> frames = WalkSavedFrames(saved);
    ASSERT_FALSE(frames.empty());
    ASSERT_EQ(frames.back().at + 8 + int(frames.back().length), saved.size());

    // The study the user has open while trying the damaged files, and what the intact file
    // gives when opened and saved again.
    std::unique_ptr<Studies::Study> open;
    const OpenResult intact = OpenModelFile(savedPath, &open);
    ASSERT_TRUE(intact.ok) << intact.texts;
    ASSERT_EQ(intact.scenes, 2u);
    const QString openSavePath = dir.filePath("open.qel");
    ASSERT_TRUE(RoundTrip::SaveTo(*open, openSavePath));
    QByteArray openSave = TestUtil::ReadAll(openSavePath);
    const auto intactChunks = ChunksWithoutSaveHistory(openSave);

    constexpr uint32_t kExtra = 16;
    for (const TolerantChunk& kind : kTolerantChunks) {
        SCOPED_TRACE(kind.name);
        const auto found = std::find_if(frames.begin(), frames.end(),
                                        [&kind](const SavedFrame& frame) { return frame.id == kind.id; });
        ASSERT_NE(found, frames.end()) << "the save holds no chunk " << std::hex << kind.id;
        const SavedFrame frame = *found;
        const int payloadEnd = frame.at + 8 + int(frame.length);

        // A newer writer's longer chunk: the extra bytes are passed over and the study opens
        // whole, saving again exactly what the intact file gives.
        QByteArray longer = saved;
        longer.insert(payloadEnd, QByteArray(int(kExtra), char(0x5A)));
        SetU32At(longer, frame.at + 4, frame.length + kExtra);
        const QString longerPath = dir.filePath("longer.qel");
        ASSERT_TRUE(TestUtil::WriteAll(longerPath, longer));
        std::unique_ptr<Studies::Study> reopened;
        const OpenResult withExtra = OpenModelFile(longerPath, &reopened);
        EXPECT_TRUE(withExtra.ok) << withExtra.texts;
        EXPECT_EQ(withExtra.scenes, 2u);
        if (withExtra.ok) {
            const QString resavedPath = dir.filePath("longer-resaved.qel");
            ASSERT_TRUE(RoundTrip::SaveTo(*reopened, resavedPath));
            EXPECT_TRUE(ChunksWithoutSaveHistory(TestUtil::ReadAll(resavedPath)) == intactChunks)
                << "the longer chunk changed what the study holds";
        }
        reopened.reset();

        // Cut off in two ways: the declared length patched to run past the end of the file
        // (the rest of the study follows inside it), and the longer file cut inside its
        // extra bytes.
        QByteArray pastTheEnd = saved;
        SetU32At(pastTheEnd, frame.at + 4, uint32_t(saved.size() - (frame.at + 8)) + 64);
        const QByteArray cutInExtra = longer.left(payloadEnd + int(kExtra) / 2);
        const std::pair<const char*, QByteArray> cuts[] = {{"length past the end", pastTheEnd},
                                                          {"file cut in the extra bytes", cutInExtra}};
        for (const auto& cut : cuts) {
            SCOPED_TRACE(cut.first);
            const QString cutPath = dir.filePath("cut.qel");
            ASSERT_TRUE(TestUtil::WriteAll(cutPath, cut.second));
            const OpenResult opened = OpenModelFile(cutPath);
            EXPECT_FALSE(opened.ok) << "a cut-off file reported as loaded:\n" << opened.texts;
            EXPECT_EQ(opened.scenes, 0u);
            // The load fails at this chunk, not at some later read.
            const std::string chunkFailed = QStringLiteral("Study::LoadStudyFile chunk %1 failed")
                                                .arg(kind.id, 0, 16)
                                                .toStdString();
            EXPECT_NE(opened.texts.find(chunkFailed), std::string::npos) << opened.texts;
            if (kind.readerText) {
                EXPECT_NE(opened.texts.find(kind.readerText), std::string::npos) << opened.texts;
            }
            EXPECT_EQ(opened.texts.find("Study loaded"), std::string::npos) << opened.texts;

            // The open study is as it was: saved again, it gives the same chunks (its
            // counter one higher).
            ASSERT_TRUE(RoundTrip::SaveTo(*open, openSavePath));
            const QByteArray again = TestUtil::ReadAll(openSavePath);
            EXPECT_EQ(RoundTrip::CompareSaves(openSave, again), "");
            openSave = again;
        }
    }
}

#include "studies/studypatientchunks.h"

#include "geometry/geometry.h"
#include "interview/diagnostic.h"
#include "interview/doctorinterview.h"
#include "interview/interview.h"
#include "interview/interviewquestion.h"
#include "interview/treatmentschedule.h"
#include "interview/treatmentscheduleitem.h"
#include "studies/caseinformation.h"
#include "studies/personalinformation.h"
#include "studies/rusiancarddata.h"
#include "studies/study.h"
#include "studies/studychunkfields.h"
#include "studies/studyfilechunks.h"
#include "studies/studyfilereader.h"
#include "studies/studyfilewriter.h"
#include "utils/log.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <memory>
#include <vector>

namespace Mivo {
namespace Studies {

namespace Chunks = StudyFileChunks;

namespace {

using Teeth = std::array<int32_t, 32>;
using ScheduleList = std::vector<Interview::TreatmentScheduleItem*>;

constexpr uint32_t kDateSize = 12;
constexpr uint32_t kDateTimeSize = 24;
constexpr uint32_t kTeethSize = 4 * 32;
// The smallest stored guardian: identifier, seven empty texts and the state.
constexpr uint64_t kMinimumGuardianSize = 4 + 7 * 4 + 4;
// The smallest stored schedule entry: two empty texts and the weeks.
constexpr uint64_t kMinimumScheduleItemSize = 4 + 4 + 4;

// A picture set from pixels is encoded once, as JPEG at full quality; bytes read from a
// file are kept as they are. A null picture has no bytes.
bool PrepareBytes(const QImage& image, QByteArray& bytes)
{
    if (image.isNull()) {
        bytes.clear();
        return true;
    }
    if (!bytes.isEmpty())
        return true;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "JPEG", 100)) {
        bytes.clear();
        return false;
    }
    return true;
}

// A picture: uint32 byte count, then the encoded bytes. A count of 0 or bytes that decode
// to nothing give a null picture without bytes. False when the bytes are not all there.
bool ReadPicture(StudyFileReader& in, QImage& image, QByteArray& bytes)
{
    uint32_t count = 0;
    if (!in.ReadU32(count))
        return false;
    if (count > in.BytesLeft() || count > uint32_t(std::numeric_limits<int>::max()))
        return false;
    QByteArray data(static_cast<int>(count), '\0');
    if (count > 0 && !in.ReadBytes(data.data(), count))
        return false;
    image = QImage();
    bytes.clear();
    QImage decoded;
    if (count > 0 && decoded.loadFromData(data) && !decoded.isNull()) {
        image = decoded.convertToFormat(QImage::Format_ARGB32, Qt::ThresholdDither);
        bytes = data;
    }
    return true;
}

// --- Field walkers: one walk of a record's stored fields serves the size, the write and
//     the read, so the three cannot disagree. ---

// Adds up the stored size of the fields.
class FieldSizer
{
public:
    uint64_t size = 0;

    void Text(const std::wstring& text) { size += StudyFileWriter::WStringSize(text); }
    void I32(const int32_t&) { size += 4; }
    void Flag(const bool&) { size += 4; }
    void Byte(const bool&) { size += 1; }
    void Value(const float&) { size += 4; }
    void Date(const QDate&) { size += kDateSize; }
    void DateTime(const QDateTime&) { size += kDateTimeSize; }
    void Teeth(const Teeth&) { size += kTeethSize; }
    void Picture(const QImage&, const QByteArray& bytes) { size += 4 + uint64_t(bytes.size()); }
    void List(const ScheduleList& list)
    {
        size += 4;
        for (const Interview::TreatmentScheduleItem* item : list)
            size += StudyFileWriter::WStringSize(item->Name) +
                    StudyFileWriter::WStringSize(item->Description) + 4;
    }
    // A field stored twice whose first copy is read over: sized and written as the field.
    void EarlyDate(const QDate& value) { Date(value); }
    void EarlyI32(const int32_t& value) { I32(value); }
    void EarlyByte(const bool& value) { Byte(value); }
};

class FieldWriter
{
public:
    explicit FieldWriter(StudyFileWriter& out) : out(out) {}

    void Text(const std::wstring& text) { out.WriteWString(text); }
    void I32(const int32_t& value) { out.WriteI32(value); }
    void Flag(const bool& value) { out.WriteU32(value ? 1 : 0); }
    void Byte(const bool& value) { out.WriteFlag(value); }
    void Value(const float& value) { out.WriteFloat(value); }
    // Day, month, year (0, 0, 0 for a null date).
    void Date(const QDate& value)
    {
        out.WriteI32(value.day());
        out.WriteI32(value.month());
        out.WriteI32(value.year());
    }
    // Day, month, year, hour, minute, second.
    void DateTime(const QDateTime& value)
    {
        Date(value.date());
        const QTime time = value.time();
        out.WriteI32(time.isValid() ? time.hour() : 0);
        out.WriteI32(time.isValid() ? time.minute() : 0);
        out.WriteI32(time.isValid() ? time.second() : 0);
    }
    void Teeth(const Teeth& teeth)
    {
        for (int32_t tooth : teeth)
            out.WriteI32(tooth);
    }
    void Picture(const QImage&, const QByteArray& bytes)
    {
        out.WriteU32(static_cast<uint32_t>(bytes.size()));
        out.WriteBytes(bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    void List(const ScheduleList& list)
    {
        out.WriteU32(static_cast<uint32_t>(list.size()));
        for (const Interview::TreatmentScheduleItem* item : list) {
            out.WriteWString(item->Name);
            out.WriteWString(item->Description);
            out.WriteI32(item->Weeks);
        }
    }
    void EarlyDate(const QDate& value) { Date(value); }
    void EarlyI32(const int32_t& value) { I32(value); }
    void EarlyByte(const bool& value) { Byte(value); }

private:
    StudyFileWriter& out;
};

// Reads the fields in turn; the first field the file cannot hold (a text or a picture cut
// short included) stops the walk and is logged with its running number.
class FieldReader
{
public:
    FieldReader(StudyFileReader& in, const char* who) : in(in), who(who) {}

    bool Ok() const { return ok; }

    void Text(std::wstring& text) { Field(text); }
    void I32(int32_t& value) { Field(value); }
    void U32(uint32_t& value) { Field(value); }
    // A 32-bit flag: only the value 1 means true.
    void Flag(bool& value)
    {
        uint32_t stored = 0;
        if (!Next())
            return;
        if (!in.ReadU32(stored))
            return Fail();
        value = stored == 1;
    }
    // A one-byte flag: only the value 1 means true.
    void Byte(bool& value) { Field(value); }
    void Value(float& value) { Field(value); }
    void Date(QDate& value)
    {
        int32_t day = 0, month = 0, year = 0;
        if (!Next())
            return;
        if (!in.ReadI32(day) || !in.ReadI32(month) || !in.ReadI32(year))
            return Fail();
        value = QDate(year, month, day);
    }
    // A local date and time; a date that is no date gives a null date-time.
    void DateTime(QDateTime& value)
    {
        int32_t parts[6] = {0, 0, 0, 0, 0, 0};
        if (!Next())
            return;
        for (int32_t& part : parts)
            if (!in.ReadI32(part))
                return Fail();
        const QDate date(parts[2], parts[1], parts[0]);
        const QTime time(parts[3], parts[4], parts[5]);
        value = date.isValid() ? QDateTime(date, time.isValid() ? time : QTime(0, 0), Qt::LocalTime)
                               : QDateTime();
    }
    void Teeth(Teeth& teeth)
    {
        for (int32_t& tooth : teeth)
            I32(tooth);
    }
    void Picture(QImage& image, QByteArray& bytes)
    {
        if (Next() && !ReadPicture(in, image, bytes))
            Fail();
    }
    // uint32 count, then name, description and weeks per entry; appended to the list.
    void List(ScheduleList& list)
    {
        uint32_t count = 0;
        if (!Next())
            return;
        if (!in.ReadU32(count) || count * kMinimumScheduleItemSize > in.BytesLeft())
            return Fail();
        for (uint32_t i = 0; i < count && ok; ++i) {
            std::unique_ptr<Interview::TreatmentScheduleItem> item(new Interview::TreatmentScheduleItem);
            if (!in.ReadWString(item->Name) || !in.ReadWString(item->Description) || !in.ReadI32(item->Weeks))
                return Fail();
            list.push_back(item.release());
        }
    }
    // The first copy of a field stored twice: read and dropped.
    void EarlyDate(const QDate&)
    {
        QDate ignored;
        Date(ignored);
    }
    void EarlyI32(const int32_t&)
    {
        int32_t ignored = 0;
        I32(ignored);
    }
    void EarlyByte(const bool&)
    {
        bool ignored = false;
        Byte(ignored);
    }

private:
    // A field stored as its type is (a flag byte for bool, a W-string for text).
    template <class T> void Field(T& value)
    {
        if (Next() && !ChunkFields::Read(in, value))
            Fail();
    }
    bool Next()
    {
        if (!ok)
            return false;
        ++field;
        return true;
    }
    void Fail()
    {
        Utils::Log("%s read error(%d)", who, field);
        ok = false;
    }

    StudyFileReader& in;
    const char* who;
    int field = 0;
    bool ok = true;
};

template <class V, class T, size_t N> void Texts(V& v, T (&texts)[N])
{
    for (auto& text : texts)
        v.Text(text);
}
template <class V, class T, size_t N> void I32s(V& v, T (&values)[N])
{
    for (auto& value : values)
        v.I32(value);
}
template <class V, class T, size_t N> void Bytes(V& v, T (&flags)[N])
{
    for (auto& flag : flags)
        v.Byte(flag);
}
template <class V, class T, size_t N> void Values(V& v, T (&values)[N])
{
    for (auto& value : values)
        v.Value(value);
}

// --- The stored fields of each record, in file order. ---

template <class V, class R> void VisitDoctorInterview(V& v, R& r, uint32_t id)
{
    v.Text(r.name);
    v.Date(r.date);
    v.I32(r.oralHygiene);
    v.I32(r.treatmentNeeded);
    v.Text(r.treatmentDescription);
    v.Teeth(r.treatmentTeeth);
    v.I32(r.gingivitis);
    v.Text(r.gingivitisDescription);
    v.I32(r.periodontitis);
    v.Text(r.periodontitisDescription);
    v.I32(r.legacyAnswer);
    v.Text(r.legacyDescription);
    v.I32(r.mandibleMotion);
    v.Text(r.mandibleMotionDescription);
    v.I32(r.speech);
    v.I32(r.faceProportion);
    v.Text(r.faceProportionDescription);
    v.I32(r.gingivalSmile);
    v.I32(r.lipCoversIncisors);
    v.I32(r.blackCorridors);
    v.I32(r.teethProportion);
    v.Text(r.teethProportionDescription);
    v.I32(r.gingivaConstruction);
    v.Text(r.gingivaConstructionDescription);
    if (id >= Chunks::DOCTOR_INTERVIEW_FIRST + 1) {
        v.Text(r.speechDescription);
        v.Text(r.gingivalSmileDescription);
    }
    if (id >= Chunks::DOCTOR_INTERVIEW_FIRST + 2) {
        v.I32(r.professionalHygienisation);
        v.Text(r.professionalHygienisationDescription);
        v.I32(r.otherNotes);
        v.Text(r.otherNotesText);
        v.Flag(r.pantomogram);
        v.Flag(r.cephalogram);
        v.Teeth(r.teethRtg);
        v.Flag(r.tmjInClose);
        v.Flag(r.tmjInOpen);
        v.Flag(r.tomographyMaxilla);
        v.Flag(r.tomographyMandible);
        v.Text(r.otherRtg);
        v.Date(r.secondDate);
    }
    if (id >= Chunks::DOCTOR_INTERVIEW) {
        v.Teeth(r.gingivitisTeeth);
        v.Teeth(r.periodontitisTeeth);
    }
}

template <class V, class R> void VisitTreatmentSchedule(V& v, R& r)
{
    v.Text(r.Name);
    v.Date(r.Date);
    v.Text(r.MainProblem);
    v.I32(r.PreTreatment);
    v.Text(r.PreTreatmentDescription);
    v.Teeth(r.PreTreatmentTeeth);
    v.Text(r.TreatmentGoal);
    v.Text(r.TreatmentMainDescription);
    v.I32(r.Brackets);
    v.Text(r.BracketsDescription);
    v.List(r.Wires);
    v.List(r.Devices);
    v.Text(r.VisitFrequency);
    v.List(r.AdditionalTreatments);
    v.Text(r.TreatmentRecommendations);
    v.Text(r.RetentionRecommendations);
    v.I32(r.OtherInfo);
    v.Text(r.OtherNotes);
    v.Text(r.Diagnosis);
}

template <class V, class R> void VisitDiagnostic(V& v, R& r, uint32_t id)
{
    v.Text(r.name);
    if (id >= Chunks::DIAGNOSTICS)
        v.Text(r.author);
    v.Date(r.date);
    v.I32(r.frontBackClass);
    v.I32(r.frontBackKind);
    v.Flag(r.crossbite);
    v.I32(r.crossbiteKind);
    v.Flag(r.overhang);
    v.I32(r.overhangKind);
    v.Flag(r.asymmetry);
    v.I32(r.asymmetryKind);
    v.Flag(r.overbite);
    v.I32(r.overbiteKind);
    v.Flag(r.openbite);
    for (auto* value : {&r.openbiteKind,
                        &r.patient,
                        &r.defect,
                        &r.adultAdditionalDisease,
                        &r.adultDentalTreatment,
                        &r.adultDentalDevices,
                        &r.adultDentalTreatmentWithDisease,
                        &r.adultDentalDevicesWithDisease,
                        &r.adultSurgery,
                        &r.adultCamouflageTreatment,
                        &r.adultCamouflageDevices,
                        &r.childDentalGrowthEnded,
                        &r.childGrowthAffectsTreatment,
                        &r.childGrowthEnded,
                        &r.childSurgeryAfterGrowth,
                        &r.childCamouflageAfterGrowth,
                        &r.childCamouflageDevicesAfterGrowth,
                        &r.childSurgeryDuringGrowth,
                        &r.childOrthopedicTreatment,
                        &r.childGrowthProblem,
                        &r.childCamouflageWithoutGrowthProblem,
                        &r.childCamouflageDevicesWithoutGrowthProblem,
                        &r.childPreTreatmentWithGrowthProblem,
                        &r.childCamouflageAfterPreTreatment,
                        &r.childCamouflageDevicesAfterPreTreatment,
                        &r.childObservationTreatment,
                        &r.childObservationDevices,
                        &r.childSurgeryWithoutTreatmentEffect,
                        &r.childPreTreatmentWithoutTreatmentEffect,
                        &r.childObservationTreatmentWithoutEffect,
                        &r.childObservationDevicesWithoutEffect,
                        &r.childTreatmentAfterPreTreatment,
                        &r.childDevicesAfterPreTreatment,
                        &r.childDentalAdditionalDiseases,
                        &r.childDentalTreatment,
                        &r.childDentalDevices,
                        &r.childDentalTreatmentWithDiseases,
                        &r.childDentalDevicesWithDiseases})
        v.I32(*value);
    for (auto& flag : r.dentalDefectTypes)
        v.Flag(flag);
    v.Flag(r.lackOfPermanentTeeth);
    v.Flag(r.crowding);
    v.I32(r.lackOfTeethTreatment);
    v.I32(r.crowdingTreatment);
    v.I32(r.skeletalDefectType);
    v.I32(r.narrowJawOrthopedicEffect);
    v.I32(r.narrowJawAge);
    v.Flag(r.quadHelix);
    v.Flag(r.board);
    v.Flag(r.hyrax);
    v.Flag(r.palatalImplants);
    v.Flag(r.sarpe);
    v.I32(r.class3OrthopedicEffect);
    v.Flag(r.anteriorCrossbiteCorrection);
    v.I32(r.class3Jaw);
    v.I32(r.class3Age);
    v.Flag(r.faceMask);
    v.Flag(r.boardBollard);
    v.Flag(r.observation);
    v.I32(r.familyDefect);
    v.Flag(r.camouflageAfterGrowth);
    v.Flag(r.surgeryAfterGrowth);
    for (auto* value :
         {&r.class2OrthopedicEffect, &r.class2DuringPuberty, &r.class2PubertyWas, &r.class2CamouflagePossible,
          &r.verticalOrthopedicEffect, &r.verticalPuberty, &r.verticalCamouflagePossible})
        v.I32(*value);
}

template <class V, class R> void VisitRusianCard(V& v, R& c, uint32_t id)
{
    v.Text(c.firstName);
    v.Text(c.lastName);
    v.Text(c.patronymic);
    v.I32(c.sex);
    v.Date(c.birthDate);
    Texts(v, c.registration);
    v.I32(c.locality);
    v.I32(c.maritalStatus);
    v.I32(c.education);
    v.I32(c.employment);
    v.Text(c.workPlace);
    Texts(v, c.insurancePolicy);
    v.Text(c.insuranceAccount);
    v.Text(c.insuranceOrganisation);
    Texts(v, c.passport);
    v.I32(c.paymentKind);
    v.Text(c.benefitCode);
    v.Text(c.referralOrganisation);
    v.I32(c.referralCode);
    v.Byte(c.referred);
    v.Text(c.mainDiagnosis);
    v.Text(c.complications);
    v.I32(c.referralSecondCode);
    Bytes(v, c.complaints);
    Bytes(v, c.moreComplaints);
    v.Text(c.otherFunctionalComplaint);
    v.Text(c.complaintText);
    I32s(v, c.anamnesis);
    v.Byte(c.habitsApply);
    Bytes(v, c.habits);
    v.Byte(c.congenitalAnomaliesApply);
    Bytes(v, c.congenitalAnomalies);
    v.Byte(c.diseasesApply);
    Bytes(v, c.diseases);
    v.Text(c.diseasesText);
    for (int i = 0; i < 6; ++i)
        v.Byte(c.moreDiseases[i]);
    v.Byte(c.moreDiseases[7]); // the seventh is not stored
    v.Text(c.otherDiseasesText);
    v.Byte(c.treatedBefore);
    v.I32(c.earlierTreatmentDuration);
    v.I32(c.earlierTreatmentAppliance);
    // The second anamnesis block, its answers, texts and codes interleaved.
    auto& a = c.anamnesisAnswers;
    auto& t = c.anamnesisTexts;
    auto& k = c.anamnesisCodes;
    v.I32(a[0]);
    v.Text(t[0]);
    v.I32(a[1]);
    v.Text(t[1]);
    v.I32(a[2]);
    v.I32(a[3]);
    v.Text(t[2]);
    v.I32(a[4]);
    v.I32(k[0]);
    v.Text(t[3]);
    v.I32(k[1]);
    v.Text(t[4]);
    for (int i = 2; i < 12; ++i)
        v.I32(k[i]);
    v.Text(t[5]);
    v.I32(a[5]);
    v.Text(t[6]);
    v.I32(a[6]);
    v.Text(t[7]);
    for (int i = 7; i < 11; ++i)
        v.I32(a[i]);
    v.Text(t[8]);
    for (int i = 11; i < 14; ++i)
        v.I32(a[i]);
    v.Text(t[9]);
    v.Picture(c.frontPhotograph, c.frontPhotographData);
    I32s(v, c.frontFace);
    v.Picture(c.profilePhotograph, c.profilePhotographData);
    I32s(v, c.profileFace);
    Bytes(v, c.upperLipFrenulum);
    Bytes(v, c.lowerLipFrenulum);
    Bytes(v, c.tongueFrenulum);
    v.I32(c.tongue);
    v.I32(c.vestibule);
    Bytes(v, c.mucosa);
    v.I32(c.occlusionKind);
    v.I32(c.oralHygiene);
    for (int column = 0; column < 16; ++column)
        for (int row = 0; row < 12; ++row)
            v.I32(c.toothAnomalies[row][column]);
    // An early copy of five fields stored again further on; the later copy counts.
    v.EarlyDate(c.orthopantomogramDate);
    v.EarlyI32(c.orthopantomogramCode);
    v.EarlyDate(c.lateralDate);
    v.EarlyI32(c.lateralCode);
    for (auto& flag : c.lateralGroupFlags)
        v.EarlyByte(flag);
    Texts(v, c.dentalFormula);
    Values(v, c.archSizes);
    v.Byte(c.archSizesFlag);
    I32s(v, c.archForms);
    Bytes(v, c.archFlags);
    v.Value(c.upperDiastema);
    v.Byte(c.lowerDiastemaFlag);
    v.Value(c.lowerDiastema);
    Bytes(v, c.archGaps);
    Bytes(v, c.teethOrder);
    v.Text(c.teethOrderText);
    Bytes(v, c.archSymmetry);
    v.Text(c.archSymmetryText);
    for (int i = 0; i < RusianCardData::kOcclusionFieldCount; ++i) {
        switch (RusianCardData::GetOcclusionKind(i)) {
        case RusianCardData::OcclusionKind::Flag:
            v.Byte(c.occlusion[i].flag);
            break;
        case RusianCardData::OcclusionKind::Code:
            v.I32(c.occlusion[i].code);
            break;
        case RusianCardData::OcclusionKind::Value:
            v.Value(c.occlusion[i].value);
            break;
        }
    }
    v.Date(c.orthopantomogramDate);
    v.I32(c.orthopantomogramCode);
    Bytes(v, c.jawAsymmetry);
    Bytes(v, c.cleft);
    v.Byte(c.boneDestruction);
    v.Text(c.boneDestructionText);
    v.Byte(c.septumAtrophy);
    v.Text(c.septumAtrophyText);
    v.Date(c.lateralDate);
    v.I32(c.lateralCode);
    Values(v, c.lateralValues);
    Bytes(v, c.lateralFlagsA);
    Values(v, c.lateralValuesB);
    Bytes(v, c.lateralFlagsB);
    Values(v, c.lateralValuesC);
    Bytes(v, c.lateralGroupFlags);
    if (id >= Chunks::RUSSIAN_CARD_1)
        Values(v, c.lateralValuesD);
    Values(v, c.lateralValuesE);
    v.Date(c.frontalDate);
    I32s(v, c.functionalTests);
    Values(v, c.verticalGap);
    Texts(v, c.textBlockA);
    for (auto& date : c.textBlockDates)
        v.Date(date);
    Texts(v, c.textBlockB);
    Texts(v, c.examinationTexts);
    v.I32(c.diagnosisCode);
    Texts(v, c.planTexts);
    v.DateTime(c.consentDateTime);
    // The diary: flags 1 to 5, 39 to 41, 6 to 38, 42 to 50.
    for (int i = 0; i < 5; ++i)
        v.Byte(c.diary[i]);
    for (int i = 38; i < 41; ++i)
        v.Byte(c.diary[i]);
    for (int i = 5; i < 38; ++i)
        v.Byte(c.diary[i]);
    for (int i = 41; i < 50; ++i)
        v.Byte(c.diary[i]);
    Texts(v, c.textBlockC);
    if (id >= Chunks::RUSSIAN_CARD_3)
        v.Date(c.fillDate);
}

// Sizes the fields, opens the chunk with that length and writes them.
template <class Visit> bool WriteWalkedChunk(StudyFileWriter& out, uint32_t id, const char* who, Visit visit)
{
    FieldSizer sizer;
    visit(sizer);
    if (sizer.size > std::numeric_limits<uint32_t>::max()) {
        Utils::Log("%s chunk too large", who);
        return false;
    }
    out.BeginChunk(id, static_cast<uint32_t>(sizer.size));
    FieldWriter writer(out);
    visit(writer);
    return out.EndChunk();
}

// Reads a new record through its field walk; null when a field is not in the file.
template <class Record, class Visit>
std::unique_ptr<Record> ReadWalkedRecord(StudyFileReader& in, const char* who, Visit visit)
{
    std::unique_ptr<Record> record(new Record);
    FieldReader reader(in, who);
    visit(reader, *record);
    return reader.Ok() ? std::move(record) : nullptr;
}

// Hands a record read whole to the study's list; false when it could not be read.
template <class Record> bool AppendRead(std::vector<Record*>& list, std::unique_ptr<Record> record)
{
    if (!record)
        return false;
    list.push_back(record.release());
    return true;
}

} // namespace

namespace PatientChunks {

bool WritePersonalInformation(StudyFileWriter& out, PersonalInformation& record)
{
    QByteArray photo;
    if (record.HasPhoto()) {
        photo = record.GetPhotoData();
        if (photo.isEmpty()) {
            if (!PrepareBytes(*record.GetPhoto(), photo) || photo.isEmpty()) {
                Utils::Log("Study::SaveChunkPersonalInformation memory error (2)");
                return false;
            }
            // Encoded once: later saves write these same bytes.
            record.SetStoredPhoto(new QImage(*record.GetPhoto()), photo);
        }
    }
    const std::wstring* texts[] = {&record.hiddenIdentificationNumber,
                                   &record.firstName,
                                   &record.lastName,
                                   &record.identificationNumber,
                                   &record.birthPlace,
                                   &record.street,
                                   &record.house,
                                   &record.city,
                                   &record.postCode,
                                   &record.phone,
                                   &record.email,
                                   &record.note};
    uint64_t length = 3 * kDateSize + 4 + 4;
    for (const std::wstring* text : texts)
        length += StudyFileWriter::WStringSize(*text);
    if (record.HasPhoto())
        length += 4 + uint64_t(photo.size());
    if (length > std::numeric_limits<uint32_t>::max()) {
        Utils::Log("Study::SaveChunkPersonalInformation memory error (1)");
        return false;
    }
    out.BeginChunk(Chunks::PERSONAL_INFORMATION, static_cast<uint32_t>(length));
    FieldWriter writer(out);
    for (const std::wstring* text : texts)
        writer.Text(*text);
    writer.Date(record.birthDate);
    out.WriteU32(record.HasPhoto() ? 1 : 0);
    if (record.HasPhoto())
        writer.Picture(QImage(), photo);
    writer.Date(record.treatmentStart);
    writer.Date(record.treatmentEnd);
    writer.Flag(record.treatmentCompleted);
    return out.EndChunk();
}

bool WriteGuardians(StudyFileWriter& out, const PersonalInformation& record)
{
    if (record.guardians.empty())
        return true;
    uint64_t length = 4;
    for (const Guardian& g : record.guardians)
        length += 8 + StudyFileWriter::WStringSize(g.firstName) + StudyFileWriter::WStringSize(g.lastName) +
                  StudyFileWriter::WStringSize(g.identificationNumber) +
                  StudyFileWriter::WStringSize(g.documentType) +
                  StudyFileWriter::WStringSize(g.documentNumber) + StudyFileWriter::WStringSize(g.phone) +
                  StudyFileWriter::WStringSize(g.email);
    if (length > std::numeric_limits<uint32_t>::max())
        return false;
    out.BeginChunk(Chunks::GUARDIANS, static_cast<uint32_t>(length));
    out.WriteU32(static_cast<uint32_t>(record.guardians.size()));
    for (const Guardian& g : record.guardians) {
        out.WriteI32(g.identifier);
        for (const std::wstring* text : {&g.firstName, &g.lastName, &g.identificationNumber, &g.documentType,
                                         &g.documentNumber, &g.phone, &g.email})
            out.WriteWString(*text);
        out.WriteI32(g.state);
    }
    return out.EndChunk();
}

bool WriteStudyTextRecord(StudyFileWriter& out, const CaseInformation& record)
{
    uint64_t length = 6 * 4;
    for (const std::wstring& text : record.texts)
        length += StudyFileWriter::WStringSize(text);
    if (length > std::numeric_limits<uint32_t>::max())
        return false;
    out.BeginChunk(Chunks::STUDY_TEXT_RECORD, static_cast<uint32_t>(length));
    for (const std::wstring& text : record.texts)
        out.WriteWString(text);
    // Year first, unlike the dates of the other chunks.
    const QDate date = record.dateTime.date();
    const QTime time = record.dateTime.time();
    out.WriteI32(date.year());
    out.WriteI32(date.month());
    out.WriteI32(date.day());
    out.WriteI32(time.isValid() ? time.hour() : 0);
    out.WriteI32(time.isValid() ? time.minute() : 0);
    out.WriteI32(time.isValid() ? time.second() : 0);
    return out.EndChunk();
}

bool WriteRusianData(StudyFileWriter& out, RusianCardData& card)
{
    if (!PrepareBytes(card.frontPhotograph, card.frontPhotographData) ||
        !PrepareBytes(card.profilePhotograph, card.profilePhotographData)) {
        Utils::Log("Study::SaveRusianData memory error (1)");
        return false;
    }
    return WriteWalkedChunk(out, Chunks::RUSSIAN_CARD_3, "Study::SaveRusianData",
                            [&](auto& v) { VisitRusianCard(v, card, Chunks::RUSSIAN_CARD_3); });
}

bool WriteInterview(StudyFileWriter& out, const Interview::Interview& record)
{
    uint64_t length = 20 + StudyFileWriter::WStringSize(record.name);
    for (const Interview::InterviewQuestion* q : record.questions)
        length += StudyFileWriter::WStringSize(q->question) + StudyFileWriter::WStringSize(q->answer) +
                  StudyFileWriter::WStringSize(q->startingText);
    if (length > std::numeric_limits<uint32_t>::max())
        return false;
    out.BeginChunk(Chunks::INTERVIEW, static_cast<uint32_t>(length));
    out.WriteWString(record.name);
    out.WriteI32(record.day);
    out.WriteI32(record.month);
    out.WriteI32(record.year);
    out.WriteU32(record.superseded ? 1 : 0);
    out.WriteU32(static_cast<uint32_t>(record.questions.size()));
    for (const Interview::InterviewQuestion* q : record.questions) {
        out.WriteWString(q->question);
        out.WriteWString(q->answer);
        out.WriteWString(q->startingText);
    }
    return out.EndChunk();
}

bool WriteDoctorInterview(StudyFileWriter& out, Interview::DoctorInterview& record)
{
    return WriteWalkedChunk(out, Chunks::DOCTOR_INTERVIEW, "Study::SaveDoctorInterview",
                            [&](auto& v) { VisitDoctorInterview(v, record, Chunks::DOCTOR_INTERVIEW); });
}

bool WriteTreatmentSchedule(StudyFileWriter& out, const Interview::TreatmentSchedule& record)
{
    return WriteWalkedChunk(out, Chunks::DOCTOR_INTERVIEW_2, "Study::SaveDoctorInterview",
                            [&](auto& v) { VisitTreatmentSchedule(v, record); });
}

bool WriteDiagnostic(StudyFileWriter& out, Interview::Diagnostic& record)
{
    return WriteWalkedChunk(out, Chunks::DIAGNOSTICS, "Study::SaveDiagnostics",
                            [&](auto& v) { VisitDiagnostic(v, record, Chunks::DIAGNOSTICS); });
}

bool ReadPersonalInformation(StudyFileReader& in, PersonalInformation& record, uint32_t id)
{
    const bool fullAddress = id == Chunks::PERSONAL_INFORMATION;
    const bool treatment = id != Chunks::PERSONAL_INFORMATION_FIRST;
    FieldReader r(in, "Study::LoadChunkPersonalInformation");
    r.Text(record.hiddenIdentificationNumber);
    r.Text(record.firstName);
    r.Text(record.lastName);
    r.Text(record.identificationNumber);
    r.Text(record.birthPlace);
    if (fullAddress) {
        r.Text(record.street);
        r.Text(record.house);
    }
    r.Text(record.city);
    if (fullAddress)
        r.Text(record.postCode);
    r.Text(record.phone);
    r.Text(record.email);
    r.Text(record.note);
    r.Date(record.birthDate);
    uint32_t photoFlag = 0;
    r.U32(photoFlag);
    if (!r.Ok())
        return false;
    record.SetPhoto(nullptr);
    if (photoFlag == 1) {
        QImage photo;
        QByteArray bytes;
        if (!ReadPicture(in, photo, bytes)) {
            Utils::Log("Study::LoadChunkPersonalInformation read error (11)");
            return false;
        }
        if (!photo.isNull())
            record.SetStoredPhoto(new QImage(photo), bytes);
    }
    if (treatment) {
        r.Date(record.treatmentStart);
        r.Date(record.treatmentEnd);
        r.Flag(record.treatmentCompleted);
    }
    return r.Ok();
}

bool ReadGuardians(StudyFileReader& in, PersonalInformation& record)
{
    uint32_t count = 0;
    if (!in.ReadU32(count) || uint64_t(count) * kMinimumGuardianSize > in.BytesLeft()) {
        Utils::Log("Study::LoadGuardians read error(1)");
        return false;
    }
    std::deque<Guardian> guardians;
    for (uint32_t i = 0; i < count; ++i) {
        Guardian g;
        bool ok = in.ReadI32(g.identifier);
        for (std::wstring* text : {&g.firstName, &g.lastName, &g.identificationNumber, &g.documentType,
                                   &g.documentNumber, &g.phone, &g.email})
            ok = ok && in.ReadWString(*text);
        if (!ok || !in.ReadI32(g.state)) {
            Utils::Log("Study::LoadGuardians read error(2)");
            return false;
        }
        guardians.push_back(g);
    }
    record.guardians.swap(guardians);
    return true;
}

bool ReadRusianData(StudyFileReader& in, RusianCardData& card, uint32_t id)
{
    FieldReader r(in, "Study::LoadRusianData");
    VisitRusianCard(r, card, id);
    return r.Ok();
}

std::unique_ptr<Interview::Interview> ReadInterview(StudyFileReader& in, uint32_t id)
{
    const bool answered = id == Chunks::INTERVIEW;
    std::unique_ptr<Interview::Interview> record(new Interview::Interview);
    FieldReader r(in, "Study::LoadInterview");
    r.Text(record->name);
    r.I32(record->day);
    r.I32(record->month);
    r.I32(record->year);
    if (answered)
        r.Flag(record->superseded);
    uint32_t count = 0;
    r.U32(count);
    // Every question holds at least the counts of its texts.
    if (!r.Ok() || uint64_t(count) * (answered ? 12 : 8) > in.BytesLeft()) {
        Utils::Log("Study::LoadInterview read error(9)");
        return nullptr;
    }
    for (uint32_t i = 0; i < count && r.Ok(); ++i) {
        std::unique_ptr<Interview::InterviewQuestion> question(new Interview::InterviewQuestion);
        r.Text(question->question);
        r.Text(question->answer);
        if (answered)
            r.Text(question->startingText);
        record->questions.push_back(question.release());
    }
    return r.Ok() ? std::move(record) : nullptr;
}

std::unique_ptr<Interview::DoctorInterview> ReadDoctorInterview(StudyFileReader& in, uint32_t id)
{
    return ReadWalkedRecord<Interview::DoctorInterview>(
        in, "Study::LoadDoctorInterview",
        [id](FieldReader& r, auto& record) { VisitDoctorInterview(r, record, id); });
}

std::unique_ptr<Interview::TreatmentSchedule> ReadTreatmentSchedule(StudyFileReader& in)
{
    return ReadWalkedRecord<Interview::TreatmentSchedule>(
        in, "Study::LoadDoctorInterview",
        [](FieldReader& r, auto& record) { VisitTreatmentSchedule(r, record); });
}

std::unique_ptr<Interview::Diagnostic> ReadDiagnostic(StudyFileReader& in, uint32_t id)
{
    return ReadWalkedRecord<Interview::Diagnostic>(
        in, "Study::LoadDiagnostics", [id](FieldReader& r, auto& record) { VisitDiagnostic(r, record, id); });
}

} // namespace PatientChunks

// --- The study's side: where the records live and when they are written. ---

bool Study::LoadChunkPersonalInformation(std::istream& stream, uint32_t length, uint32_t id)
{
    // The fields are read within the chunk's declared length and the next chunk is found at
    // its end, whatever a newer version adds after the fields. The record changes only
    // when the whole chunk has been read.
    // Other installations declare more than they write for characters outside the Basic
    // Multilingual Plane, so a last chunk may declare more than the file holds.
    StudyFileReader in(stream, ChunkFields::ChunkBytes(stream, length));
    PersonalInformation record(*personalInformation);
    if (!PatientChunks::ReadPersonalInformation(in, record, id))
        return false;
    if (!in.SkipRestOf(length))
        return false;
    *personalInformation = record;
    return true;
}

bool Study::LoadGuardians(StudyFileReader& in)
{
    return PatientChunks::ReadGuardians(in, *personalInformation);
}

bool Study::LoadRusianData(StudyFileReader& in, uint32_t id)
{
    // The card belongs to the scene whose block is being read.
    Geometry::Geometry* scene = currentGeometry.get();
    if (!scene) {
        Utils::Log("Study::LoadRusianData no scene");
        return false;
    }
    delete scene->rusianCardData;
    scene->rusianCardData = new RusianCardData;
    return PatientChunks::ReadRusianData(in, *scene->rusianCardData, id);
}

bool Study::LoadInterview(StudyFileReader& in, uint32_t id)
{
    return AppendRead(interviews, PatientChunks::ReadInterview(in, id));
}

bool Study::LoadDoctorInterview(StudyFileReader& in, uint32_t id)
{
    return AppendRead(doctorInterviews, PatientChunks::ReadDoctorInterview(in, id));
}

bool Study::LoadTreatmentSchedule(StudyFileReader& in)
{
    return AppendRead(treatmentSchedules, PatientChunks::ReadTreatmentSchedule(in));
}

bool Study::LoadDiagnostics(StudyFileReader& in, uint32_t id)
{
    return AppendRead(diagnostics, PatientChunks::ReadDiagnostic(in, id));
}

bool Study::SaveChunkPersonalInformation(StudyFileWriter& out)
{
    if (saveForUpload)
        return true;
    return PatientChunks::WritePersonalInformation(out, *personalInformation) &&
           PatientChunks::WriteGuardians(out, *personalInformation);
}

bool Study::SavePatientRecords(StudyFileWriter& out)
{
    const bool omit = saveForUpload != 0;
    if (!omit && caseInformation && !PatientChunks::WriteStudyTextRecord(out, *caseInformation))
        return false;
    if (!SaveChunkPersonalInformation(out))
        return false;
    out.BeginChunk(Chunks::FC_ZEROMODEL, 4);
    out.WriteU32(zeroModel ? 1 : 0);
    if (!out.EndChunk())
        return false;
    // The questionnaires are the patient's answers too: left out with the rest.
    if (omit)
        return true;
    for (const Interview::Interview* record : interviews)
        if (record && !PatientChunks::WriteInterview(out, *record))
            return false;
    for (Interview::DoctorInterview* record : doctorInterviews)
        if (record && !PatientChunks::WriteDoctorInterview(out, *record))
            return false;
    for (const Interview::TreatmentSchedule* record : treatmentSchedules)
        if (record && !PatientChunks::WriteTreatmentSchedule(out, *record))
            return false;
    for (Interview::Diagnostic* record : diagnostics)
        if (record && !PatientChunks::WriteDiagnostic(out, *record))
            return false;
    return !out.Failed();
}

} // namespace Studies
} // namespace Mivo
